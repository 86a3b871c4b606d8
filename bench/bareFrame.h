// The yardstick: a frame's OpenGL calls with nothing of the kit around them.
#pragma once

#include <span>

struct BareSquare {
    float x, y, red, green, blue;
};

void drawBareFrame(std::span<const BareSquare> squares);

double residentMegabytes();
