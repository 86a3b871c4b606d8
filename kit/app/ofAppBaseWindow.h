// The seam between the runner and a window system. The runner makes these calls in this order.
#pragma once

#include "graphics/Renderer.h"

#include <memory>

class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() = default;

    // Opens the window and its drawing context.
    virtual void setupOpenGL(int width, int height) = 0;
    virtual std::unique_ptr<kit::Renderer> createRenderer() = 0;

    // Subscribes to the window system's events.
    virtual void initializeWindow() = 0;
    virtual void runAppViaInfiniteLoop() = 0;

    // The drawing area, as last reported by the window system.
    virtual kit::Size size() const = 0;
};
