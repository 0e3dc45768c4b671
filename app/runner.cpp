#include "runner.h"

#include <iostream>
#include <utility>
#include <vector>

#include "game/dump.h"
#include "game/game.h"

namespace app {

int run(game::Game& game, rt::SoundLog& sounds, Frontend& frontend, const RunOptions& options) {
  rt::World& world = game.world;
  std::optional<rt::ScriptReader> reader;
  if (options.script) reader.emplace(*options.script, options.scriptIsDriver);
  rt::DrawList drawn;
  bool scriptFinger = false;
  std::string error;

  const auto finished = [&](std::int64_t done) {
    const bool scriptDone = !reader || reader->ended();
    if (options.interactive) return false;
    if (!reader && options.frames == 0) return done >= 1;
    return scriptDone && done >= options.frames;
  };

  // What the player did waits for the next logic frame, however many
  // display frames pass before one is due.
  rt::FrameInput live;
  for (std::int64_t done = 0; !finished(done);) {
    if (!frontend.pump(live)) break;
    const int due = frontend.framesDue();
    for (int i = 0; i < due && !finished(done); ++i) {
      const std::int64_t frame = world.frameNumber() + 1;
      rt::FrameInput input = std::exchange(live, rt::FrameInput{});
      std::vector<rt::ScriptLine> requests;
      rt::ScriptLine line;
      while (reader && reader->nextFor(frame, line, error))
        if (!rt::addInput(line, input, scriptFinger)) requests.push_back(line);
      if (!error.empty()) {
        std::cerr << "sweet-rings: " << error << '\n';
        return 2;
      }
      if (options.record && !input.empty()) rt::writeInput(*options.record, frame, input);
      drawn.clear();
      world.runFrame(input, drawn);
      ++done;
      for (const rt::ScriptLine& r : requests) {
        if (r.command == rt::ScriptLine::Command::Dump) {
          std::cout << game::dumpFrame(game, sounds.startedThisFrame(), world.message()).dump()
                    << std::endl;
        } else if (r.command == rt::ScriptLine::Command::Screenshot) {
          if (!frontend.screenshot(drawn, r.arg))
            std::cerr << "sweet-rings: could not write screenshot " << r.arg << '\n';
        }
      }
    }
    frontend.present(drawn);
  }
  if (options.record) options.record->flush();
  return 0;
}

}  // namespace app
