// GLUT, GLEW and OpenGL are replaced at link time by functions that write to `calls`.
#pragma once

#include "graphics/Renderer.h"

struct GlutStub {
    kit::Size size{1000, 700};
    bool glewWorks = true;

    void (*mouse)(int, int, int, int){};
    void (*motion)(int, int){};
    void (*passiveMotion)(int, int){};
    void (*idle)(){};
    void (*display)(){};
    void (*keyboard)(unsigned char, int, int){};
    void (*keyboardUp)(unsigned char, int, int){};
    void (*special)(int, int, int){};
    void (*specialUp)(int, int, int){};
    void (*reshape)(int, int){};
    void (*drop)(const char* const*, int, int, int){};
};

inline GlutStub glut;
