// What a bot sees of a running game, and what the checks of a whole run
// read. This is the only place of the bots that knows the game's entities,
// fields and globals: a player reads a Sight as a person reads the screen,
// the checks read Facts, and neither touches the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/piece_codes.h"
#include "runtime/world.h"

namespace session {
class Session;
}
namespace game {
struct Kinds;
}

namespace bots {

struct Spot {
  double x = 0, y = 0;  // canvas pixels
};

struct CircleSight {
  int count = 0;                // parts lying on it
  std::array<bool, 7> holds{};  // holds[k]: a part of kind k lies on it
  bool frozen = false;
  Spot at;
};

struct ButtonSight {
  bool shown = false;  // in play and on the canvas
  Spot at;
  int count = 0;  // boosts it granted in this level
};

struct Sight {
  std::string scene;
  int visit = 0;  // counts scene entries, a restart included
  bool inLevel = false;
  int world = 0, subLevel = 0;
  std::array<CircleSight, 7> circles{};  // 1..6

  // The piece on the main circle or on its way: its part kinds, or the donut.
  std::optional<game::Piece> pieceCode;  // none: no piece in play
  std::vector<int> pieceKinds;
  bool bonus = false;
  bool pieceWaiting = false;  // at rest on the main circle
  game::Piece previewCode{};
  std::vector<int> previewKinds;
  bool previewBonus = false;

  // Stars flying, a circle being completed, the hand on the board, a bought
  // try being granted: a tap on a circle now would be refused.
  bool boardBusy = false;
  game::Paused paused = game::Paused::kPlaying;  // gamePaused
  bool pauseMenu = false, gameOverMenu = false, levelCompletedMenu = false;
  bool message = false;  // a message box waits for a tap

  double score = 0, goal = 0;
  int tries = 0, tryNumber = 0;
  int triesLeft() const { return tryNumber - tries; }
  game::LevelFinish goalReached = game::LevelFinish::kPlaying;  // levelFinishedControl

  ButtonSight extraLife, skip, menuButton, resume, restart, home, nextLevel;
  bool frozenCircle = false;  // an ice is in play
  bool rewardedReady = false;
  bool rewardWaiting = false;  // a reward earned and not yet spent

  // A full-screen ad card is up; it may be closed once its video has run.
  bool card = false, cardClosable = false;
  Spot cardClose;
};

// What the checks of a whole run compare frame against frame.
struct Facts {
  std::int64_t frame = 0;
  int sceneEntries = 0;
  bool inLevel = false;
  std::string scene;
  double score = 0;
  int tries = 0, tryNumber = 0;
  game::GameOver gameOver = game::GameOver::kNone;
  int extraTries = 0;  // tries bought in this level
  std::array<int, 7> countParts{};
  // placed[n][k]: placed parts of kind k lying at circle n's centre; the
  // part a hand carries away is no longer on its circle.
  std::array<std::array<int, 7>, 7> placed{};
  std::array<bool, 7> completing{};  // the completion marker lies on it
  int frozen = game::kNoCircle;      // the frozen circle
  game::Piece pieceCode{};
  std::vector<int> pieceKinds;  // of the code in pieceCode
  std::array<int, 7> moving{};  // moving parts in play, by kind
  int donuts = 0;               // bonus donuts in play
  int hands = 0;
  bool endMenu = false;
};

// Reads one session.
class View {
 public:
  explicit View(session::Session& session);
  Sight see() const;
  Facts facts() const;
  // The frame as the headless runner's dump prints it, on one line.
  std::string dump() const;
  // The game's frames so far: they wait while an ad card holds the game, the
  // run's do not.
  std::int64_t frames() const;

 private:
  void seeLevel(Sight& s) const;
  void seeButtons(Sight& s) const;
  void seeAds(Sight& s) const;
  ButtonSight button(rt::KindId kind) const;

  session::Session& session_;
  const game::Kinds& kinds_;
};

// The piece codes of a world, and a code's part kinds (empty for the donut).
const std::vector<int>& kindsOf(game::Piece pieceCode);
using game::kBonusCode;

// The level scenes in the unlock chain of the shape played by: level11 ..
// level35 in the shipped game.
std::vector<std::string> levelScenes();
// Goal and try limit of a level scene, as the level table gives them.
struct LevelRules {
  std::string scene;
  int number = 0;  // its chain position, 1..15 in the shipped game
  double goal = 0;
  int tryLimit = 0;
};
LevelRules levelRules(const std::string& scene);

}  // namespace bots
