// The window on GLUT, which also owns the main loop. A process has at most one.
#pragma once

#include "app/PointerGate.h"
#include "app/ofAppBaseWindow.h"

#include <optional>

class ofAppGlutWindow final : public ofAppBaseWindow {
public:
    void setupOpenGL(int width, int height) override;
    std::unique_ptr<kit::Renderer> createRenderer() override;
    void initializeWindow() override;
    void runAppViaInfiniteLoop() override;
    kit::Size size() const override { return windowSize; }

private:
    static void mouse_cb(int button, int state, int x, int y);
    static void motion_cb(int x, int y);
    static void passive_motion_cb(int x, int y);
    static void idle_cb();
    static void display();
    static void keyboard_cb(unsigned char key, int x, int y);
    static void keyboard_up_cb(unsigned char key, int x, int y);
    static void special_key_cb(int key, int x, int y);
    static void special_key_up_cb(int key, int x, int y);
    static void resize_cb(int width, int height);
    static void dragEvent(const char* const* paths, int count, int x, int y);

    kit::Size windowSize{};
    std::optional<kit::Size> pendingSize; // The first frame asks for this size once more.
    kit::PointerGate pointer;
};
