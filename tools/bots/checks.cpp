/*
 * Holds each frame of a run against the rules of play and records what breaks them. Frames must
 * arrive in order: inside a level each one is tested alone by board(), tries() and pieces(), then
 * against the frame before it by sinceLast(). All findings go through fail(), which counts every
 * break but keeps the text of only a few. dump() stands apart and tests a line of JSON.
 */
#include "checks.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace bots {

void Checks::fail(std::int64_t frame, const char* rule, const std::string& what) {
  ++breaks_;
  // The first two of each rule, so that one rule broken every frame does
  // not hide another.
  if (++byRule_[rule] <= 2 && first_.size() < kKept)
    first_.push_back("frame " + std::to_string(frame) + ": " + what);
}

void Checks::frame(const Facts& now) {
  // Entering a scene again, as well as the very first frame, clears the memory of the end menu
  // before it is tested, so a restart may take the menu away.
  if (!last_ || last_->sceneEntries != now.sceneEntries) endMenuShown_ = false;
  if (now.inLevel) {
    if (endMenuShown_ && !now.endMenu)
      fail(now.frame, rule::kEndMenu, "the end menu left play in " + now.scene);
    // Once set, this stays until the scene is entered again, so a missing end menu is reported on
    // every frame it is gone.
    endMenuShown_ = endMenuShown_ || now.endMenu;
    board(now);
    tries(now);
    pieces(now);
    // Only frames of the same stay in a level are compared; across a new entry the score may
    // rightly fall.
    if (last_ && last_->inLevel && last_->sceneEntries == now.sceneEntries) sinceLast(now, *last_);
  }
  // Kept outside levels too, so the next frame knows whether play was going on just before it.
  last_ = now;
}

// Circles and kinds both run from 1 to 6. `lying` adds up the parts of all kinds on one circle, to
// be compared with the circle's own count.
void Checks::board(const Facts& now) {
  for (int n = 1; n <= 6; ++n) {
    int lying = 0;
    for (int k = 1; k <= 6; ++k) {
      lying += now.placed[n][k];
      if (now.placed[n][k] > 1)
        fail(now.frame, rule::kOneOfAKind,
             "circle " + std::to_string(n) + " holds " + std::to_string(now.placed[n][k]) +
                 " parts of kind " + std::to_string(k));
    }
    const int count = now.countParts[n];
    if (count < 0)
      fail(now.frame, rule::kNegative,
           "circle " + std::to_string(n) + " counts " + std::to_string(count));
    // A completed circle counts none at once and keeps its parts in sight
    // until its stars are launched.
    else if (count > 6 || (!now.completing[n] && count != lying))
      fail(now.frame, rule::kCount,
           "circle " + std::to_string(n) + " counts " + std::to_string(count) + " parts but " +
               std::to_string(lying) + " lie on it");
  }
  // Halves are exact in binary, so no tolerance is needed: 12.5 doubles to 25 and passes, 12.25
  // doubles to 24.5 and fails.
  if (std::fmod(now.score * 2, 1.0) != 0)
    fail(now.frame, rule::kScore,
         "the score " + std::to_string(now.score) + " is no whole half point");
}

void Checks::tries(const Facts& now) {
  // The tap that uses the last try starts a wait in which taps still count;
  // only with no game over pending must the tries be within the limit.
  if (now.gameOver == game::GameOver::kNone && now.tries > now.tryNumber)
    fail(now.frame, rule::kTries,
         "tries " + std::to_string(now.tries) + " past the limit " + std::to_string(now.tryNumber) +
             " with no game over pending");
  // Each try bought allows one step below zero: with two bought, -2 passes and -3 fails.
  if (now.tries < -now.extraTries)
    fail(now.frame, rule::kTries,
         "tries " + std::to_string(now.tries) + " below minus the " +
             std::to_string(now.extraTries) + " tries bought");
}

void Checks::pieces(const Facts& now) {
  if (now.hands > 1) fail(now.frame, rule::kOneHand, std::to_string(now.hands) + " hands in play");
  const bool donut = now.pieceCode == kBonusCode;
  if (now.donuts > 1 || (now.donuts > 0 && !donut))
    fail(now.frame, rule::kOnePiece,
         std::to_string(now.donuts) + " bonus donuts in play with piece " +
             std::to_string(game::codeNumber(now.pieceCode)));
  for (int k = 1; k <= 6; ++k) {
    if (now.moving[k] == 0) continue;
    // A moving part must belong to the current piece, and each kind may move only once.
    const bool ofPiece =
        std::find(now.pieceKinds.begin(), now.pieceKinds.end(), k) != now.pieceKinds.end();
    if (now.moving[k] > 1 || !ofPiece)
      fail(now.frame, rule::kOnePiece,
           std::to_string(now.moving[k]) + " moving parts of kind " + std::to_string(k) +
               " in play with piece " + std::to_string(game::codeNumber(now.pieceCode)));
  }
}

void Checks::sinceLast(const Facts& now, const Facts& last) {
  if (now.score < last.score)
    fail(now.frame, rule::kScore,
         "the score fell from " + std::to_string(last.score) + " to " + std::to_string(now.score));
  const int n = now.frozen;
  // The circle must be frozen in both frames, so a part that lands in the frame the frost begins
  // is no break. Its counts may fall, but not rise.
  if (n >= 1 && n <= 6 && last.frozen == n) {
    int before = 0, after = 0;
    for (int k = 1; k <= 6; ++k) {
      before += last.placed[n][k];
      after += now.placed[n][k];
    }
    if (now.countParts[n] > last.countParts[n] || after > before)
      fail(now.frame, rule::kFrozen, "frozen circle " + std::to_string(n) + " received a part");
  }
}

void Checks::dump(std::int64_t frame, const std::string& line) {
  // The last argument turns exceptions off, so bad input gives a discarded value instead of a
  // throw.
  const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
  if (parsed.is_discarded())
    fail(frame, rule::kDump, "the dump does not parse");
  else if (parsed.dump() != line)
    fail(frame, rule::kDump, "the dump does not read back as it was written");
}

}  // namespace bots
