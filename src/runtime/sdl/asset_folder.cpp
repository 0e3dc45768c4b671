/*
 * Finds the folder that holds the game's files and words the message for when none is complete.
 * findAssetFolder tries the candidates in order through missingAssets and keeps the one that lacks
 * the fewest files. Its result feeds describeMissingAssets, which tells absent files from
 * unreadable ones. An empty folder name stands for the app's own package.
 */
#include "runtime/sdl/asset_folder.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "runtime/sdl/assets.h"

namespace rt::sdl {

namespace {

// Opening through SDL also reaches files packed inside an Android app, which the standard file
// system calls cannot see.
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

// "a, b and 3 more": the first `shown` of `files`.
std::string firstOf(const std::vector<std::string>& files, std::size_t shown) {
  const std::size_t named = std::min(shown, files.size());
  const std::vector<std::string> first(files.begin(),
                                       files.begin() + static_cast<std::ptrdiff_t>(named));
  const std::size_t more = files.size() - named;
  std::string text = listed(first, more > 0 ? "," : "and");
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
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

// The first complete folder ends the search, so `lookedIn` then stops at it. Otherwise the fewest
// missing files win and a tie goes to the earlier candidate: with 3, 1 and 1 missing, the second
// is chosen.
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
      best.unreadable.clear();
      return best;
    }
    // Without haveBest no folder could ever be chosen: the missing list starts empty, and no count
    // is below 0.
    if (!haveBest || missing.size() < best.missing.size()) {
      haveBest = true;
      best.dir = dir;
      best.missing = std::move(missing);
    }
  }
  // A file that is there but does not open (no read permission) is not
  // missing: the player's fix is another one.
  std::vector<std::string> absent;
  best.unreadable.clear();
  for (const std::string& f : best.missing) {
    std::error_code ec;
    // The package has no path to look under, so its files all count as absent. With `ec`, a failed
    // lookup gives false instead of throwing.
    if (!best.dir.empty() && std::filesystem::exists(assetPath(best.dir, f), ec))
      best.unreadable.push_back(f);
    else
      absent.push_back(f);
  }
  best.missing = std::move(absent);
  return best;
}

// For a search that found nothing. No candidates must be tested first, as both file lists are
// empty then too.
std::string describeMissingAssets(const AssetFolderSearch& search, std::size_t shown) {
  if (search.lookedIn.empty()) return "no folder to look for the game's files in";
  if (search.missing.empty())
    return "the game's files in " + display(search.dir) +
           " cannot be read: " + firstOf(search.unreadable, shown);
  std::string text = "the game's files are missing from " + display(search.dir);
  std::vector<std::string> others;
  for (const std::string& d : search.lookedIn)
    if (d != search.dir) others.push_back(display(d));
  if (!others.empty()) text += " (looked in " + listed(others, "and") + " too)";
  text += ": " + firstOf(search.missing, shown);
  if (!search.unreadable.empty())
    text += "; " + firstOf(search.unreadable, shown) + " cannot be read";
  return text;
}

std::vector<std::string> foldersNextToProgram(const std::string& installedName) {
  char* base = SDL_GetBasePath();  // ends with a separator
  // Without a base path the list is empty.
  if (!base) return {};
  const std::string dir(base);
  SDL_free(base);
  // Written out plainly, as the folder's name appears in messages.
  const auto plain = [](const std::string& p) {
    // Works on the text alone, so the folder need not exist: "/opt/bin/../share/x" becomes
    // "/opt/share/x".
    return std::filesystem::path(p).lexically_normal().string();
  };
  return {plain(dir + "assets"), plain(dir + "../share/" + installedName)};
}

}  // namespace rt::sdl
