// Where the program's messages go: one line at a time, to standard error
// unless a platform installs a sink of its own (a phone's system log, say).
// The runtime and the game write through here, never to a stream directly.
#pragma once

#include <functional>
#include <string_view>

namespace rt {

enum class LogLevel { kInfo, kError };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Writes one line, without its newline.
void log(LogLevel level, std::string_view line);
inline void logError(std::string_view line) { log(LogLevel::kError, line); }

// An empty sink puts back the default: each line on stderr.
void setLogSink(LogSink sink);

// Debug messages (the ad controller's) are written only once switched on;
// the program does so for --debug or SWEET_DEBUG=1.
void showDebugMessages(bool on);
void logDebug(std::string_view line);

}  // namespace rt
