#include "runtime/sdl/log_once.h"

#include <cstdio>

namespace rt::sdl {

void logError(const std::string& message) {
  std::fprintf(stderr, "sweet-rings: %s\n", message.c_str());
}

bool OnceLog::warn(const std::string& subject, const std::string& message) {
  if (!seen_.insert(subject).second) return false;
  logError(message);
  return true;
}

}  // namespace rt::sdl
