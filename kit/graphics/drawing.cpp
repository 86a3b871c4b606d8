/*
 * Turns the global drawing calls into calls on one current renderer, with channels scaled to
 * floats and rectangles spelled out as four corners. Only the rectangle mode is kept here;
 * colours, line width and blending go straight to the renderer. A renderer has to be set before
 * anything is coloured or drawn.
 */
#include "graphics/drawing.h"

#include "graphics/Renderer.h"

#include <utility>

namespace {

std::unique_ptr<kit::Renderer> current;
ofRectMode rectMode;

kit::Color toColor(int red, int green, int blue, int alpha) {
    // The cast precedes the division: 51 gives 0.2, where integers would give 0.
    const auto unit = [](int channel) { return static_cast<float>(channel) / 255; };
    return {unit(red), unit(green), unit(blue), unit(alpha)};
}

kit::Quad between(float left, float top, float right, float bottom) {
    // The corners go round the outline, as a triangle fan needs to cover the whole rectangle.
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void applyDefaultStyle() {
    ofSetColor(255, 255, 255, 255);
    ofBackground(200, 200, 200, 255);
    ofSetRectMode(ofRectMode::topLeft);
    current->setLineWidth(1);
}

} // namespace

kit::Renderer& kit::currentRenderer() {
    return *current;
}

void ofSetCurrentRenderer(std::unique_ptr<kit::Renderer> renderer) {
    current = std::move(renderer);
    // Comes after the move, so that the defaults reach the new renderer.
    applyDefaultStyle();
}

void ofBackground(int red, int green, int blue, int alpha) {
    current->setBackground(toColor(red, green, blue, alpha));
}

void ofEnableAlphaBlending() {
    current->enableAlphaBlending();
}

void ofSetRectMode(ofRectMode mode) {
    rectMode = mode;
}

void ofSetColor(int red, int green, int blue, int alpha) {
    current->setColor(toColor(red, green, blue, alpha));
}

void ofRect(float x, float y, float w, float h) {
    // Centre (100, 50) and size 20 by 10 give the edges 90, 45, 110 and 55.
    if (rectMode == ofRectMode::centre) {
        // Each edge is measured from the centre: left + w would round differently.
        current->fill(between(x - w * 0.5F, y - h * 0.5F, x + w * 0.5F, y + h * 0.5F));
    } else {
        current->fill(between(x, y, x + w, y + h));
    }
}
