#include "graphics/ofGLRenderer.h"

#include "utils/log.h"

#include <GL/glew.h>

#include <cmath>
#include <numbers>

namespace {

void loadEntryPoints() {
    glewExperimental = GL_TRUE;
    if (const GLenum result = glewInit(); result != GLEW_OK) {
        ofLog(ofLogLevel::error, "Error: %s\n", glewGetErrorString(result));
    }
}

} // namespace

ofGLRenderer::ofGLRenderer() {
    loadEntryPoints();
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(kit::Vertex), corners.data());
}

void ofGLRenderer::beginFrame(kit::Size viewport, int windowHeight) {
    glViewport(0, windowHeight - viewport.height, viewport.width, viewport.height);
    glClearColor(background.red, background.green, background.blue, background.alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setupScreenPerspective(viewport, windowHeight);
}

void ofGLRenderer::setupScreenPerspective(kit::Size viewport, int windowHeight) {
    constexpr float fieldOfView = 60;
    const auto w = static_cast<float>(viewport.width);
    const auto h = static_cast<float>(viewport.height);
    // From this far away the field of view spans exactly h units of the plane z = 0.
    const float distance = h * 0.5F / std::tan(std::numbers::pi_v<float> * fieldOfView / 360);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfView, w / h, distance / 10, distance * 10);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(w * 0.5F, h * 0.5F, distance, w * 0.5F, h * 0.5F, 0, 0, 1, 0);

    // OpenGL's y grows upward, the pointer's downward.
    glScalef(1, -1, 1);
    glTranslatef(0, -static_cast<float>(windowHeight), 0);
}

void ofGLRenderer::setBackground(kit::Color color) {
    background = color;
}

void ofGLRenderer::setColor(kit::Color color) {
    glColor4f(color.red, color.green, color.blue, color.alpha);
}

void ofGLRenderer::setLineWidth(float width) {
    glLineWidth(width);
}

void ofGLRenderer::enableAlphaBlending() {
    glEnable(GL_BLEND);
    // Null if GLEW didn't find it. Adding is OpenGL's default, so nothing is lost then.
    if (glBlendEquation) {
        glBlendEquation(GL_FUNC_ADD);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ofGLRenderer::fill(const kit::Quad& quad) {
    corners = quad;
    // Not glDrawArrays: changing the current colour between array draws makes Mesa's software
    // renderer several times slower, and between glBegin/glEnd pairs it doesn't.
    glBegin(GL_TRIANGLE_FAN);
    for (GLint corner = 0; corner < std::ssize(corners); ++corner) {
        glArrayElement(corner);
    }
    glEnd();
}
