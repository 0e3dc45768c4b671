// The two ways to run: a window with sound, or headless.
#pragma once

#include <memory>
#include <string>

#include "runner.h"
#include "runtime/platform.h"

namespace app {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual rt::Audio& audio() = 0;
  virtual Frontend& frontend() = 0;
};

std::unique_ptr<Platform> makePlatform(bool headless, const std::string& assetDir);

}  // namespace app
