// A hundred translucent squares that gather into a ring around the pointer.
#pragma once

#include <kit.h>

#include <array>
#include <cstddef>

inline constexpr std::size_t squareCount = 100;

class testApp : public ofBaseApp {
public:
    void setup() override;
    void update() override;
    void draw() override;

    void windowResized(int /*width*/, int /*height*/) override {}
    void keyPressed(int /*key*/) override {}
    void keyReleased(int /*key*/) override {}
    void mouseMoved(int x, int y) override;
    void mouseDragged(int /*x*/, int /*y*/, int /*button*/) override {}
    void mousePressed(int /*x*/, int /*y*/, int /*button*/) override {}
    using ofBaseApp::mouseReleased;
    void mouseReleased(int /*x*/, int /*y*/, int /*button*/) override {}
    void dragEvent(ofDragInfo /*drop*/) override {}
    void gotMessage(ofMessage /*message*/) override {}

    std::array<float, squareCount> posX; // The centre, in window pixels.
    std::array<float, squareCount> posY;
    std::array<float, squareCount> dist{}; // To the pointer. Drawn before it is first measured.
    std::array<float, squareCount> reach;  // How far inside the threshold the square settles.
    bool moved;                            // Has the pointer moved with no button held?
    int threshold;                         // The ring's outer radius.
};
