/*
 * Draws floats from the C library's rand() and measures distances between points.
 */
#include "utils/numbers.h"

#include <cmath>
#include <cstdlib>

#include <sys/time.h>
#include <unistd.h>

void ofSeedRandom() {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::srand(static_cast<unsigned>(now.tv_sec ^ now.tv_usec ^ getpid()));
}

float ofRandom(float max) {
    static_assert(RAND_MAX == 0x7fffffff, "the scale below is 1 / (RAND_MAX + 1)");
    // Rounded to float, RAND_MAX becomes 2^31, and 2^31 * max * 2^-31 is max itself. That is why
    // the range is closed.
    return static_cast<float>(std::rand()) * max * 0x1p-31F;
}

float ofDist(float x1, float y1, float x2, float y2) {
    // Not std::hypot, whose wider intermediates change the last bit.
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}
