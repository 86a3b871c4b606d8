// The class a sketch derives from. The kit calls its handlers one at a time, on the main thread.
#pragma once

#include "app/sound.h"

#include <string>
#include <vector>

// One drop of files on the window.
struct ofDragInfo {
    struct Point {
        float x, y, z;
    };

    std::vector<std::string> paths;
    Point position;
};

struct ofMessage {
    std::string text;
};

class ofBaseApp : public ofBaseSoundInput, public ofBaseSoundOutput {
public:
    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}

    virtual void windowResized(int /*width*/, int /*height*/) {}

    // A character arrives as its code, 0 to 255; a special key as GLUT's code with 256 or-ed in.
    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}

    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseReleased() {}
    virtual void mouseReleased(int /*x*/, int /*y*/, int /*button*/) {}

    virtual void dragEvent(ofDragInfo /*drop*/) {}
    virtual void gotMessage(ofMessage /*message*/) {}

    // Stored after each pointer handler returns, so a handler still sees the previous position.
    int mouseX = 0;
    int mouseY = 0;
};
