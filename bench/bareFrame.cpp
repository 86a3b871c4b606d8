/*
 * Paints a list of squares with direct OpenGL calls and reads the process's memory use from
 * Linux's /proc. Every frame sets up its view again, sends each square through one small vertex
 * array and ends with a buffer swap. The caller needs a current GLUT window with the vertex array
 * and blending already enabled.
 */
#include "bareFrame.h"

#include <GL/glut.h>

#include <array>
#include <fstream>

#include <unistd.h>

void drawBareFrame(std::span<const BareSquare> squares) {
    // Half the height over the tangent of half the viewing angle: 384 / tan 30° = 665.1075. At z =
    // 0 one unit is then one pixel.
    constexpr double distance = 665.1075;
    glViewport(0, 0, 1024, 768);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, 1024.0 / 768, distance / 10, distance * 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(512, 384, distance, 512, 384, 0, 0, 1, 0);
    glScalef(1, -1, 1);
    // Acts on a vertex before the flip above: y = 0 becomes -768, then 768, the top edge.
    glTranslatef(0, -768, 0);

    // The kit shares this context in the benchmark, so its vertex pointer is put back afterwards.
    void* earlier = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &earlier);
    std::array<float, 8> corners{};
    glVertexPointer(2, GL_FLOAT, 0, corners.data());
    for (const auto [x, y, red, green, blue] : squares) {
        corners = {x - 75, y - 75, x + 75, y - 75, x + 75, y + 75, x - 75, y + 75};
        glColor4f(red, green, blue, 70.0F / 255);
        glBegin(GL_TRIANGLE_FAN);
        for (int corner = 0; corner < 4; ++corner) {
            glArrayElement(corner);
        }
        glEnd();
    }
    glVertexPointer(2, GL_FLOAT, 0, earlier);
    glutSwapBuffers();
}

double residentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // statm counts pages, not bytes.
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
