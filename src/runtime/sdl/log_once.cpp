/*
 * Puts the program's name before error lines and drops repeats by remembering subjects, not
 * message texts.
 */
#include "runtime/sdl/log_once.h"

#include "runtime/log.h"

namespace rt::sdl {

void logError(const std::string& message) { rt::logError("sweet-rings: " + message); }

bool OnceLog::warn(const std::string& subject, const std::string& message) {
  if (!seen_.insert(subject).second) return false;
  logError(message);
  return true;
}

}  // namespace rt::sdl
