/*
 * The name, size and image-set lists are built once, on first use, and handed out by reference,
 * while assetFiles joins them with the catalogue's entries and the fonts into a new vector of
 * relative paths. Which sets it takes by default is settled at compile time by imageSets.
 */
#include "art/asset_files.h"

#include <algorithm>

namespace art {

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> kSounds = {
      "snd_startMenuBackgroundMusicLoop",
      "snd_gamePlayBackgroundMusic",
      "snd_levelButtonPressed",
      "snd_inGameMenuButtons",
      "snd_touchClick",
      "snd_wrongPart",
      "snd_successfulCircle",
      "snd_bonusSound",
      "snd_extraLife",
      "snd_hand",
      "snd_iceBegin",
      "snd_iceEnd",
      "snd_nextLevel",
      "snd_gameOver",
  };
  return kSounds;
}

const std::vector<int>& iconSizes() {
  static const std::vector<int> kSizes = {16, 22, 24, 32, 48, 64, 72, 96, 128, 144, 192, 256, 512};
  return kSizes;
}

std::string iconFile(int size) { return "icons/sweet-rings-" + std::to_string(size) + ".png"; }

const std::vector<rt::ImageSet>& windowImageSets() {
  static const std::vector<rt::ImageSet> kSets = {{"images", 2}, {"images-1x", 1}};
  return kSets;
}

const std::vector<rt::ImageSet>& pageImageSets() {
  static const std::vector<rt::ImageSet> kSets = {{"images", 1}};
  return kSets;
}

const std::vector<rt::ImageSet>& imageSets() {
#ifdef __EMSCRIPTEN__
  return pageImageSets();
#else
  return windowImageSets();
#endif
}

std::vector<std::string> assetFiles(const Catalogue& catalogue,
                                    const std::vector<rt::ImageSet>& sets) {
  std::vector<std::string> files;
  // Each set repeats every entry: with the window's two sets, "star" gives images/star.png and
  // images-1x/star.png.
  for (const rt::ImageSet& set : sets)
    for (const Entry& e : catalogue.entries())
      files.push_back(set.folder + "/" + e.info.name + ".png");
  for (const std::string& s : soundNames()) files.push_back("sounds/" + s + ".wav");
  // Several fonts share one TrueType file at different sizes, so a path already listed is skipped.
  for (const FontInfo& f : fonts())
    if (std::find(files.begin(), files.end(), f.file) == files.end()) files.push_back(f.file);
  // Only the window's size is listed, icons/sweet-rings-128.png; the other icon sizes are left
  // out.
  files.push_back(iconFile(kWindowIconSize));
  return files;
}

}  // namespace art
