// Runs the sketch in the kit's real main loop and, in turns, the same picture in a bare loop.
#include "bareFrame.h"
#include "testApp.h"

#include <GL/glut.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int warmUpFrames = 1500; // Time for the ring to form and the driver to compile.
constexpr int measuredFrames = 10'000;
constexpr int framesPerTurn = 50;

std::atomic<long> allocations = 0;

double bareProgramMegabytes() {
    double megabytes = 0;
    std::FILE* output = popen("./bare-glut", "r"); // The kit has entered the executable's folder.
    if (!output || std::fscanf(output, "%lf", &megabytes) != 1 || pclose(output) != 0) {
        std::fputs("bare-glut failed\n", stderr);
        std::exit(1);
    }
    return megabytes;
}

Seconds timeTurn(const auto& drawFrame) {
    const auto start = Clock::now();
    for (int i = 0; i < framesPerTurn; ++i) {
        drawFrame();
    }
    return Clock::now() - start;
}

class Benchmark : public testApp {
    void setup() override {
        bareMegabytes = bareProgramMegabytes();
        testApp::setup();
    }

    void update() override {
        // Real pointer events must not change the picture.
        moved = true;
        mouseX = 512;
        mouseY = 384;
        testApp::update();
        ++frame;
        if (frame >= 0 && frame % framesPerTurn == 0) {
            changeTurns();
        }
    }

    void changeTurns() {
        if (frame == 0) {
            startMegabytes = residentMegabytes();
        } else {
            kitTime += Clock::now() - turnStart;
            kitAllocations += allocations - allocationsAtTurnStart;
            takeBareTurns();
        }
        if (frame == measuredFrames) {
            report();
            std::exit(0);
        }
        allocationsAtTurnStart = allocations;
        turnStart = Clock::now();
    }

    void takeBareTurns() {
        std::array<BareSquare, squareCount> squares{};
        for (std::size_t i = 0; i < squareCount; ++i) {
            squares[i] = {posX[i], posY[i], posY[i] / 768, dist[i] / 300, posX[i] / 1024};
        }
        bareTime += timeTurn([&] { drawBareFrame(squares); });
        // The kit asks GLUT for the size before each frame, and each question waits for the server.
        askingTime += timeTurn([&] {
            glutGet(GLUT_WINDOW_WIDTH);
            glutGet(GLUT_WINDOW_HEIGHT);
            drawBareFrame(squares);
        });
    }

    void report() const {
        const auto rate = [](Seconds time) { return measuredFrames / time.count(); };
        std::printf("sketch       %.0f frames/s\n", rate(kitTime));
        std::printf("bare loop    %.0f frames/s, ratio %.3f\n", rate(bareTime), bareTime / kitTime);
        std::printf("  + glutGet  %.0f frames/s, ratio %.3f\n", rate(askingTime),
                    askingTime / kitTime);
        std::printf("allocations  %ld in %d frames\n", kitAllocations, measuredFrames);
        std::printf("resident MB  %.1f before, %.1f after, bare program %.1f\n", startMegabytes,
                    residentMegabytes(), bareMegabytes);
    }

    int frame = -warmUpFrames;
    Clock::time_point turnStart;
    Seconds kitTime{};
    Seconds bareTime{};
    Seconds askingTime{};
    long allocationsAtTurnStart = 0;
    long kitAllocations = 0;
    double startMegabytes = 0;
    double bareMegabytes = 0;
};

} // namespace

// Out of line, or GCC pairs the malloc and free inside with new and delete and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

int main() {
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, 1024, 768, ofWindowed);
    ofRunApp(new Benchmark);
}
