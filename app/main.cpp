// sweet-rings: the game, and the headless runner for tests, tools and bots.
// SDL_main.h lets a phone's SDL start-up find the entry: there `main` is the
// SDL_main that SDL's own activity or app delegate calls.
#include <SDL_hints.h>
#include <SDL_main.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/asset_search.h"
#include "app/backend.h"
#include "app/command_line.h"
#include "app/loop.h"
#include "art/asset_files.h"
#include "art/catalogue.h"
#include "runtime/file_layer.h"
#include "runtime/log.h"
#include "runtime/numbers.h"
#include "runtime/script.h"
#include "runtime/sdl/asset_folder.h"
#include "runtime/sdl/sdl_log.h"
#include "session/record_header.h"
#include "session/session.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kOutputLost = 1;  // as the loop's own code for a dump or screenshot lost

// After the last frame of a window run nothing is left to keep: progress is
// written (and synced) when it advances, the record is flushed here. SDL's
// teardown would still keep the process waiting, most of it for the audio
// thread to finish its buffer (some 50 ms, longer than three frames), so the
// window run leaves at once and the system frees the rest.
// Unused where the run tears down in full: phones, sanitized builds.
[[noreturn, maybe_unused]] void quitAtOnce(int code) {
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

// Every file the asset folder must hold. A folder made for downloading
// keeps its sounds as Ogg Vorbis, which the sound loader prefers.
std::vector<std::string> neededAssets(const art::Catalogue& catalogue) {
  std::vector<std::string> files = art::assetFiles(catalogue);
#ifdef SWEET_OGG_SOUNDS
  for (std::string& f : files)
    if (f.starts_with("sounds/") && f.ends_with(".wav")) f.replace(f.size() - 4, 4, ".ogg");
#endif
  return files;
}

// A record that could not be written in full is said, and no part of it
// is left behind as if it were whole (a device, /dev/full say, stays).
bool finishRecord(std::ofstream& record, const std::string& path) {
  record.flush();
  if (record) return true;
  const int error = errno;
  record.close();
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
  rt::logError("sweet-rings: cannot write the record " + app::quotedValue(path) + ": " +
               rt::describeError(error));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  rt::sdl::installSdlLog();
  // A phone holds the game upright, and its back key goes to the game (the
  // pause menu, the map's way home) instead of closing the app.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const art::Catalogue catalogue;
  app::Options o;
  if (const std::optional<int> code = app::parseCommandLine(argc, argv, o, session::isScene))
    return *code;

  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (o.script == "-") {
    script = &std::cin;
  } else if (o.script) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*o.script, ec))
      return app::fail("cannot read the script " + app::quotedValue(*o.script));
    scriptFile.open(*o.script);
    if (!scriptFile) return app::fail("cannot read the script " + app::quotedValue(*o.script));
    script = &scriptFile;
  }
  std::ofstream recordFile;
  if (!o.record.empty()) {
    recordFile.open(o.record);
    if (!recordFile) return app::fail("cannot write the record " + app::quotedValue(o.record));
  }

  const char* debugEnv = std::getenv("SWEET_DEBUG");
  rt::showDebugMessages(o.debug || (debugEnv && std::string(debugEnv) == "1"));

  const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();
  // Before any window: without its files the game would only show a blank
  // screen, one complaint per picture.
  const rt::sdl::AssetFolderSearch assets = rt::sdl::findAssetFolder(
      app::assetFolderCandidates(o.assets.value_or("")), neededAssets(catalogue));
  if (!assets.found) {
    const char* hint = o.assets ? "" : " (name the folder with --assets DIR)";
    return app::fail(rt::sdl::describeMissingAssets(assets) + hint, kCannotStart);
  }
  const std::unique_ptr<app::Backend> backend =
      o.headless ? app::makeHeadlessBackend(assets.dir)
                 : app::makeWindowBackend(assets.dir, o.window.empty() ? 0 : o.window[0],
                                          o.window.empty() ? 0 : o.window[1]);
  if (!backend) return app::fail("cannot open a window (try --headless)", kCannotStart);
  const std::filesystem::path saveDir =
      o.saveDir.empty() ? app::defaultSaveDir() : std::filesystem::path(o.saveDir);
  const std::unique_ptr<rt::AdService> ads =
      session::makeAdService(o.ads, o.headless || script, catalogue, saveDir);
  session::Session game(catalogue, backend->audio(), *ads, seed);
  game.startApp(saveDir);
  game.enter(o.scene);
  if (script) game.readScript(*script, script == &std::cin);
  if (recordFile) {
    recordFile << session::recordHeader(seed, o.scene) << '\n';
    game.recordTo(recordFile);
  }

  app::LoopOptions run;
  run.frames = o.frames;
  run.interactive = !o.headless && o.frames == 0;
  run.scripted = script != nullptr;
  app::Loop loop(game, *backend, run);
#ifdef __EMSCRIPTEN__
  // Under node the host's files are under /host (web/pre.js maps the
  // command line's paths): a screenshot's absolute path is the host's too,
  // as on the desktop.
  game.outputs.screenshot = [shot = game.outputs.screenshot](const rt::DrawList& frame,
                                                             const std::string& path) {
    return shot(frame, path.starts_with("/") ? "/host" + path : path);
  };
#endif
  int code = loop.run();
  if (recordFile.is_open() && !finishRecord(recordFile, o.record) && code == 0) code = kOutputLost;
#if !defined(__ANDROID__) && !defined(__IPHONEOS__) && !defined(__SANITIZE_ADDRESS__)
  // A phone's app returns from its main and lets SDL finish the activity; a
  // sanitized build tears down in full, so its leak check runs.
  if (!o.headless) quitAtOnce(code);
#endif
  return code;
}
