/*
 * Drives a testApp through the toolkit's notify calls in a fake window, then checks the fields it
 * keeps and the squares it paints. The fixture gives each test a new window and an app that has
 * been set up in it. Expected numbers are worked out afresh and rounded after each operation, so
 * they can be compared for equality.
 */
#include "fakes.h"
#include "testApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Doing one operation in double and rounding it gives exactly the single-precision result, and no
// compiler setting can fuse it with the next.
double single(double value) {
    const volatile auto rounded = static_cast<float>(value);
    return rounded;
}

// Uses up one rand(), so calls must come in the sketch's order. Scaling by 2^-31 only changes the
// exponent. A rand() of 2147483647 rounds up to 2^31, so the result can be max itself.
double nextDraw(double max) {
    return std::ldexp(single(single(std::rand()) * max), -31);
}

std::array<float, 4> channels(kit::Color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

class Sketch : public testing::Test {
protected:
    // Has the sketch paint one frame and returns the renderer's own list, not a copy.
    const std::vector<Painted>& frame() const {
        window.renderer->beginFrame(window.area, window.area.height);
        ofNotifyDraw();
        return window.renderer->painted;
    }

    FakeWindow window;
    testApp& app = window.run(new testApp);
};

TEST_F(Sketch, SetupPreparesABlackBlendedCanvasAndPaintsNothing) {
    EXPECT_EQ(channels(window.renderer->background), channels({0, 0, 0, 1}));
    EXPECT_TRUE(window.renderer->blending);
    EXPECT_TRUE(window.renderer->painted.empty());
    EXPECT_FALSE(app.moved);
    EXPECT_EQ(app.threshold, 300);
}

TEST_F(Sketch, SetupDrawsSquareBySquareAndAnEmptySideTakesNoDraw) {
    for (const kit::Size area : {kit::Size{1024, 768}, {0, 768}, {1000, 0}}) {
        window.area = area;
        // Seeding alike before setup and before the check replays one sequence. For 0 x 768,
        // posX[0] must be 0 and the first draw must go to posY[0], or later values would shift.
        std::srand(7);
        app.setup();
        std::srand(7);
        for (std::size_t i = 0; i < squareCount; ++i) {
            ASSERT_EQ(app.posX[i], area.width == 0 ? 0 : nextDraw(area.width));
            ASSERT_EQ(app.posY[i], area.height == 0 ? 0 : nextDraw(area.height));
            ASSERT_EQ(app.reach[i], nextDraw(50));
        }
    }
}

TEST_F(Sketch, DistancesStartAtZeroAndSetupLeavesThemAlone) {
    // Dirty memory, so that the zeros can't be luck.
    alignas(testApp) std::array<volatile unsigned char, sizeof(testApp)> memory;
    // Volatile keeps these writes from being dropped as dead before the object is built.
    for (auto& byte : memory) {
        byte = 0x55;
    }
    auto* fresh = new (static_cast<void*>(&memory)) testApp;
    EXPECT_EQ(fresh->dist, (std::array<float, squareCount>{}));
    fresh->dist[3] = 9;
    fresh->setup();
    EXPECT_EQ(fresh->dist[3], 9);
    fresh->~testApp();
}

TEST_F(Sketch, OnlyAPlainMotionStartsTheSquares) {
    const auto state = [&] { return std::array{app.posX, app.posY, app.dist, app.reach}; };
    const auto before = state();
    ofNotifyMousePressed(10, 10, 0);
    ofNotifyMouseDragged(200, 100, 0);
    ofNotifyMouseReleased(200, 100, 0);
    ofNotifyKeyPressed('a');
    ofNotifyKeyReleased('a');
    ofNotifyWindowResized(512, 384);
    ofNotifyDragEvent({{"/a"}, {1, 2, 0}});
    ofNotifyUpdate();
    EXPECT_EQ(state(), before);

    ofNotifyMouseMoved(500, 400);
    ofNotifyUpdate();
    EXPECT_NE(state(), before);
}

TEST_F(Sketch, OneStepPullsFarSquaresAndPushesNearOnes) {
    struct Case {
        float x, y, reach, dist, newX, newY;
    };
    ofNotifyMouseMoved(100, 100);
    // In the first case the offset to the pointer is -200, -400 and 447.2 + 10 exceeds 300, so the
    // square moves by 1/200 of it, to 299, 498. In the second, 50 doesn't exceed 300 and the sign
    // turns: -50 / -200 pushes x to 150.25.
    for (const Case c : {Case{300, 500, 10, 447.2136F, 299, 498},
                         {150, 100, 0, 50, 150.25F, 100},
                         {400, 100, 0, 300, 401.5F, 100}, // On the threshold counts as near.
                         {400, 100, 0.5F, 300, 398.5F, 100},
                         {100, 100, 50, 0, 100, 100}}) {
        app.posX[0] = c.x;
        app.posY[0] = c.y;
        app.reach[0] = c.reach;
        ofNotifyUpdate();
        EXPECT_EQ((std::array{app.dist[0], app.posX[0], app.posY[0]}),
                  (std::array{c.dist, c.newX, c.newY}));
    }
}

TEST_F(Sketch, ALongRunIsExactToTheBitAndEndsInARing) {
    ofNotifyMouseMoved(700, 300);
    for (int step = 0; step < 3000; ++step) {
        if (step == 200) {
            // Once a plain motion has started the squares, a drag moves their target too, even
            // outside the window.
            ofNotifyMouseDragged(-20, 90, 0);
        }
        const auto oldX = app.posX;
        const auto oldY = app.posY;
        ofNotifyUpdate();
        for (std::size_t i = 0; i < squareCount; ++i) {
            const double dx = single(static_cast<double>(app.mouseX) - oldX[i]);
            const double dy = single(static_cast<double>(app.mouseY) - oldY[i]);
            const double d = single(std::sqrt(single(single(dx * dx) + single(dy * dy))));
            const double divisor = single(d + app.reach[i]) > 300 ? 200 : -200;
            ASSERT_EQ(app.dist[i], d);
            ASSERT_EQ(app.posX[i], single(single(dx / divisor) + oldX[i]));
            ASSERT_EQ(app.posY[i], single(single(dy / divisor) + oldY[i]));
        }
    }
    for (std::size_t i = 0; i < squareCount; ++i) {
        // A settled square hops over the line where distance plus reach is 300. A step there is
        // 1/200 of the distance, so about 1.5 at most, and the rest allows for rounding.
        EXPECT_NEAR(app.dist[i], 300 - app.reach[i], 1.51);
    }
}

TEST_F(Sketch, ColourFollowsPositionAndDistanceUnclamped) {
    constexpr int noInt = std::numeric_limits<int>::min();
    struct Case {
        kit::Size area;
        float x, y, dist;
        int red, green, blue;
    };
    // Red follows y / height, green dist / 300 and blue x / width, each times 255 and cut towards
    // zero: 301.2 gives green 256, and x = -3 gives blue 0. The last two cases yield values that
    // no int can hold, for which the lowest int is expected.
    for (const Case c : {Case{{1024, 768}, 512, 384, 150, 127, 127, 127},
                         {{1024, 768}, 1024, 768, 300, 255, 255, 255},
                         {{1024, 768}, -3, 358.4F, 301.2F, 119, 256, 0},
                         {{1024, 768}, -4.1F, 460.8F, 450, 152, 382, -1},
                         {{1024, 768}, 1100, 0, 0, 0, 0, 273},
                         {{512, 384}, 500, 300, 0, 199, 0, 249},
                         {{0, 0}, 0, 5, 0, noInt, 0, noInt},
                         {{1, 1}, 1e7F, -1e7F, 0, noInt, 0, noInt}}) {
        window.area = c.area;
        app.posX[0] = c.x;
        app.posY[0] = c.y;
        app.dist[0] = c.dist;
        const auto unit = [](int value) { return static_cast<float>(value) / 255; };
        EXPECT_EQ(channels(frame().at(0).color),
                  channels({unit(c.red), unit(c.green), unit(c.blue), unit(70)}))
            << "at " << c.x << ", " << c.y;
    }
}

TEST_F(Sketch, EverySquareIsPaintedInOrderAroundItsCentre) {
    app.posX[5] = -5000;
    const auto& painted = frame();
    ASSERT_EQ(painted.size(), 100);
    for (std::size_t i = 0; i < squareCount; ++i) {
        const float x = app.posX[i];
        const float y = app.posY[i];
        const auto [a, b, c, d] = painted[i].corners;
        ASSERT_EQ((std::array{a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y}),
                  (std::array{x - 75, y - 75, x + 75, y - 75, x + 75, y + 75, x - 75, y + 75}));
    }
}

} // namespace
