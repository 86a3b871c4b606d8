// Random numbers and distances, in single precision.
#pragma once

// Seeds rand() from the time of day and the process number.
void ofSeedRandom();

// A value in the closed range [0, max], from exactly one call of rand().
float ofRandom(float max);

float ofDist(float x1, float y1, float x2, float y2);
