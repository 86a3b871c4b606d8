// What the real window and renderer ask of GLUT and OpenGL, and what they make of GLUT's calls.
#include "../RecordingApp.h"
#include "fakes.h"
#include "glut_stubs.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::StartsWith;

class Glut : public testing::Test {
protected:
    // The stub is global, so callbacks, size and GLEW's result would otherwise leak in from the
    // test before.
    Glut() { glut = {}; }

    std::string start() {
        kit::installApp(std::make_unique<ofBaseApp>()); // Retires an earlier test's application.
        // Must follow the retirement above, whose "deleted" line would otherwise open the start-up
        // log.
        takeCalls();
        ofSetupOpenGL(&window, 1024, 768, ofWindowed);
        ofRunApp(new RecordingApp(calls));
        return takeCalls();
    }

    ofAppGlutWindow window;
};

// The window is requested at 1024 by 768, but the stub reports 1000 by 700, and setup must already
// see the reported size. One update comes before the main loop.
TEST_F(Glut, StartUpRunsInOrderAndBelievesGlutAboutTheSize) {
    EXPECT_EQ(start(), "glutInit 1\n"
                       "glutInitDisplayMode 26\n"
                       "glutInitWindowSize 1024 768\n"
                       "glutCreateWindow \"\"\n"
                       "glewInit 1\n"
                       "glEnableClientState 32884\n"  // vertices
                       "glDisableClientState 32885\n" // normals
                       "glDisableClientState 32886\n" // colours
                       "glDisableClientState 32888\n" // texture coordinates
                       "glColor4f 1 1 1 1\n"
                       "glLineWidth 1\n"
                       "setup 1000 700\n"
                       "update\n"
                       "glutMainLoop\n");
}

TEST_F(Glut, AFrameClearsSetsTheCameraDrawsAndSwaps) {
    start();
    glut.idle();
    glut.display();
    // The camera stands where a 60 degree view just spans the window's height: 350 / tan(30°) =
    // 606.218. The near and far planes are a tenth and ten times that, and the aspect is 1000 /
    // 700. Scaling y by -1 and then shifting by -700 puts the origin at the top left with y
    // growing downward.
    EXPECT_EQ(takeCalls(), "update\n"
                           "glutPostRedisplay\n"
                           "glutReshapeWindow 1000 700\n"
                           "glViewport 0 0 1000 700\n"
                           "glClearColor 0.784314 0.784314 0.784314 1\n"
                           "glClear 16640\n" // colour and depth
                           "gluPerspective 60 1.42857 60.6218 6062.18\n"
                           "gluLookAt 500 350 606.218 500 350 0 0 1 0\n"
                           "glScalef 1 -1 1\n"
                           "glTranslatef 0 -700 0\n"
                           "draw\n"
                           "glutSwapBuffers\n");

    glut.size = {800, 600}; // Resized, but the reshape callback is still to come.
    glut.display();
    // The viewport already has GLUT's new size, while the kit's stored height is still 700. OpenGL
    // measures from the bottom, so 700 - 600 = 100 keeps the picture at the top. This second frame
    // also asks for no reshape.
    EXPECT_THAT(takeCalls(), AllOf(StartsWith("glViewport 0 100 800 600\n"),
                                   EndsWith("glTranslatef 0 -700 0\ndraw\nglutSwapBuffers\n")));
}

TEST_F(Glut, OnlyThePointerWaitsForTheFirstFrame) {
    start();
    glut.idle();
    takeCalls();
    glut.passiveMotion(1, 2);
    // Expected as 233, so the byte must not be sign-extended to -23. Special keys gain 256: 27
    // becomes 283, which keeps it from acting as Escape, and 100 becomes 356.
    glut.keyboard(0xe9, 1, 2);
    glut.keyboardUp('a', 1, 2);
    glut.special(27, 1, 2);
    glut.specialUp(100, 1, 2);
    glut.reshape(512, 0);
    EXPECT_EQ(takeCalls(), "keyPressed 233\nkeyReleased 97\nkeyPressed 283\nkeyReleased 356\n"
                           "resized 512 0 kit: 512 0\n");

    glut.display();
    takeCalls();
    glut.passiveMotion(1, 2);
    // GLUT's second argument is the state: 0 for down, 1 for up.
    glut.mouse(2, 0, 3, 4);
    glut.motion(5, 6);
    glut.mouse(2, 1, 7, 8);
    EXPECT_EQ(takeCalls(), "moved 1 2 pointer: 0 0\npressed 3 4 2 pointer: 1 2\n"
                           "dragged 5 6 2 pointer: 3 4\nreleased 7 8 2 pointer: 5 6\n"
                           "released pointer: 5 6\n");
}

// Without a display call the pointer gate is still shut, yet drops arrive. Their y counts from the
// bottom, so 100 becomes 700 - 100 = 600. Paths keep the order given, and a count of -1 yields a
// drop with no paths.
TEST_F(Glut, ADropNeedsNoFrameAndLeavesThePointerAlone) {
    start();
    const std::array paths{"/b", "/a"};
    glut.drop(paths.data(), 2, 10, 100);
    glut.drop(paths.data(), -1, 0, 0);
    EXPECT_EQ(takeCalls(), "drop 10 600 0 pointer: 0 0\npath /b\npath /a\n"
                           "drop 0 700 0 pointer: 0 0\n");
}

// Channels are divided by 255 and left out of range: 510 gives 2 and -255 gives -1. The corners
// run from 10, 20 to 10 + 3, 20 + 4, clockwise on the screen.
TEST_F(Glut, ARectangleIsOneUnclampedColourAndOneFanFromItsTopLeftCorner) {
    start();
    ofSetColor(510, -255, 51, 102);
    ofRect(10, 20, 3, 4);
    EXPECT_EQ(takeCalls(), "glColor4f 2 -1 0.2 0.4\n"
                           "glBegin 6\nglArrayElement 10 20\nglArrayElement 13 20\n"
                           "glArrayElement 13 24\nglArrayElement 10 24\nglEnd\n");
}

TEST_F(Glut, BlendingSurvivesAFailedGlew) {
    start();
    ofEnableAlphaBlending();
    EXPECT_EQ(takeCalls(), "glEnable 3042\nblendEquation 32774\nglBlendFunc 770 771\n");

    glut.glewWorks = false;
    testing::internal::CaptureStderr();
    // GLEW's failure is logged but must not stop the start-up, which still reaches the main loop.
    EXPECT_THAT(start(), EndsWith("glutMainLoop\n"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "OF: OF_LOG_ERROR: Error: no GL\n\n");
    ofEnableAlphaBlending();
    // With no blend equation function to call, that step is skipped and the other two remain.
    EXPECT_EQ(takeCalls(), "glEnable 3042\nglBlendFunc 770 771\n");
}

} // namespace
