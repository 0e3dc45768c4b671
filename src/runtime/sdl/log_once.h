// Platform failures are reported once per subject, through rt::log: a missing
// picture drawn every frame must not flood the log, and the game goes on.
#pragma once

#include <string>
#include <unordered_set>

namespace rt::sdl {

// Always printed.
void logError(const std::string& message);

class OnceLog {
 public:
  // Prints the message the first time `subject` is seen; returns whether it did.
  bool warn(const std::string& subject, const std::string& message);

 private:
  std::unordered_set<std::string> seen_;
};

}  // namespace rt::sdl
