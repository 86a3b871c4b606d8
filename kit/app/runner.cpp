#include "app/runner.h"

#include "app/events.h"
#include "app/ofAppBaseWindow.h"
#include "graphics/Renderer.h"
#include "utils/executable.h"
#include "utils/numbers.h"

#include <cstdlib>

namespace {

ofAppBaseWindow* currentWindow = nullptr;

// When the user closes the window, the window system is gone before this runs: keep away from it.
void ofExitCallback() {
    ofNotifyExit();
}

// An empty range uses up no random number.
float randomUpTo(int size) {
    return size == 0 ? 0 : ofRandom(static_cast<float>(size));
}

} // namespace

void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int /*mode*/) {
    currentWindow = window;
    window->setupOpenGL(width, height);
    ofSetCurrentRenderer(window->createRenderer());
}

void ofRunApp(ofBaseApp* app) {
    kit::installApp(std::unique_ptr<ofBaseApp>(app));
    kit::enterFolderOf(kit::executablePath());
    // Exit handlers run newest first, so this one precedes the static owner's delete.
    std::atexit(ofExitCallback);
    currentWindow->initializeWindow();
    ofSeedRandom();
    currentWindow->runAppViaInfiniteLoop();
}

int ofGetWidth() {
    return currentWindow->size().width;
}

int ofGetHeight() {
    return currentWindow->size().height;
}

float ofRandomWidth() {
    return randomUpTo(ofGetWidth());
}

float ofRandomHeight() {
    return randomUpTo(ofGetHeight());
}
