// Owns the application and delivers events to it.
#pragma once

#include "app/ofBaseApp.h"

#include <memory>

namespace kit {

// Keeps the application until static objects are destroyed.
void installApp(std::unique_ptr<ofBaseApp> app);

} // namespace kit

void ofNotifySetup();
void ofNotifyUpdate();
void ofNotifyDraw();
void ofNotifyExit();

void ofNotifyWindowResized(int width, int height);

// Ends the process once Escape has been delivered.
void ofNotifyKeyPressed(int key);
void ofNotifyKeyReleased(int key);

void ofNotifyMouseMoved(int x, int y);
void ofNotifyMouseDragged(int x, int y, int button);
void ofNotifyMousePressed(int x, int y, int button);
void ofNotifyMouseReleased(int x, int y, int button);

void ofNotifyDragEvent(const ofDragInfo& drop);
