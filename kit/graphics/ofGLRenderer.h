// The renderer on fixed-function OpenGL.
#pragma once

#include "graphics/Renderer.h"

class ofGLRenderer final : public kit::Renderer {
public:
    // Needs a current OpenGL context.
    ofGLRenderer();

    // OpenGL keeps a pointer to `corners`, so the object has to stay where it is.
    ofGLRenderer(const ofGLRenderer&) = delete;
    ofGLRenderer& operator=(const ofGLRenderer&) = delete;

    void beginFrame(kit::Size viewport, int windowHeight) override;
    void setBackground(kit::Color color) override;
    void setColor(kit::Color color) override;
    void setLineWidth(float width) override;
    void enableAlphaBlending() override;
    void fill(const kit::Quad& quad) override;

private:
    static void setupScreenPerspective(kit::Size viewport, int windowHeight);

    kit::Color background{};
    kit::Quad corners{};
};
