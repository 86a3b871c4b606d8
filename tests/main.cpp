// The tests' main. The kit quits with exit(0), which in mid-test would pass for success.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

// A death test's child is meant to exit. It has another pid, and its listeners are never called.
pid_t testingProcess = 0;

struct RunWatcher : testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& /*run*/) override {
        testingProcess = getpid();
    }
    void OnTestProgramEnd(const testing::UnitTest& /*run*/) override { testingProcess = 0; }
};

const int console = dup(STDERR_FILENO); // A test may exit while it is capturing standard error.

void failIfStillTesting() {
    if (getpid() == testingProcess) {
        std::fflush(nullptr);
        dprintf(console, "[  FAILED  ] The process exited in the middle of a test.\n");
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RunWatcher);
    std::atexit(failIfStillTesting);
    std::at_quick_exit(failIfStillTesting);
    return RUN_ALL_TESTS();
}
