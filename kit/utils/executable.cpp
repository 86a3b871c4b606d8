/*
 * Finds the program's file through Linux's /proc link and moves the working directory to its
 * folder.
 */
#include "utils/executable.h"

#include "utils/log.h"

namespace kit {

std::filesystem::path executablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

void enterFolderOf(const std::filesystem::path& executable) {
    constexpr unsigned maxPathBytes = 1024;
    const auto bytesWithTerminator = static_cast<unsigned>(executable.native().size() + 1);
    // A path of 1023 bytes still fits with its terminator; one of 1024 is refused.
    if (bytesWithTerminator > maxPathBytes) {
        ofLog(ofLogLevel::fatalError, "buffer too small; need size %u\n", bytesWithTerminator);
        return;
    }
    // An empty path ends up here as a failed change.
    std::error_code ignored;
    std::filesystem::current_path(executable.parent_path(), ignored);
}

} // namespace kit
