// The piece generator: serves requests in `randomNow`, draws the preview,
// puts the announced piece on the main circle, and re-draws for a skip.
#pragma once

#include <optional>
#include <string_view>

#include "game/game.h"

namespace game {

class Randomer : public GameEntity {
 public:
  static constexpr std::string_view kKind = "randomer";
  // The board puts the pieces on the main circle; the level scene hands the
  // generator that routine (creatingAccordingToSpawned).
  Randomer(Game& game, Routine putPieceOnMain)
      : GameEntity(game, game.kinds.randomer), putPieceOnMain_(putPieceOnMain) {}

  enum Timer {
    kPreview = 0,    // the next preview is drawn (a missed bonus check draws again)
    kMainPiece = 1,  // the announced piece goes on the main circle
    kSkipDraw = 3,   // a skip: the next piece is drawn anew, unlike the current one
  };
  static_assert(rt::timerSlotsFit({kPreview, kMainPiece, kSkipDraw}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // The bonus donut's sound as it comes.
  static SoundRows sounds(const Game& game);

  Piece randomed{};                                     // code of the next main piece
  int repeatCount = 0;                                  // repeats since the last forced draw
  SoundFlag playBonusDonutSound = SoundFlag::kLowered;  // raised as a bonus donut comes
  std::optional<int> randomValueNext;                   // draw index of the last preview attempt

 private:
  // The preview draw (kPreview), the announced piece onto the main circle
  // (kMainPiece), and the skip's re-draw of the next piece (kSkipDraw).
  void miniPartRandoms();
  void mainPartRandoms();
  void differentPartRandoms();
  Routine putPieceOnMain_;
};

// The level's generator, or nullptr.
Randomer* randomer(Game& game);

// Where the preview stands, and the square its region clear empties.
inline constexpr double kPreviewX = 634;
inline constexpr double kPreviewY = 82;

// The requests the generator serves at its next per-frame handler, through
// `randomNow` (a later request in the same frame replaces an earlier one).
inline void askForPreview(Game& game) { game.g.randomNow = RandomNow::kPreview; }
inline void askForMainPiece(Game& game) { game.g.randomNow = RandomNow::kMainPiece; }
// Both, as a level starts.
inline void askForPreviewAndPiece(Game& game) { game.g.randomNow = RandomNow::kBoth; }

// The generator's globals as a level starts: no piece yet, both asked for.
void piecesStartValues(Game& game);

}  // namespace game
