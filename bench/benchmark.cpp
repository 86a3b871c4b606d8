// Runs the sketch in the kit's real main loop and, in turns, the same picture in a bare loop.
#include "bareFrame.h"
#include "testApp.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

using Clock = std::chrono::steady_clock;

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
        if (++frame >= 0 && frame % framesPerTurn == 0) {
            changeTurns();
        }
    }

    void changeTurns() {
        if (frame == 0) {
            startMegabytes = residentMegabytes();
        } else {
            kitTime += Clock::now() - turnStart;
            kitAllocations += allocations - allocationsAtTurnStart;
            takeBareTurn();
        }
        if (frame == measuredFrames) {
            report();
            std::exit(0);
        }
        allocationsAtTurnStart = allocations;
        turnStart = Clock::now();
    }

    void takeBareTurn() {
        std::array<BareSquare, squareCount> squares{};
        for (std::size_t i = 0; i < squareCount; ++i) {
            squares[i] = {posX[i], posY[i], posY[i] / 768, dist[i] / 300, posX[i] / 1024};
        }
        const auto start = Clock::now();
        for (int i = 0; i < framesPerTurn; ++i) {
            drawBareFrame(squares);
        }
        bareTime += Clock::now() - start;
    }

    void report() const {
        std::printf("frames/s     %.0f, bare loop %.0f, ratio %.3f\n",
                    measuredFrames / kitTime.count(), measuredFrames / bareTime.count(),
                    bareTime / kitTime);
        std::printf("allocations  %ld in %d frames\n", kitAllocations, measuredFrames);
        std::printf("resident MB  %.1f before, %.1f after, bare program %.1f\n", startMegabytes,
                    residentMegabytes(), bareMegabytes);
    }

    int frame = -warmUpFrames;
    Clock::time_point turnStart;
    std::chrono::duration<double> kitTime{};
    std::chrono::duration<double> bareTime{};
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
