// One run of a bot: a session of the whole app started in a level scene,
// driven frame by frame through the session's step, as the headless runner
// drives it. Optionally disturbed by chaos, checked after every frame,
// recorded, and played again from its record with the scripted ad service.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "finger.h"

namespace bots {

enum class Ads { kNone, kSimulated, kScripted };

struct RunSetup {
  std::string scene = "level11";
  std::uint64_t seed = 1;
  std::string player = "greedy";
  bool boosts = false;
  Ads ads = Ads::kNone;
  // Disturbed, the run goes on through the end menus until its frames are
  // used up or the player goes home.
  bool chaos = false;
  bool check = false;
  // A run stops in the frame a rule first breaks: what follows a broken
  // rule says nothing more of the others.
  bool stopAtBreak = true;
  bool replay = false;  // record the run and play it again
  std::int64_t frames = 60 * 60 * 30;
  // The simulated service's load and video times, in frames.
  int adLoadFrames = 3 * 60, adVideoFrames = 5 * 60;
};

enum class Ending { kWon, kLost, kWentHome, kOutOfFrames, kSoftLock, kBroken };
const char* endingName(Ending e);

struct RunResult {
  Ending ending = Ending::kOutOfFrames;
  std::int64_t frames = 0;      // steps run
  std::int64_t playFrames = 0;  // of them with no ad card up
  // When the goal was first reached: frames with no card up since the
  // level began, and the tries that were left when the completion that
  // reached it came (a completion gives them all back).
  std::int64_t framesToGoal = -1;
  int triesLeftAtGoal = 0;
  int levelsPlayed = 0;  // visits of a level scene
  double score = 0;      // the level's score when the run ended
  BoostCounts boosts;
  int choices = 0;  // circles the player chose
  double thinkSeconds = 0;
  std::int64_t breaks = 0;
  std::map<std::string, std::int64_t> breaksByRule;
  std::vector<std::string> firstBreaks;
  std::string softLock;  // what stood still, when it did
  std::string record;    // the run as a script, its first line the command
  bool replayMatches = true;
  std::string replayDifference;
};

RunResult playRun(const RunSetup& setup);

// A level scene with no change for this many frames while a player waits to
// play is a soft-lock; so is a visit of a level that never ends.
inline constexpr int kStillFrames = 60 * 60;
inline constexpr std::int64_t kLongestVisit = 60 * 60 * 60;

}  // namespace bots
