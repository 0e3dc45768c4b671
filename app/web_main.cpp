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
// exported below. main() makes the canvas's drawing and the sound while the
// data file may still be downloading; the game begins when the page says
// the files are in place (sweet_begin). Progress lives in a folder that the
// page keeps in the browser's lasting storage; after each save the page is
// asked to copy it.
#include <SDL_stdinc.h>
#include <emscripten.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/loop.h"
#include "app/web_backend.h"
#include "art/catalogue.h"
#include "game/dump.h"
#include "runtime/headless/headless_audio.h"
#include "runtime/log.h"
#include "runtime/sdl/sdl_log.h"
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

// What the scenes still to come show and play in their first frames, read
// while the page shows another: else each first frame would decode its
// pictures and music all at once, a stall that holds the scene back. A
// scene's frame is found by playing it once in a session of its own,
// without sound or ads.
class ReadAhead {
 public:
  ReadAhead(const art::Catalogue& catalogue, const std::vector<std::string>& scenes) {
    std::vector<std::string> heard;
    for (const std::string& scene : scenes) {
      Listener silent;
      const std::unique_ptr<rt::AdService> ads =
          session::makeAdService("none", false, catalogue, "");
      session::Session trial(catalogue, silent, *ads, 1);
      trial.startApp("/nowhere");  // reads no progress, writes none
      trial.enter(scene);
      trial.step({}, true);
      pieces_.push_back({trial.drawn(), ""});
      // The scene's own start plays some before its first frame.
      for (const std::string& sound : silent.heard) {
        if (std::find(heard.begin(), heard.end(), sound) != heard.end()) continue;
        heard.push_back(sound);
        pieces_.push_back({{}, sound});
      }
    }
  }

  // One piece of the reading, small enough for a frame with time to spare:
  // a scene's pictures or one sound. A piece whose files are still on
  // their way waits behind the others. False once all is read.
  bool next(app::WebBackend& backend, const rt::DrawList& shown) {
    for (std::size_t tries = pieces_.size(); tries > 0; --tries) {
      Piece p = std::move(pieces_.front());
      pieces_.pop_front();
      const bool sound = !p.sound.empty();
      if (sound ? !backend.soundArrived(p.sound) : !backend.arrived(p.frame)) {
        pieces_.push_back(std::move(p));
        continue;
      }
      if (sound)
        backend.readSound(p.sound);
      else
        backend.readPictures(p.frame, shown);
      break;
    }
    return !pieces_.empty();
  }

 private:
  // Silent, and keeps the name of every sound started.
  class Listener : public rt::HeadlessAudio {
   public:
    void play(const std::string& name, int priority, bool loop) override {
      heard.push_back(name);
      rt::HeadlessAudio::play(name, priority, loop);
    }
    std::vector<std::string> heard;
  };

  struct Piece {
    rt::DrawList frame;  // a scene's first frame, or
    std::string sound;   // a sound it plays
  };
  std::deque<Piece> pieces_;
};

// The first display frames are the browser's busiest (the canvas's first
// picture); reading ahead waits for the ones after.
constexpr int kBusyFirstTicks = 3;

// Everything a page's run needs, for as long as the page lives: the
// browser calls back into it long after main() has returned.
struct PageRun {
  PageOptions options;
  art::Catalogue catalogue;
  std::unique_ptr<app::WebBackend> backend;
  std::unique_ptr<rt::AdService> ads;
  std::unique_ptr<session::Session> session;
  std::ifstream script;
  std::unique_ptr<app::Loop> loop;
  // The scenes a player meets first after the splash screen, read once the
  // first busy display frames are past; then done.
  std::unique_ptr<ReadAhead> ahead;
  bool readAhead = false;
  int ticks = 0;
};

PageRun* page = nullptr;

// Tells the page something went wrong, where the player can see it.
void showProblem(const std::string& text) {
  rt::logError("sweet-rings: " + text);
  EM_ASM(
      {
        if (Module.sweetProblem) Module.sweetProblem(UTF8ToString($0));
      },
      text.c_str());
}

