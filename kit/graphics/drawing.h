// The drawing calls. Lengths are window pixels; channels run from 0 to 255 and are not clamped.
#pragma once

// The point of a rectangle that its position names.
enum class ofRectMode { topLeft = 0, centre = 1 };

// Draws nothing by itself: every later frame starts from this colour.
void ofBackground(int red, int green, int blue, int alpha);

void ofEnableAlphaBlending();
void ofSetRectMode(ofRectMode mode);
void ofSetColor(int red, int green, int blue, int alpha);
void ofRect(float x, float y, float w, float h);
