// The program's entry when it is built for the browser, where one build
// serves two places.
//
// Under node it is the command-line program itself (app/main.cpp, built in
// as sweetCommandLine), with the host's files reachable through the page's
// start-up code: a headless run answers as the desktop's does.
//
// In a page, the browser's animation frame ticks the loop, one display frame
// per call; the page passes its settings as arguments (--scene, --seed,
// --script, --ads, --save-dir) and reaches the game through the functions
// exported below. Progress lives in a folder that the page keeps in the
// browser's lasting storage; after each save the page is asked to copy it.
#include <emscripten.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/loop.h"
#include "app/web_backend.h"
#include "art/catalogue.h"
#include "game/dump.h"
#include "session/session.h"

int sweetCommandLine(int argc, char** argv);

namespace {

struct PageOptions {
  std::string scene = "splash_screen";
  std::optional<std::uint64_t> seed;
  std::string script;
  std::string ads;
  std::string saveDir = "/save";
};

// Everything a page's run needs, for as long as the page lives: the
// browser calls back into it long after main() has returned.
struct PageRun {
  art::Catalogue catalogue;
  std::unique_ptr<app::WebBackend> backend;
  std::unique_ptr<rt::AdService> ads;
  std::unique_ptr<session::Session> session;
  std::ifstream script;
  std::unique_ptr<app::Loop> loop;
};

PageRun* page = nullptr;

// Tells the page something went wrong, where the player can see it.
void showProblem(const std::string& text) {
  std::cerr << "sweet-rings: " << text << '\n';
  EM_ASM(
      {
        if (Module.sweetProblem) Module.sweetProblem(UTF8ToString($0));
      },
      text.c_str());
}

void tick(void*) {
  if (page->loop->tick()) return;
  emscripten_cancel_main_loop();
  if (!page->session->error().empty()) showProblem(page->session->error());
}

int startPage(int argc, char** argv) {
  PageOptions o;
  CLI::App cli{"Sweet Rings in a page"};
  cli.add_option("--scene", o.scene);
  cli.add_option("--seed", o.seed);
  cli.add_option("--script", o.script);
  cli.add_option("--ads", o.ads)->check(CLI::IsMember({"none", "simulated"}));
  cli.add_option("--save-dir", o.saveDir);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    showProblem(std::string("the page's settings are wrong: ") + e.what());
    return 2;
  }

  page = new PageRun;  // lives as long as the page
  page->backend = app::makeWebBackend(SWEET_DEFAULT_ASSET_DIR);
  if (!page->backend) {
    showProblem("this browser cannot draw the game (no WebGL)");
    return 1;
  }
  if (!o.script.empty()) {
    page->script.open(o.script);
    if (!page->script) {
      showProblem("cannot read the script '" + o.script + "'");
      return 2;
    }
  }
  const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();
  page->ads = session::makeAdService(o.ads, !o.script.empty(), page->catalogue, o.saveDir);
  page->session =
      std::make_unique<session::Session>(page->catalogue, page->backend->audio(), *page->ads, seed);
  session::Session& game = *page->session;
  if (!game.world().hasScene(o.scene)) {
    showProblem("unknown scene '" + o.scene + "'");
    return 2;
  }
  game.game().progressCommitted = [] {
    EM_ASM({
      if (Module.sweetPersist) Module.sweetPersist();
    });
  };
  game.startApp(o.saveDir);
  game.enter(o.scene);
  if (page->script.is_open()) game.readScript(page->script, false);

  // The page plays on after a script has run out, as a player would.
  app::LoopOptions options;
  options.interactive = true;
  options.scripted = page->script.is_open();
  page->loop = std::make_unique<app::Loop>(game, *page->backend, options);
  EM_ASM({
    if (Module.sweetStarted) Module.sweetStarted();
  });
  emscripten_set_main_loop_arg(tick, nullptr, 0, false);
  return 0;
}

}  // namespace

extern "C" {

// The page was hidden (1: shown again).
EMSCRIPTEN_KEEPALIVE void sweet_page_visible(int visible) {
  if (page && page->backend) page->backend->pageVisible(visible != 0);
}

// The page's back button: the back key. 1 when this scene has a use for it
// (a level, the map, an ad card), so the page stays; 0 on the splash screen
// and the main menu, where the browser's back may leave the page.
EMSCRIPTEN_KEEPALIVE int sweet_back() {
  if (!page || !page->session) return 0;
  page->backend->backKey();
  const int level = page->session->game().g.level;
  return level != 0 && level != -2 ? 1 : page->session->held() ? 1 : 0;
}

// The scene now, for the page's tests and benchmark: cheaper than a dump.
EMSCRIPTEN_KEEPALIVE const char* sweet_scene() {
  if (!page || !page->session) return "";
  return page->session->world().scene().c_str();
}

// The frame as the headless runner dumps it, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* sweet_dump() {
  static std::string text;
  if (!page || !page->session) return "null";
  session::Session& s = *page->session;
  text = game::dumpFrame(s.game(), s.frames(), s.sounds().startedThisFrame(), s.world().message())
             .dump();
  return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  if (EM_ASM_INT({ return Module.sweetOnNode ? 1 : 0; })) return sweetCommandLine(argc, argv);
  return startPage(argc, argv);
}
