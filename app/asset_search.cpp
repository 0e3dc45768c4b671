#include "app/asset_search.h"

#include <cstdlib>
#include <utility>

#include "runtime/sdl/asset_folder.h"

namespace app {

std::vector<std::string> assetFolderCandidates(const std::string& given) {
  // A folder someone named is the only one: finding other files instead
  // would hide their mistake.
  if (!given.empty()) return {given};
  if (const char* env = std::getenv("SWEET_RINGS_ASSETS"); env && *env) return {env};
  std::vector<std::string> folders;
#ifdef __ANDROID__
  folders.push_back("");  // the root of the APK's assets
#endif
  for (std::string& dir : rt::sdl::foldersNextToProgram("sweet-rings"))
    folders.push_back(std::move(dir));
#ifdef SWEET_BUILD_ASSET_DIR
  folders.push_back(SWEET_BUILD_ASSET_DIR);
#endif
  return folders;
}

}  // namespace app
