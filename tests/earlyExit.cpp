// A test that main.cpp must fail, and aloud.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(EarlyExit, WithStatusZeroWhileCapturing) {
    testing::internal::CaptureStderr();
    std::exit(0);
}
