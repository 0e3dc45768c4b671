/*
 * Sends each line to one program-wide sink, at first the stderr writer; debug lines pass a switch,
 * then go out as info.
 */
#include "runtime/log.h"

#include <cstdio>
#include <utility>

namespace rt {

namespace {

void toStderr(LogLevel /*level*/, std::string_view line) {
  // The length is passed along because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink& sink() {
  static LogSink installed = toStderr;
  return installed;
}

bool& debugShown() {
  static bool shown = false;
  return shown;
}

}  // namespace

void log(LogLevel level, std::string_view line) { sink()(level, line); }

void setLogSink(LogSink s) { sink() = s ? std::move(s) : LogSink(toStderr); }

void showDebugMessages(bool on) { debugShown() = on; }

void logDebug(std::string_view line) {
  if (debugShown()) log(LogLevel::kInfo, line);
}

}  // namespace rt
