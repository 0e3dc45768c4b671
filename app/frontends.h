// The two ways to run: a window with sound, or headless.
#pragma once

#include <filesystem>
#include <functional>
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
  // Called when the app goes to the background (false) and comes back.
  virtual void onFocusChange(std::function<void(bool)> /*handler*/) {}
};

std::unique_ptr<Platform> makePlatform(bool headless, const std::string& assetDir);

// The app's own storage folder, where progress is kept.
std::filesystem::path defaultSaveDir();

}  // namespace app
