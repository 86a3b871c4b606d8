// The console logger.
#pragma once

enum class ofLogLevel { verbose, notice, warning, error, fatalError, silent };

// Prints one printf-style line, unless the level is below warning.
[[gnu::format(printf, 2, 3)]] void ofLog(ofLogLevel level, const char* format, ...);
