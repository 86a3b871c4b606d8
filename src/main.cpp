/*
 * Runs testApp in a GLUT window, asking for 1024 by 768 pixels.
 */
#include "testApp.h"

#include <kit.h>

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;

int main() {
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, windowWidth, windowHeight, ofWindowed);
    ofRunApp(new testApp);
    return 0;
}
