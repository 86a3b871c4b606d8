/*
 * Holds the one application object and turns each notification into a call of its handler.
 * installApp has to run first, since the notifications use the pointer unchecked. Escape ends the
 * process only after the sketch's own handler has returned.
 */
#include "app/events.h"

#include "utils/log.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int escapeKey = 27;

std::unique_ptr<ofBaseApp> OFSAptr;

void storePointer(int x, int y) {
    OFSAptr->mouseX = x;
    OFSAptr->mouseY = y;
}

[[noreturn]] void exitApp() {
    ofLog(ofLogLevel::verbose, "OF app is being terminated!");
    // Runs the atexit handlers and destroys static objects, which deletes the application too.
    std::exit(0);
}

} // namespace

void kit::installApp(std::unique_ptr<ofBaseApp> app) {
    OFSAptr = std::move(app);
    // Has to follow the move, because it writes through OFSAptr.
    storePointer(0, 0);
}

void ofNotifySetup() {
    OFSAptr->setup();
}

void ofNotifyUpdate() {
    OFSAptr->update();
}

void ofNotifyDraw() {
    OFSAptr->draw();
}

void ofNotifyExit() {
    OFSAptr->exit();
}

void ofNotifyWindowResized(int width, int height) {
    OFSAptr->windowResized(width, height);
}

void ofNotifyKeyPressed(int key) {
    OFSAptr->keyPressed(key);
    if (key == escapeKey) {
        exitApp();
    }
}

void ofNotifyKeyReleased(int key) {
    OFSAptr->keyReleased(key);
}

void ofNotifyMouseMoved(int x, int y) {
    OFSAptr->mouseMoved(x, y);
    storePointer(x, y);
}

void ofNotifyMouseDragged(int x, int y, int button) {
    OFSAptr->mouseDragged(x, y, button);
    storePointer(x, y);
}

void ofNotifyMousePressed(int x, int y, int button) {
    OFSAptr->mousePressed(x, y, button);
    storePointer(x, y);
}

void ofNotifyMouseReleased(int x, int y, int button) {
    OFSAptr->mouseReleased(x, y, button);
    // Both overloads run for every release, so a sketch that overrides both gets two calls.
    OFSAptr->mouseReleased();
    storePointer(x, y);
}

void ofNotifyDragEvent(const ofDragInfo& drop) {
    OFSAptr->dragEvent(drop);
}
