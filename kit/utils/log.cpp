/*
 * Drops messages below a fixed threshold and writes the others with a level prefix, errors to
 * stderr and the rest to stdout.
 */
#include "utils/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr ofLogLevel threshold = ofLogLevel::warning;
// Indexed by the level's value, so the order has to match ofLogLevel: warning is 2.
constexpr std::array levelNames{"OF_VERBOSE",   "OF_LOG_NOTICE",      "OF_LOG_WARNING",
                                "OF_LOG_ERROR", "OF_LOG_FATAL_ERROR", "OF_LOG_SILENT"};

} // namespace

void ofLog(ofLogLevel level, const char* format, ...) {
    if (level < threshold) {
        return;
    }
    const bool isError = level == ofLogLevel::error || level == ofLogLevel::fatalError;
    std::FILE* stream = isError ? stderr : stdout;

    std::fprintf(stream, "OF: %s: ", levelNames.at(static_cast<std::size_t>(level)));
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stream, format, arguments);
    va_end(arguments);
    std::fputc('\n', stream);
    // Keeps a line from waiting in stdout's buffer.
    std::fflush(stream);
}
