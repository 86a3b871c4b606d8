// The real program in a real window: real input in, real pixels out.
#include "Desktop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace {

// Centres settle 250 to 300 pixels from the pointer, and a square's corners reach 106 further.
bool showsRingAround(const Image& image, int centreX, int centreY) {
    int inBand = 0;
    int litInBand = 0;
    for (int y = 0; y < image.height; y += 4) {
        for (int x = 0; x < image.width; x += 4) {
            const double radius = std::hypot(x - centreX, y - centreY);
            const std::uint32_t pixel = image.at(x, y);
            if (pixel != 0 && (radius < 140 || radius > 410)) {
                return false;
            }
            if (radius > 250 && radius < 300) {
                ++inBand;
                litInBand += (pixel & 0x00ff00U) != 0 ? 1 : 0;
            }
        }
    }
    return litInBand > inBand / 3;
}

class Program : public testing::Test {
protected:
    Image nextFrame() const { return desktop.nextFrame(window); }

    bool ringFormsAround(int x, int y) const {
        return eventually([&] { return showsRingAround(nextFrame(), x, y); });
    }

    void resize(const std::string& size) const {
        xdotool("windowsize --sync " + std::to_string(window) + " " + size);
    }

    void expectQuietEnd() {
        EXPECT_EQ(program.exitStatus(), 0);
        EXPECT_EQ(program.console(), "");
    }

    // The first frame sets the window's size and opens it to the pointer, so wait that out.
    void SetUp() override {
        nextFrame();
        nextFrame();
    }

    Desktop desktop; // Its pointer starts at (800, 600), inside the window.
    Process program{{SQUARE_RING, "-geometry", "50x50"}}; // GLUT would obey these if it saw them.
    xcb_window_t window = desktop.placeNewWindow(0, 0);
};

TEST_F(Program, SquaresWaitForAPlainMotionThenRingThePointerUntilEscape) {
    const Image start = nextFrame();
    EXPECT_GT(std::ranges::count_if(start.pixels, [](auto p) { return p != 0; }), 1024 * 768 / 2);
    EXPECT_TRUE(std::ranges::none_of(start.pixels, [](auto p) { return (p & 0x00ff00U) != 0; }));

    xdotool("key a F1 mousedown 1 mousemove 200 100 mouseup 1");
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(nextFrame().pixels == start.pixels);
    }

    xdotool("mousemove 450 300");
    ASSERT_TRUE(ringFormsAround(450, 300));
    xdotool("mousedown 1 mousemove 600 420");
    ASSERT_TRUE(ringFormsAround(600, 420));

    xdotool("keydown Escape");
    expectQuietEnd();
}

TEST_F(Program, OneUnitStaysOnePixelThroughResizesUntilTheWindowIsClosed) {
    resize("1 1");
    nextFrame();
    nextFrame();
    resize("1400 1100");
    xdotool("mousemove 800 650");
    ASSERT_TRUE(ringFormsAround(800, 650));

    desktop.askToClose(window);
    expectQuietEnd();
}

TEST(NoDisplay, TheProgramSaysSoAndFails) {
    Process program({"env", "-u", "DISPLAY", SQUARE_RING});
    EXPECT_GT(program.exitStatus(), 0);
    EXPECT_THAT(program.console(), testing::HasSubstr("failed to open display"));
}

} // namespace
