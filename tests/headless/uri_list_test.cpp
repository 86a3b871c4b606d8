/*
 * Feeds one mixed URI list to kit::localPaths and checks which lines come out as paths, and in
 * what order.
 */
#include "window/xdnd/uriList.h"

#include <gmock/gmock.h>

#include <array>

#include <unistd.h>

namespace {

TEST(UriList, LocalFilesAreDecodedInOrderAndTheRestSkipped) {
    std::array<char, 256> host{};
    gethostname(host.data(), host.size() - 1);
    const std::string list = "# a comment\r\n"
                             "file:///z%20a/%C3%A4%FF\r\n"
                             "https://example.com/page\r\n"
                             "file://elsewhere.example/remote\r\n"
                             "file:///bad%zz\r\n"
                             "file:///cut%00short\r\n"
                             "/no/scheme\r\n"
                             "file://localhost/b\n"
                             "file:/c\r\n"
                             "file://";
    // The last line names this machine as host and has no line ending, yet must count. The byte
    // %FF isn't valid UTF-8 and must pass through unchanged.
    EXPECT_THAT(kit::localPaths(list + host.data() + "/d"),
                testing::ElementsAre("/z a/ä\xff", "/b", "/c", "/d"));
}

} // namespace
