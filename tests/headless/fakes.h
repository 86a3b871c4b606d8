// A window and a renderer that need no display.
#pragma once

#include "app/events.h"

#include <kit.h>

#include <sstream>
#include <utility>
#include <vector>

struct Painted {
    kit::Color color;
    kit::Quad corners;
};

struct FakeRenderer : kit::Renderer {
    void beginFrame(kit::Size /*viewport*/, int /*windowHeight*/) override { painted.clear(); }
    void setBackground(kit::Color value) override { background = value; }
    void setColor(kit::Color value) override { color = value; }
    void setLineWidth(float /*width*/) override {}
    void enableAlphaBlending() override { blending = true; }
    void fill(const kit::Quad& quad) override { painted.push_back({color, quad}); }

    kit::Color background{};
    kit::Color color{};
    bool blending = false;
    std::vector<Painted> painted;
};

// Its main loop returns at once, which leaves the test to play the events.
struct FakeWindow : ofAppBaseWindow {
    void setupOpenGL(int width, int height) override { area = {width, height}; }
    std::unique_ptr<kit::Renderer> createRenderer() override {
        auto created = std::make_unique<FakeRenderer>();
        renderer = created.get();
        return created;
    }
    void initializeWindow() override {}
    void runAppViaInfiniteLoop() override { ofNotifySetup(); }
    kit::Size size() const override { return area; }

    template <class App>
    App& run(App* app) {
        ofSetupOpenGL(this, 1024, 768, ofWindowed);
        ofRunApp(app);
        return *app;
    }

    kit::Size area{};
    FakeRenderer* renderer = nullptr;
};

// Created before main, so it outlives the application that the kit deletes at exit.
inline std::ostringstream& calls = *new std::ostringstream;

inline std::string takeCalls() {
    return std::exchange(calls, {}).str();
}
