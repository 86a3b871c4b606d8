/*
 * Stands in for the libraries in three ways: a stub logs its name and arguments, keeps a callback
 * in `glut` for the test to fire, or does nothing. What the kit asks in return, such as the window
 * size or whether GLEW works, is answered from `glut`, so a test sets those fields before the call
 * that reads them.
 */
#include "glut_stubs.h"

#include "../RecordingApp.h"
#include "fakes.h"
#include "window/xdnd/dragExtension.h"

#include <GL/glew.h>
#include <GL/glut.h>

namespace {

// Set by glVertexPointer and read by glArrayElement. The array isn't copied, so it must stay
// alive, and its corners are read as each element is drawn.
const kit::Vertex* vertices = nullptr;

} // namespace

// One line to a stub reads best here, and the headers name their parameters otherwise.
// clang-format off
// NOLINTBEGIN
#define RECORD(...) writeCall(calls, __func__ __VA_OPT__(,) __VA_ARGS__)

GLboolean glewExperimental = GL_FALSE;
// GLEW's header turns glBlendEquation into a call through this pointer, so the stub has to supply
// a variable, not a function.
PFNGLBLENDEQUATIONPROC __glewBlendEquation = nullptr;
// RECORD takes the name from __func__, so the log says "blendEquation", without the gl prefix.
static void blendEquation(GLenum mode) { RECORD(mode); }
GLenum glewInit() {
    // The plus promotes GLboolean, an unsigned char, to int; otherwise the stream would write a
    // raw byte instead of 1.
    RECORD(+glewExperimental);
    // Assigned on failure too, so a failed start after a good one doesn't keep the old function.
    __glewBlendEquation = glut.glewWorks ? blendEquation : nullptr;
    return glut.glewWorks ? GLEW_OK : GLEW_ERROR_NO_GL_VERSION;
}
const GLubyte* glewGetErrorString(GLenum) { return reinterpret_cast<const GLubyte*>("no GL"); }

void glutInit(int* count, char**) { RECORD(*count); }
void glutInitDisplayMode(unsigned mode) { RECORD(mode); }
void glutInitWindowSize(int width, int height) { RECORD(width, height); }
// The quotes make an empty title visible in the log.
int glutCreateWindow(const char* title) { RECORD('"' + std::string(title) + '"'); return 1; }
// Every query but the width gets the height.
int glutGet(GLenum what) { return what == GLUT_WINDOW_WIDTH ? glut.size.width : glut.size.height; }
void glutReshapeWindow(int width, int height) { RECORD(width, height); }
// Returns at once, unlike a real GLUT loop, so that the test regains control.
void glutMainLoop() { RECORD(); }
void glutPostRedisplay() { RECORD(); }
void glutSwapBuffers() { RECORD(); }
// Registrations are stored without a log line, so the expected start-up text doesn't mention them.
void glutMouseFunc(void (*f)(int, int, int, int)) { glut.mouse = f; }
void glutMotionFunc(void (*f)(int, int)) { glut.motion = f; }
void glutPassiveMotionFunc(void (*f)(int, int)) { glut.passiveMotion = f; }
void glutIdleFunc(void (*f)()) { glut.idle = f; }
void glutDisplayFunc(void (*f)()) { glut.display = f; }
void glutKeyboardFunc(void (*f)(unsigned char, int, int)) { glut.keyboard = f; }
void glutKeyboardUpFunc(void (*f)(unsigned char, int, int)) { glut.keyboardUp = f; }
void glutSpecialFunc(void (*f)(int, int, int)) { glut.special = f; }
void glutSpecialUpFunc(void (*f)(int, int, int)) { glut.specialUp = f; }
void glutReshapeFunc(void (*f)(int, int)) { glut.reshape = f; }
// Replaces the kit's own extension as well, so no X server is needed and a test can fire a drop by
// hand.
void glutDragEventFunc(DropCallback callback) { glut.drop = callback; }
void glutPollDragEvents() {}

void glEnableClientState(GLenum array) { RECORD(array); }
void glDisableClientState(GLenum array) { RECORD(array); }
// Leaves no line of its own; its effect shows in the coordinates that glArrayElement logs.
void glVertexPointer(GLint, GLenum, GLsizei, const void* p) { vertices = static_cast<const kit::Vertex*>(p); }
void glLineWidth(GLfloat width) { RECORD(width); }
void glEnable(GLenum what) { RECORD(what); }
void glBlendFunc(GLenum source, GLenum destination) { RECORD(source, destination); }
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { RECORD(x, y, width, height); }
void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { RECORD(r, g, b, a); }
void glClear(GLbitfield mask) { RECORD(mask); }
// Silent, so the expected frames don't list matrix mode changes or resets.
void glMatrixMode(GLenum) {}
void glLoadIdentity() {}
void gluPerspective(double fov, double aspect, double near, double far) { RECORD(fov, aspect, near, far); }
void gluLookAt(double a, double b, double c, double d, double e, double f, double g, double h, double i) { RECORD(a, b, c, d, e, f, g, h, i); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { RECORD(x, y, z); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { RECORD(x, y, z); }
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { RECORD(r, g, b, a); }
void glBegin(GLenum mode) { RECORD(mode); }
// Logs the corner itself, not its index, so tests can check the geometry.
void glArrayElement(GLint index) { RECORD(vertices[index].x, vertices[index].y); }
void glEnd() { RECORD(); }
// NOLINTEND
// clang-format on
