// Where the game's files are looked for, in order: the folder given with
// --assets, else the one in SWEET_RINGS_ASSETS, else next to the program
// (an "assets" folder beside it, or ../share/sweet-rings where it is
// installed; inside the package on Android), and last, in a developer's
// build, the build's own asset folder.
#pragma once

#include <string>
#include <vector>

namespace app {

// `given` is the --assets value, empty when the option was not used.
std::vector<std::string> assetFolderCandidates(const std::string& given);

}  // namespace app
