/*
 * Works out image names from world, sub-level and piece code, and sets them on the entities of a
 * kind. The routines take the world and sub-level from the globals, and the moving parts and
 * previews also go by the piece codes there, so those must be set before a routine runs. An empty
 * name stands for no image and leaves entities as they are. Moving and placed parts share one
 * dressing routine, given different kinds.
 */
#include "pieces/art_tables.h"

#include "art/catalogue.h"
#include "art/level_shape.h"
#include "game/game.h"
#include "game/level_table.h"
#include "game/piece_codes.h"

namespace game {

namespace {

bool validLevel(int world, int subLevel) { return levelInfo(world, subLevel) != nullptr; }

// Changes the entities of the kind already in the world; one made later needs another call.
void setKindImage(Game& game, rt::KindId kind, const std::string& image) {
  if (image.empty()) return;
  game.world.forEach(kind, [&](rt::Entity& e) { e.setImage(image); });
}

// The shared shape of the moving and the placed art tables: worlds 1 and 2
// dress the one part kind 1..6 just made, or the golden one; a world of pairs
// and triples dresses every kind that exists.
void dressParts(Game& game, const std::array<rt::KindId, 7>& kinds, rt::KindId golden, int partKind,
                bool goldenMade) {
  const int world = worldOf(game.g.level), sub = game.g.subLevel;
  if (!validLevel(world, sub)) return;
  // A pair or triple has no single kind to go by (singleKind of 23 is 0), so each kind is tested
  // for existence instead.
  if (art::worldShape(world)->pieceGroups) {
    for (int k = 1; k <= 6; ++k)
      if (game.world.exists(kinds[k])) setKindImage(game, kinds[k], partImage(world, sub, k));
    if (game.world.exists(golden)) setKindImage(game, golden, goldenImage(world));
    return;
  }
  // A partKind of 0 means no single part was made; the golden one is then dressed only if
  // goldenMade says so.
  if (partKind >= 1 && partKind <= 6)
    setKindImage(game, kinds[partKind], partImage(world, sub, partKind));
  else if (goldenMade)
    setKindImage(game, golden, goldenImage(world));
}

}  // namespace

// Sub-level 3 and kind 5 give the family name followed by 35.
std::string partImage(int world, int subLevel, int kind) {
  if (!validLevel(world, subLevel) || kind < 1 || kind > 6) return "";
  return art::familyName(art::wornWorld(world)) + std::to_string(subLevel) + std::to_string(kind);
}

std::string goldenImage(int world) {
  switch (art::wornWorld(world)) {
    case 1:
      return "goldenDonut";
    case 2:
      return "goldenCupcake";
    case 3:
      return "goldenPie";
    default:
      return "";
  }
}

// Singles and the donut return first, so a code under 100 at the end is a pair: 23 on sub-level 4
// gives the family name and 23twoParts4, 234 gives 234threeParts4.
std::string previewImage(int world, int subLevel, Piece code) {
  if (!validLevel(world, subLevel)) return "";
  if (const int kind = singleKind(code)) return partImage(world, subLevel, kind) + "mini";
  if (code == kBonusCode) {
    static constexpr const char* kBonus[] = {"", "donut1bonusMini", "cupcake1bonusMini1",
                                             "pie1bonusMini1"};
    return kBonus[art::wornWorld(world)];
  }
  if (!art::worldShape(world)->pieceGroups || !findPieceCode(code)) return "";
  const char* size = codeNumber(code) < 100 ? "twoParts" : "threeParts";
  return art::familyName(art::wornWorld(world)) + std::to_string(codeNumber(code)) + size +
         std::to_string(subLevel);
}

std::string mainCircleImage(int world) {
  if (!art::worldShape(world)) return "";
  return "circlemain" + std::to_string(art::wornWorld(world));
}

// Without a world shape the main circle's name is empty and the six circles are not reached, so
// nothing changes.
void spriteConstantsController(Game& game) {
  const int world = worldOf(game.g.level);
  setKindImage(game, game.kinds.circlemain, mainCircleImage(world));
  if (!art::worldShape(world)) return;
  for (int n = 1; n <= 6; ++n) setKindImage(game, game.kinds.circle[n], kCircleImage);
}

void mainPartsSpriteController(Game& game) {
  const Piece code = game.g.spawned;
  dressParts(game, game.kinds.part, game.kinds.bonusDonut, singleKind(code), code == kBonusCode);
}

// Code 0 dresses kind 1; the bonus mark becomes kind 0 with goldenMade true, which selects the
// golden image.
void passivePartsSpriteController(Game& game, KindCode placed) {
  dressParts(game, game.kinds.partPassive, game.kinds.bonusDonutPassive, partKindOf(placed),
             placed == KindCode::kBonusMark);
}

// The previews stand in table order: code 12 is at index 7, after six singles and the donut.
void miniPartsSpriteController(Game& game) {
  const PieceCode* piece = findPieceCode(game.g.spawnedMini);
  if (!piece) return;
  const std::string image = previewImage(worldOf(game.g.level), game.g.subLevel, piece->code);
  setKindImage(game, game.kinds.previews[tableIndex(*piece)], image);
}

}  // namespace game
