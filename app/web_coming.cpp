/*
 * Tracks the paths still to be delivered and answers from that set whether a frame's pictures or a
 * sound are ready. The sound side sits in front of the real device and holds back at most one
 * looping sound until its path leaves the set. Paths must be erased first and the sounds told
 * afterwards, because they look the name up again.
 */
#include "app/web_coming.h"

#include <sstream>

#include "art/asset_files.h"
#include "runtime/sdl/assets.h"

namespace app {

namespace {

template <typename Each>
void eachLine(const std::string& text, Each each) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) each(line);
}

}  // namespace

void ComingFiles::coming(const std::string& paths) {
  eachLine(paths, [this](const std::string& p) { paths_.insert(p); });
}

void ComingFiles::arrived(const std::string& paths) {
  eachLine(paths, [this](const std::string& p) { paths_.erase(p); });
}

bool ComingFiles::waitsFor(const rt::DrawList& frame) const {
  if (paths_.empty()) return false;
  // The page's folder holds one picture set: every picture drawn comes from it.
  const std::string& images = art::pageImageSets().front().folder;
  for (const rt::DrawCommand& c : frame.commands()) {
    if (c.type == rt::DrawCommand::Type::kText || !c.image) continue;
    // The match is by exact string, so listed paths must be spelled as assetPath builds them.
    if (paths_.contains(rt::sdl::assetPath(assetDir_, images + "/" + c.image->name + ".png")))
      return true;
  }
  return false;
}

std::string ComingFiles::soundPath(const std::string& name) const {
  return rt::sdl::assetPath(assetDir_, "sounds/" + name + ".ogg");
}

bool ComingFiles::soundComing(const std::string& name) const {
  return !paths_.empty() && paths_.contains(soundPath(name));
}

void ComingSounds::arrived() {
  // During a pause the wanted sound stays stored; resumeAll() clears the flag before calling here,
  // so it can start then.
  if (wanted_ && !paused_ && !files_.soundComing(wanted_->name)) startWanted();
}

void ComingSounds::startWanted() {
  device_.play(wanted_->name, wanted_->priority, true);
  wanted_.reset();
}

void ComingSounds::play(const std::string& name, int priority, bool loop) {
  if (!files_.soundComing(name)) {
    // Without this, a later arrived() would start the same sound again.
    if (wanted_ && wanted_->name == name) wanted_.reset();
    device_.play(name, priority, loop);
  } else if (loop) {
    // The newest request wins: if loops a and b are both asked for while coming, only b starts.
    wanted_ = Wanted{name, priority};
  }
}

void ComingSounds::stop(const std::string& name) {
  if (wanted_ && wanted_->name == name) wanted_.reset();
  device_.stop(name);
}

void ComingSounds::stopAll() {
  wanted_.reset();
  device_.stopAll();
}

void ComingSounds::pauseAll() {
  paused_ = true;
  device_.pauseAll();
}

void ComingSounds::resumeAll() {
  paused_ = false;
  device_.resumeAll();
  arrived();
}

// The music still on its way counts as playing, as it will.
bool ComingSounds::present(const std::string& name) const {
  return (wanted_ && wanted_->name == name) || device_.present(name);
}

}  // namespace app