void tick(void*) {
  if (!page->loop) return;  // the data file is still on its way
  if (page->loop->tick()) {
    if (page->readAhead || ++page->ticks <= kBusyFirstTicks) return;
    // Reading ahead draws the picture shown over what it read: not while
    // the scene waits for its own.
    if (page->backend->waiting()) return;
    // The main menu follows the splash screen and every trip home; the map
    // follows it, and the first level (every level plays the same music).
    // Finding what they show is a display frame's work of its own.
    if (!page->ahead) {
      page->ahead = std::make_unique<ReadAhead>(
          page->catalogue, std::vector<std::string>{"main_menu", "map_menu", "level11"});
      return;
    }
    if (!page->ahead->next(*page->backend, page->session->drawn())) {
      page->ahead.reset();
      page->readAhead = true;
    }
    return;
  }
  emscripten_cancel_main_loop();
  if (!page->session->error().empty()) showProblem(page->session->error());
}

// The page's first half, as soon as the game's code runs: the settings,
// the canvas and the sound, while the data file may still be downloading.
int startPage(int argc, char** argv) {
  // The game's lines and SDL's reach the browser's console, as the desktop's
  // reach stderr.
  rt::sdl::installSdlLog();
  page = new PageRun;  // lives as long as the page
  PageOptions& o = page->options;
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
  page->backend = app::makeWebBackend(SWEET_PAGE_ASSET_DIR);
  if (!page->backend) {
    showProblem("this browser cannot draw the game (no WebGL)");
    return 1;
  }
  // Ticks from now on, and plays once the game has its files.
  emscripten_set_main_loop_arg(tick, nullptr, 0, false);
  return 0;
}

// The second half, once the data file's pictures and sounds are in place:
// the game itself. False when it cannot start.
bool beginGame() {
  const PageOptions& o = page->options;
  if (!o.script.empty()) {
    page->script.open(o.script);
    if (!page->script) {
      showProblem("cannot read the script '" + o.script + "'");
      return false;
    }
  }
  const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();
  page->ads = session::makeAdService(o.ads, !o.script.empty(), page->catalogue, o.saveDir);
  page->session =
      std::make_unique<session::Session>(page->catalogue, page->backend->audio(), *page->ads, seed);
  session::Session& game = *page->session;
  if (!game.world().hasScene(o.scene)) {
    showProblem("unknown scene '" + o.scene + "'");
    return false;
  }
  // The browser keeps its files in memory until they are copied to its
  // storage: after each save.
  game.startApp(o.saveDir, [] {
    EM_ASM({
      if (Module.sweetPersist) Module.sweetPersist();
    });
  });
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
  return true;
}

}  // namespace

extern "C" {

// Room for a sound's samples that the page decoded; handed over below.
EMSCRIPTEN_KEEPALIVE void* sweet_sound_buffer(int bytes) {
  return bytes > 0 ? SDL_malloc(static_cast<std::size_t>(bytes)) : nullptr;
}

// A sound the page decoded, as samples in the sound device's format.
EMSCRIPTEN_KEEPALIVE void sweet_sound_decoded(const char* name, std::uint8_t* samples, int bytes) {
  if (page && page->backend && bytes > 0)
    page->backend->adoptSound(name, samples, static_cast<std::uint32_t>(bytes));
  else
    SDL_free(samples);
}

// Files the page is still downloading, and files that came (paths, one a
// line).
EMSCRIPTEN_KEEPALIVE void sweet_files_coming(const char* paths) {
  if (page && page->backend) page->backend->filesComing(paths);
}
EMSCRIPTEN_KEEPALIVE void sweet_files_arrived(const char* paths) {
  if (page && page->backend) page->backend->filesArrived(paths);
}

// The first data file is unpacked: the game starts. 1 when it did.
EMSCRIPTEN_KEEPALIVE int sweet_begin() { return page && page->backend && beginGame() ? 1 : 0; }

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
  const game::Level level = page->session->game().g.level;
  const bool frontScreen = level == game::Level::kSplash || level == game::Level::kMainMenu;
  return !frontScreen || page->session->held() ? 1 : 0;
}

// What the screen's notch, rounded corners and home bar take of the page,
// in CSS pixels, each time it changes.
EMSCRIPTEN_KEEPALIVE void sweet_safe_area(double top, double right, double bottom, double left) {
  if (page && page->backend) page->backend->safeArea({top, right, bottom, left});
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
