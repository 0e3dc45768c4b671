// The browser's backend: the page's canvas and the Web Audio through SDL,
// logic frames at the fixed 60 a second counted from the browser's
// animation frames, and what the page tells of itself: hidden or shown
// again, its back button. Built only for the browser.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/backend.h"

namespace app {

class WebBackend : public Backend {
 public:
  virtual ~WebBackend() = default;
  // The page was hidden (tab switched, screen locked, app switched) or shown
  // again: the app going to the background and coming back.
  virtual void pageVisible(bool visible) = 0;
  // The page's back button or Escape: the phone's back key, in the next frame.
  virtual void backKey() = 0;
};

// nullptr when the canvas cannot be drawn on.
std::unique_ptr<WebBackend> makeWebBackend(const std::string& assetDir);

}  // namespace app
