// The two ways to run: a window with sound, or headless.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runner.h"
#include "runtime/ad_service.h"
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

// The ad service of a run, by the --ads option ("" when not given): "none"
// or the simulated one as named; unnamed, the service that follows the
// script's `ad` lines in a headless or scripted run (so a recorded session
// replays exactly, in a window too), else the simulated one.
std::unique_ptr<rt::AdService> makeAdService(const std::string& mode, bool scripted,
                                             const rt::ImageCatalogue& catalogue,
                                             const std::filesystem::path& saveDir);

// The app's own storage folder, where progress is kept.
std::filesystem::path defaultSaveDir();

}  // namespace app
