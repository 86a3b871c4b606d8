// Prints the resident megabytes of a GLUT program that paints a hundred squares without the kit.
#include "bareFrame.h"

#include <GL/glut.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(1024, 768);
    glutCreateWindow("");
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<BareSquare> squares(100, {512, 384, 1, 1, 1});
    for (int frame = 0; frame < 200; ++frame) {
        drawBareFrame(squares);
    }
    std::printf("%f\n", residentMegabytes());
}
