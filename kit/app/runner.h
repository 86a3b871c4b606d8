// Opens the window, runs an application in it and answers questions about its size.
#pragma once

class ofAppBaseWindow;
class ofBaseApp;

// The only window mode there is.
inline constexpr int ofWindowed = 0;

// Borrows the window for the rest of the process.
void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int mode);

// Takes ownership of the application and runs it until the process exits.
void ofRunApp(ofBaseApp* app);

int ofGetWidth();
int ofGetHeight();

// Values in the closed ranges [0, width] and [0, height].
float ofRandomWidth();
float ofRandomHeight();
