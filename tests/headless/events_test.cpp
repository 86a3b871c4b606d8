/*
 * Checks event delivery, start-up and exit without a display. The Pointer tests drive a
 * PointerGate directly and compare the lines that a RecordingApp logs, while the Runner tests go
 * through a whole run. The fake main loop returns right after setup, so each test plays its own
 * events.
 */
#include "../RecordingApp.h"
#include "app/PointerGate.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <iostream>

namespace {

class Pointer : public testing::Test {
protected:
    // The body runs after the member initialisers, so this discards the setup line that window.run
    // has just logged.
    Pointer() { takeCalls(); }

    FakeWindow window;
    RecordingApp& app = window.run(new RecordingApp(calls));
    kit::PointerGate gate;
};

TEST_F(Pointer, EventsBeforeTheFirstFrameLeaveNoTrace) {
    gate.moved(1, 2);
    gate.pressed(3, 4, 2);
    gate.dragged(5, 6);
    gate.released(7, 8, 1);
    gate.frameShown();
    gate.dragged(9, 10);
    // Button 0 and pointer 0 0 show that the early press, release and positions weren't even
    // remembered.
    EXPECT_EQ(takeCalls(), "dragged 9 10 0 pointer: 0 0\n");
}

// Each line shows the position left by the event before it. A drag has no button of its own and
// reports that of the last press or release: 2 at first, then 1.
TEST_F(Pointer, HandlersRunBeforeThePositionIsStored) {
    gate.frameShown();
    gate.moved(500, 400);
    gate.pressed(1, 2, 2);
    gate.dragged(-3, 4000);
    gate.released(5, 6, 1);
    gate.dragged(7, 8);
    EXPECT_EQ(takeCalls(), "moved 500 400 pointer: 0 0\n"
                           "pressed 1 2 2 pointer: 500 400\n"
                           "dragged -3 4000 2 pointer: 1 2\n"
                           "released 5 6 1 pointer: -3 4000\n"
                           "released pointer: -3 4000\n"
                           "dragged 7 8 1 pointer: 5 6\n");
}

// That is 2^31 calls, one more than INT_MAX, so the loop variable has to be wider than an int.
TEST_F(Pointer, TheGateStaysOpenAfterMoreFramesThanAnIntHolds) {
    for (long long frame = 0; frame <= INT_MAX; ++frame) {
        gate.frameShown();
    }
    gate.moved(1, 2);
    EXPECT_EQ(app.mouseY, 2);
}

TEST(Runner, EscapeIsDeliveredThenExitRunsThenTheAppIsDeleted) {
    // This style runs the test binary afresh for the child, so no earlier test's application can
    // add lines to its output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        FakeWindow window;
        window.run(new RecordingApp(std::cerr));
        ofNotifyKeyReleased(27);
        // 27 | 256 is 283, a different key from Escape, so the run must survive it and end at the
        // plain 27 below.
        ofNotifyKeyPressed(27 | 256);
        ofNotifyKeyPressed(27);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0),
                "^setup 1024 768\nkeyReleased 27\nkeyPressed 283\nkeyPressed 27\nexit\ndeleted\n$");
}

TEST(Runner, SetupFindsAZeroedPointerAFreshSeedAndTheExecutablesFolder) {
    struct App : ofBaseApp {
        void setup() override {
            firstDraw = std::rand();
            folder = std::filesystem::current_path();
        }
        int firstDraw = 0;
        std::filesystem::path folder;
    };
    const auto microseconds = [] {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    };
    // Starting elsewhere, and with a nonzero pointer, proves that the run itself changes both.
    std::filesystem::current_path("/");
    auto* app = new App;
    app->mouseX = app->mouseY = 5;
    FakeWindow window;
    const auto start = microseconds();
    window.run(app);
    const auto end = microseconds();

    EXPECT_EQ(std::pair(app->mouseX, app->mouseY), std::pair(0, 0));
    EXPECT_TRUE(std::filesystem::exists(app->folder / "headless-tests"));
    bool seededMeanwhile = false;
    // The seed was taken at some unknown microsecond between start and end, so each one is tried.
    // At 5'000'003 the seed is 5 ^ 3 = 6, then mixed with the process id; the right seed makes
    // rand() repeat the application's first draw.
    for (auto time = start; time <= end && !seededMeanwhile; ++time) {
        std::srand(static_cast<unsigned>((time / 1'000'000) ^ (time % 1'000'000) ^ getpid()));
        seededMeanwhile = std::rand() == app->firstDraw;
    }
    EXPECT_TRUE(seededMeanwhile);
}

} // namespace
