// The browser's backend: the page's canvas and the Web Audio through SDL,
// logic frames at the fixed 60 a second counted from the browser's
// animation frames, and what the page tells of itself: hidden or shown
// again, its back button. Built only for the browser.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/backend.h"
#include "runtime/viewport.h"

namespace app {

class WebBackend : public Backend {
 public:
  virtual ~WebBackend() = default;
  // The page was hidden (tab switched, screen locked, app switched) or shown
  // again: the app going to the background and coming back.
  virtual void pageVisible(bool visible) = 0;
  // The page's back button or Escape: the phone's back key, in the next frame.
  virtual void backKey() = 0;
  // What the screen's notch, rounded corners and home bar take of the page,
  // in CSS pixels: the canvas keeps clear of it.
  virtual void safeArea(const rt::Insets& cssPixels) = 0;
  // Reads the pictures and text of `ahead`, a frame of a scene still to
  // come, and draws `shown` over it, so nothing changes on the screen.
  virtual void readPictures(const rt::DrawList& ahead, const rt::DrawList& shown) = 0;
  // Decodes a sound before its first play: the browser does, off the
  // game's thread, where it can (the samples come back through
  // adoptSound), else the game's own decoder at once.
  virtual void readSound(const std::string& name) = 0;
  // The samples of a sound the browser decoded, from SDL_malloc.
  virtual void adoptSound(const std::string& name, std::uint8_t* samples, std::uint32_t bytes) = 0;
  // Files the page is still downloading, and those that came since (paths
  // as the game opens them, one a line). A scene whose pictures have not
  // come waits, its last picture on the screen and the page's loading mark
  // over it; its music starts when it comes.
  virtual void filesComing(const std::string& paths) = 0;
  virtual void filesArrived(const std::string& paths) = 0;
  // All that `frame` draws, or the sound, is in place.
  virtual bool arrived(const rt::DrawList& frame) const = 0;
  virtual bool soundArrived(const std::string& name) const = 0;
  // The scene waits for its pictures: nothing is drawn meanwhile.
  virtual bool waiting() const = 0;
};

// nullptr when the canvas cannot be drawn on.
std::unique_ptr<WebBackend> makeWebBackend(const std::string& assetDir);

}  // namespace app
