// The seam between the drawing calls and whatever puts pixels on the screen.
#pragma once

#include <array>
#include <memory>

namespace kit {

struct Size {
    int width, height;
};

// Full intensity is 1, but nothing holds a channel to [0, 1].
struct Color {
    float red, green, blue, alpha;
};

struct Vertex {
    float x, y;
};

using Quad = std::array<Vertex, 4>;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Clears to the background and makes one unit one pixel, from the top-left corner. The two
    // heights differ only while a reshape is on its way.
    virtual void beginFrame(Size viewport, int windowHeight) = 0;

    virtual void setBackground(Color color) = 0;
    virtual void setColor(Color color) = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void enableAlphaBlending() = 0;
    virtual void fill(const Quad& quad) = 0;
};

Renderer& currentRenderer();

} // namespace kit

// Sends all later drawing to this renderer, starting from the default style.
void ofSetCurrentRenderer(std::unique_ptr<kit::Renderer> renderer);
