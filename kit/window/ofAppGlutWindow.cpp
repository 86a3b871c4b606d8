/*
 * Opens a GLUT window and passes its callbacks on to the application and the current renderer. The
 * callbacks are static and reach the object through self, which initializeWindow sets before
 * registering them. In the main loop the idle callback updates the application and asks for a
 * redraw, and the display callback draws and swaps. Pointer events pass through a gate that opens
 * after the first swap.
 */
#include "window/ofAppGlutWindow.h"

#include "app/events.h"
#include "graphics/ofGLRenderer.h"
#include "window/xdnd/dragExtension.h"

#include <GL/glut.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Keeps special keys apart from characters.
constexpr int specialKeyBit = 256;

// GLUT's callbacks carry no user pointer.
ofAppGlutWindow* self = nullptr;

// A fixed argument list, so that GLUT never acts on the process's own.
void initGlut() {
    std::string name = "openframeworks";
    // glutInit may edit its arguments, so they are writable and end in a null as argv does.
    std::array<char*, 2> arguments{name.data(), nullptr};
    int count = 1;
    glutInit(&count, arguments.data());
}

kit::Size reportedSize() {
    return {glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
}

} // namespace

void ofAppGlutWindow::setupOpenGL(int width, int height) {
    initGlut();
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutCreateWindow("");
    // The size given to GLUT is only a request, so the real one is asked for.
    windowSize = reportedSize();
    pendingSize = windowSize;
}

std::unique_ptr<kit::Renderer> ofAppGlutWindow::createRenderer() {
    return std::make_unique<ofGLRenderer>();
}

void ofAppGlutWindow::initializeWindow() {
    self = this;
    glutMouseFunc(mouse_cb);
    glutMotionFunc(motion_cb);
    glutPassiveMotionFunc(passive_motion_cb);
    glutIdleFunc(idle_cb);
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard_cb);
    glutKeyboardUpFunc(keyboard_up_cb);
    glutSpecialFunc(special_key_cb);
    glutSpecialUpFunc(special_key_up_cb);
    glutReshapeFunc(resize_cb);
    glutDragEventFunc(dragEvent);
}

void ofAppGlutWindow::runAppViaInfiniteLoop() {
    ofNotifySetup();
    // One update comes before the loop, so the first draw never meets an application that has only
    // been set up.
    ofNotifyUpdate();
    glutMainLoop();
}

void ofAppGlutWindow::mouse_cb(int button, int state, int x, int y) {
    if (state == GLUT_DOWN) {
        self->pointer.pressed(x, y, button);
    } else {
        self->pointer.released(x, y, button);
    }
}

void ofAppGlutWindow::motion_cb(int x, int y) {
    self->pointer.dragged(x, y);
}

void ofAppGlutWindow::passive_motion_cb(int x, int y) {
    self->pointer.moved(x, y);
}

void ofAppGlutWindow::idle_cb() {
    // Polled first, so that a drop reaches the application before this round's update.
    glutPollDragEvents();
    ofNotifyUpdate();
    glutPostRedisplay();
}

void ofAppGlutWindow::display() {
    if (self->pendingSize) {
        glutReshapeWindow(self->pendingSize->width, self->pendingSize->height);
        // Asked for once only, or every frame would undo the user's resizing.
        self->pendingSize.reset();
    }
    // The viewport is queried afresh, while the height dates from the last reshape. At 600 and
    // 768, the renderer puts the viewport's lower edge at 168.
    kit::currentRenderer().beginFrame(reportedSize(), self->windowSize.height);
    ofNotifyDraw();
    glutSwapBuffers();
    self->pointer.frameShown();
}

void ofAppGlutWindow::keyboard_cb(unsigned char key, int /*x*/, int /*y*/) {
    ofNotifyKeyPressed(key);
}

void ofAppGlutWindow::keyboard_up_cb(unsigned char key, int /*x*/, int /*y*/) {
    ofNotifyKeyReleased(key);
}

void ofAppGlutWindow::special_key_cb(int key, int /*x*/, int /*y*/) {
    // The left arrow is 100 in GLUT, the same as the letter d; with the bit it arrives as 356.
    ofNotifyKeyPressed(key | specialKeyBit);
}

void ofAppGlutWindow::special_key_up_cb(int key, int /*x*/, int /*y*/) {
    ofNotifyKeyReleased(key | specialKeyBit);
}

void ofAppGlutWindow::resize_cb(int width, int height) {
    // Stored before the handler runs, so ofGetWidth and ofGetHeight already give the new size
    // there.
    self->windowSize = {width, height};
    ofNotifyWindowResized(width, height);
}

void ofAppGlutWindow::dragEvent(const char* const* paths, int count, int x, int y) {
    // Turns a height above the bottom edge into one below the top: in a window 768 high, 700
    // becomes 68.
    const int fromTop = self->windowSize.height - y;
    ofNotifyDragEvent({.paths = {paths, paths + std::max(count, 0)},
                       .position = {static_cast<float>(x), static_cast<float>(fromTop), 0}});
}
