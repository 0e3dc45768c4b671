// sweet-rings: the game, and the headless runner for tests, tools and bots.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/backend.h"
#include "app/loop.h"
#include "art/catalogue.h"
#include "session/session.h"

namespace {

constexpr int kBadInput = 2;

struct Options {
  bool headless = false;
  std::string scene = "splash_screen";
  std::optional<std::uint64_t> seed;
  std::int64_t frames = 0;
  std::string script;
  std::string saveDir;
  std::string ads;  // none or simulated; unset: scripted when headless or scripted, else simulated
  bool debug = false;
  std::string record;
  std::string assets = SWEET_DEFAULT_ASSET_DIR;
};

int fail(const std::string& message) {
  std::cerr << "sweet-rings: " << message << '\n';
  return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"Sweet Rings: send the slices to the circles, complete the rings."};
  cli.add_flag("--headless", o.headless,
               "Run with no window and no audio device, as fast as it can");
  cli.add_option("--scene", o.scene, "Start in this scene");
  cli.add_option("--seed", o.seed, "Seed of the random source, for a repeatable run");
  cli.add_option("--frames", o.frames, "Run this many frames at least")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--script", o.script,
                 "Input and requests, one line per event (FILE, or - for stdin)");
  cli.add_option("--save-dir", o.saveDir, "Where progress is kept");
  cli.add_option("--ads", o.ads,
                 "Ad service: none (no network) or simulated; without it a headless or "
                 "scripted run follows the script's ad lines, a window shows simulated ads")
      ->check(CLI::IsMember({"none", "simulated"}));
  cli.add_flag("--debug", o.debug, "Write the ad controller's debug messages to stderr");
  cli.add_option("--record", o.record, "Record the played session as a script");
  cli.add_option("--assets", o.assets, "Folder of the generated art and sounds");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return kBadInput;
  }

  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (o.script == "-") {
    script = &std::cin;
  } else if (!o.script.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.script, ec))
      return fail("cannot read the script '" + o.script + "'");
    scriptFile.open(o.script);
    if (!scriptFile) return fail("cannot read the script '" + o.script + "'");
    script = &scriptFile;
  }
  std::ofstream recordFile;
  if (!o.record.empty()) {
    recordFile.open(o.record);
    if (!recordFile) return fail("cannot write the record '" + o.record + "'");
  }

  // The debug log reads the environment, so the flag and SWEET_DEBUG=1 are one.
  if (o.debug) setenv("SWEET_DEBUG", "1", 1);

  const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();
  const art::Catalogue catalogue;
  const std::unique_ptr<app::Backend> backend =
      o.headless ? app::makeHeadlessBackend(o.assets) : app::makeWindowBackend(o.assets);
  if (!backend) {
    std::cerr << "sweet-rings: cannot open a window (try --headless)\n";
    return 1;
  }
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
  run.frames = o.frames;
  run.interactive = !o.headless && o.frames == 0;
  run.scripted = script != nullptr;
  const int code = app::Loop(game, *backend, run).run();
  if (recordFile) recordFile.flush();
  return code;
}
