// sweet-rings: the game, and the headless runner for tests, tools and bots.
// SDL_main.h lets a phone's SDL start-up find the entry: there `main` is the
// SDL_main that SDL's own activity or app delegate calls.
#include <SDL_hints.h>
#include <SDL_main.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/asset_search.h"
#include "app/backend.h"
#include "app/loop.h"
#include "art/asset_files.h"
#include "art/catalogue.h"
#include "runtime/log.h"
#include "runtime/numbers.h"
#include "runtime/script.h"
#include "runtime/sdl/asset_folder.h"
#include "runtime/sdl/sdl_log.h"
#include "session/session.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kCannotStart = 1;

struct Options {
  bool headless = false;
  std::string scene = "splash_screen";
  std::optional<std::string> seed;
  std::string frames = "0";
  std::optional<std::string> script;
  std::string saveDir;
  std::string ads;  // none or simulated; unset: scripted when headless or scripted, else simulated
  bool debug = false;
  std::string record;
  std::optional<std::string> assets;
  std::vector<int> window;  // width and height in screen units; empty: what fits the desktop
};

int fail(const std::string& message, int code = kBadInput) {
  rt::logError("sweet-rings: " + message);
  return code;
}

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

// A seed is any 64-bit value, past what rt::parseWhole reads: digits only,
// all of them used. A sign, a blank or a number too large is refused
// rather than wrapped or clamped into some other run.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || at != end) return std::nullopt;
  return value;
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

std::string range(const char* option, std::uint64_t max, const std::string& given) {
  return std::string(option) + " wants a whole number from 0 to " + std::to_string(max) +
         ", not '" + given + "'";
}

}  // namespace

int main(int argc, char** argv) {
  rt::sdl::installSdlLog();
  // A phone holds the game upright, and its back key goes to the game (the
  // pause menu, the map's way home) instead of closing the app.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Options o;
  CLI::App cli{"Sweet Rings: send the slices to the circles, complete the rings."};
  cli.add_flag("--headless", o.headless,
               "Run with no window and no audio device, as fast as it can");
  cli.add_option("--scene", o.scene, "Start in this scene");
  cli.set_version_flag("--version", "sweet-rings " SWEET_VERSION, "Print the version and exit");
  cli.add_option("--seed", o.seed, "Seed of the random source, for a repeatable run (0 and up)");
  cli.add_option(
      "--frames", o.frames,
      "Run this many frames at least (at most " + std::to_string(rt::kMaxFrames) + ", a day)");
  cli.add_option("--script", o.script,
                 "Input and requests, one line per event (FILE, or - for stdin)");
  cli.add_option("--save-dir", o.saveDir, "Where progress is kept");
  cli.add_option("--ads", o.ads,
                 "Ad service: none (no network) or simulated; without it a headless or "
                 "scripted run follows the script's ad lines, a window shows simulated ads")
      ->check(CLI::IsMember({"none", "simulated"}));
  cli.add_flag("--debug", o.debug, "Write the ad controller's debug messages to stderr");
  cli.add_option("--record", o.record, "Record the played session as a script");
  cli.add_option("--assets", o.assets, "Folder of the game's pictures, sounds and font");
  cli.add_option("--window", o.window,
                 "The window's width and height in screen units (default: 450 800, or as tall "
                 "as the desktop allows)")
      ->expected(2)
      ->delimiter('x')
      ->check(CLI::Range(1, 16384));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return kBadInput;
  }

  constexpr auto kLargestSeed = std::numeric_limits<std::uint64_t>::max();
  const std::optional<std::uint64_t> givenSeed = o.seed ? parseSeed(*o.seed) : std::nullopt;
  if (o.seed && !givenSeed) return fail(range("--seed", kLargestSeed, *o.seed));
  const std::optional<std::int64_t> frames = rt::parseWhole(o.frames, rt::kMaxFrames);
  if (!frames) return fail(range("--frames", rt::kMaxFrames, o.frames));
  if (o.script && o.script->empty()) return fail("--script wants a file, or - for stdin");
  if (o.assets && o.assets->empty()) return fail("--assets wants a folder");

  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (o.script == "-") {
    script = &std::cin;
  } else if (o.script) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*o.script, ec))
      return fail("cannot read the script '" + *o.script + "'");
    scriptFile.open(*o.script);
    if (!scriptFile) return fail("cannot read the script '" + *o.script + "'");
    script = &scriptFile;
  }
  std::ofstream recordFile;
  if (!o.record.empty()) {
    recordFile.open(o.record);
    if (!recordFile) return fail("cannot write the record '" + o.record + "'");
  }

  const char* debugEnv = std::getenv("SWEET_DEBUG");
  rt::showDebugMessages(o.debug || (debugEnv && std::string(debugEnv) == "1"));

  const std::uint64_t seed = givenSeed ? *givenSeed : std::random_device{}();
  const art::Catalogue catalogue;
  // Before any window: without its files the game would only show a blank
  // screen, one complaint per picture.
  const rt::sdl::AssetFolderSearch assets = rt::sdl::findAssetFolder(
      app::assetFolderCandidates(o.assets.value_or("")), neededAssets(catalogue));
  if (!assets.found) {
    const char* hint = o.assets ? "" : " (name the folder with --assets DIR)";
    return fail(rt::sdl::describeMissingAssets(assets) + hint, kCannotStart);
  }
  const std::unique_ptr<app::Backend> backend =
      o.headless ? app::makeHeadlessBackend(assets.dir)
                 : app::makeWindowBackend(assets.dir, o.window.empty() ? 0 : o.window[0],
                                          o.window.empty() ? 0 : o.window[1]);
  if (!backend) return fail("cannot open a window (try --headless)", kCannotStart);
  const std::filesystem::path saveDir =
      o.saveDir.empty() ? app::defaultSaveDir() : std::filesystem::path(o.saveDir);
  const std::unique_ptr<rt::AdService> ads =
      session::makeAdService(o.ads, o.headless || script, catalogue, saveDir);
  session::Session game(catalogue, backend->audio(), *ads, seed);
  if (!game.world().hasScene(o.scene)) return fail("unknown scene '" + o.scene + "'");
  game.startApp(saveDir);
  game.enter(o.scene);
  if (script) game.readScript(*script, script == &std::cin);
  if (recordFile) {
    recordFile << "# sweet-rings --seed " << seed << " --scene " << o.scene << '\n';
    game.recordTo(recordFile);
  }

  app::LoopOptions run;
  run.frames = *frames;
  run.interactive = !o.headless && *frames == 0;
  run.scripted = script != nullptr;
  const int code = app::Loop(game, *backend, run).run();
  if (recordFile) recordFile.flush();
#if !defined(__ANDROID__) && !defined(__IPHONEOS__) && !defined(__SANITIZE_ADDRESS__)
  // A phone's app returns from its main and lets SDL finish the activity; a
  // sanitized build tears down in full, so its leak check runs.
  if (!o.headless) quitAtOnce(code);
#endif
  return code;
}
