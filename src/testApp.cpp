#include "testApp.h"

#include <cmath>
#include <limits>

namespace {

constexpr int ringRadius = 300;
constexpr float maxReach = 50;
constexpr float stepDivisor = 200;
constexpr float squareSide = 150;
constexpr int squareAlpha = 70;
constexpr float fullChannel = 255;

// One update's worth of the way to the target. Multiplying by 0.005 would round differently.
float stepToward(float target, float from) {
    return (target - from) / stepDivisor;
}

// Maps 0 to 0 and `full` to 255, unclamped. Dividing first is deliberate: it decides the rounding.
int channel(float value, int full) {
    const float scaled = value / static_cast<float>(full) * fullChannel;
    // An empty window gives infinity or not-a-number, which no cast may be handed.
    const bool fitsInt = std::abs(scaled) < 0x1p31F;
    return fitsInt ? static_cast<int>(scaled) : std::numeric_limits<int>::min();
}

} // namespace

void testApp::setup() {
    ofBackground(0, 0, 0, 255);
    ofEnableAlphaBlending();
    ofSetRectMode(ofRectMode::centre);

    moved = false;
    for (std::size_t i = 0; i < squareCount; ++i) {
        posX[i] = ofRandomWidth();
        posY[i] = ofRandomHeight();
        reach[i] = ofRandom(maxReach);
    }
    threshold = ringRadius;
}

// Far squares are pulled in and near ones pushed out, until each hovers at threshold - reach.
void testApp::update() {
    if (!moved) {
        return;
    }
    const auto pointerX = static_cast<float>(mouseX);
    const auto pointerY = static_cast<float>(mouseY);

    for (std::size_t i = 0; i < squareCount; ++i) {
        dist[i] = ofDist(posX[i], posY[i], pointerX, pointerY);
        if (dist[i] + reach[i] > static_cast<float>(threshold)) {
            posX[i] += stepToward(pointerX, posX[i]);
            posY[i] += stepToward(pointerY, posY[i]);
        } else {
            posX[i] -= stepToward(pointerX, posX[i]);
            posY[i] -= stepToward(pointerY, posY[i]);
        }
    }
}

void testApp::draw() {
    for (std::size_t i = 0; i < squareCount; ++i) {
        const int blue = channel(posX[i], ofGetWidth());
        const int green = channel(dist[i], threshold);
        const int red = channel(posY[i], ofGetHeight());
        ofSetColor(red, green, blue, squareAlpha);
        ofRect(posX[i], posY[i], squareSide, squareSide);
    }
}

void testApp::mouseMoved(int /*x*/, int /*y*/) {
    moved = true;
}
