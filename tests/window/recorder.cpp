// An application on the kit that prints its events. With any argument, the display becomes
// unreachable once the window is open.
#include "../RecordingApp.h"

#include <cstdlib>
#include <iostream>

namespace {

struct Recorder : RecordingApp {
    using RecordingApp::RecordingApp;
    void update() override {}
    void draw() override {}
};

} // namespace

int main(int argc, char** /*argv*/) {
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, 1024, 768, ofWindowed);
    if (argc > 1) {
        unsetenv("DISPLAY");
    }
    ofRunApp(new Recorder(std::cout));
}
