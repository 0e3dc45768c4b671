// Finding the folder of the game's files before anything is shown: the
// first place that holds every file the game needs wins, and when none
// does, the answer says where it looked and what was missing, so the
// program can stop with one clear message instead of a blank game.
// Files are tried with SDL's file functions, so a folder inside a phone
// app's package counts like one on disk. No SDL in this header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rt::sdl {

struct AssetFolderSearch {
  bool found = false;
  std::string dir;                      // the folder to use, or the one that came closest
  std::vector<std::string> missing;     // its missing files, in the order asked
  std::vector<std::string> unreadable;  // of those, the ones there that cannot be read
  std::vector<std::string> lookedIn;
};

// The files (relative paths) that cannot be opened in `dir`, in order.
std::vector<std::string> missingAssets(const std::string& dir,
                                       const std::vector<std::string>& files);

// Tries `candidates` in order. When none is complete, the one that holds
// the most files is named (a partly copied folder is the likely mistake);
// when none holds any, the first.
AssetFolderSearch findAssetFolder(const std::vector<std::string>& candidates,
                                  const std::vector<std::string>& files);

// The one message for a search that found nothing: the folder (or the
// folders) looked in and the first `shown` missing files; files that are
// there but cannot be read are said to be so.
std::string describeMissingAssets(const AssetFolderSearch& search, std::size_t shown = 3);

// The folders next to the program: SDL's base path's "assets" folder (a
// portable copy, an app bundle's resources) and its ../share/sweet-rings
// (an installed program). Empty when SDL cannot tell where the program is.
std::vector<std::string> foldersNextToProgram(const std::string& installedName);

}  // namespace rt::sdl
