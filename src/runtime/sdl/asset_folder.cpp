#include "runtime/sdl/asset_folder.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "runtime/sdl/assets.h"

namespace rt::sdl {

namespace {

bool opens(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

// "a, b and c"; with "," as the last joint, "a, b, c" (more follows).
std::string listed(const std::vector<std::string>& items, const std::string& last) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 < items.size() || last == "," ? ", " : " " + last + " ";
    out += items[i];
  }
  return out;
}

std::string display(const std::string& dir) { return dir.empty() ? "the app's package" : dir; }

}  // namespace

std::vector<std::string> missingAssets(const std::string& dir,
                                       const std::vector<std::string>& files) {
  std::vector<std::string> missing;
  for (const std::string& f : files)
    if (!opens(assetPath(dir, f))) missing.push_back(f);
  return missing;
}

AssetFolderSearch findAssetFolder(const std::vector<std::string>& candidates,
                                  const std::vector<std::string>& files) {
  AssetFolderSearch best;
  bool haveBest = false;
  for (const std::string& dir : candidates) {
    best.lookedIn.push_back(dir);
    std::vector<std::string> missing = missingAssets(dir, files);
    if (missing.empty()) {
      best.found = true;
      best.dir = dir;
      best.missing.clear();
      return best;
    }
    if (!haveBest || missing.size() < best.missing.size()) {
      haveBest = true;
      best.dir = dir;
      best.missing = std::move(missing);
    }
  }
  return best;
}

std::string describeMissingAssets(const AssetFolderSearch& search, std::size_t shown) {
  if (search.lookedIn.empty()) return "no folder to look for the game's files in";
  std::string text = "the game's files are missing from " + display(search.dir);
  std::vector<std::string> others;
  for (const std::string& d : search.lookedIn)
    if (d != search.dir) others.push_back(display(d));
  if (!others.empty()) text += " (looked in " + listed(others, "and") + " too)";
  const std::size_t named = std::min(shown, search.missing.size());
  const std::vector<std::string> first(search.missing.begin(),
                                       search.missing.begin() + static_cast<std::ptrdiff_t>(named));
  const std::size_t more = search.missing.size() - named;
  text += ": " + listed(first, more > 0 ? "," : "and");
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

std::vector<std::string> foldersNextToProgram(const std::string& installedName) {
  char* base = SDL_GetBasePath();  // ends with a separator
  if (!base) return {};
  const std::string dir(base);
  SDL_free(base);
  // Written out plainly, as the folder's name appears in messages.
  const auto plain = [](const std::string& p) {
    return std::filesystem::path(p).lexically_normal().string();
  };
  return {plain(dir + "assets"), plain(dir + "../share/" + installedName)};
}

}  // namespace rt::sdl
