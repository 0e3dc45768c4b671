// The page downloads the game's files in packs, in the order a player needs
// them, while the game already runs: what is still on its way, and a sound
// device that waits for the sounds still to come instead of losing them.
// Built only for the browser.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "runtime/draw_list.h"
#include "runtime/platform.h"

namespace app {

// Files by their path in the game's file system, as the renderer and the
// sound device open them.
class ComingFiles {
 public:
  explicit ComingFiles(std::string assetDir) : assetDir_(std::move(assetDir)) {}
  // `paths`: one a line.
  void coming(const std::string& paths);
  void arrived(const std::string& paths);
  bool any() const { return !paths_.empty(); }
  // A picture the frame draws is still on its way.
  bool waitsFor(const rt::DrawList& frame) const;
  bool soundComing(const std::string& name) const;
  std::string soundPath(const std::string& name) const;

 private:
  std::string assetDir_;
  std::unordered_set<std::string> paths_;
};

// Plays what has come; a looping sound (music) asked for before its file
// came starts when it comes, unless it was stopped meanwhile. Short sounds
// asked for too early are not heard: they belong to their moment.
class ComingSounds : public rt::Audio {
 public:
  ComingSounds(rt::Audio& device, const ComingFiles& files) : device_(device), files_(files) {}
  // Some files came: the music waiting for its file starts.
  void arrived();

  void play(const std::string& name, int priority, bool loop) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool present(const std::string& name) const override;
  std::vector<std::string> playing() const override { return device_.playing(); }
  void beginFrame() override { device_.beginFrame(); }

 private:
  struct Wanted {
    std::string name;
    int priority = 0;
  };
  void startWanted();

  rt::Audio& device_;
  const ComingFiles& files_;
  std::optional<Wanted> wanted_;
  bool paused_ = false;
};

}  // namespace app
