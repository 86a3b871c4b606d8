/*
 * Captures what logging and changing folder print, and checks the text on each stream along with
 * the resulting working directory.
 */
#include "utils/executable.h"
#include "utils/log.h"

#include <gtest/gtest.h>

namespace {

using Console = std::pair<std::string, std::string>; // Standard output, standard error.

// Runs the action with both streams captured, so the pair holds only what the action printed.
Console printedBy(const auto& action) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(Log, TheLevelPicksTheStreamOrSilence) {
    const auto at = [](ofLogLevel level) { return printedBy([=] { ofLog(level, "n=%d", 4); }); };
    EXPECT_EQ(at(ofLogLevel::verbose), Console("", ""));
    EXPECT_EQ(at(ofLogLevel::notice), Console("", ""));
    EXPECT_EQ(at(ofLogLevel::warning), Console("OF: OF_LOG_WARNING: n=4\n", ""));
    EXPECT_EQ(at(ofLogLevel::error), Console("", "OF: OF_LOG_ERROR: n=4\n"));
}

TEST(Executable, AnOverlongPathIsReportedAndTheFolderKept) {
    const auto pathOf = [](std::size_t length) { return std::string("/").append(length - 1, 'x'); };
    std::filesystem::current_path("/proc");

    // 1024 characters and the closing null need 1025 bytes, one too many, so the folder must stay
    // /proc. With 1023 characters the path just fits, and its folder is the root.
    EXPECT_EQ(printedBy([&] { kit::enterFolderOf(pathOf(1024)); }),
              Console("", "OF: OF_LOG_FATAL_ERROR: buffer too small; need size 1025\n\n"));
    EXPECT_EQ(std::filesystem::current_path(), "/proc");

    EXPECT_EQ(printedBy([&] { kit::enterFolderOf(pathOf(1023)); }), Console("", ""));
    EXPECT_EQ(std::filesystem::current_path(), "/");
}

} // namespace
