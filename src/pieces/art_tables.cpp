#include "pieces/art_tables.h"

#include "art/catalogue.h"
#include "game/game.h"
#include "game/level_table.h"
#include "game/piece_codes.h"

namespace game {

namespace {

bool validLevel(int world, int subLevel) { return levelInfo(world, subLevel) != nullptr; }

void setKindImage(Game& game, rt::KindId kind, const std::string& image) {
  if (image.empty()) return;
  game.world.forEach(kind, [&](rt::Entity& e) { e.setImage(image); });
}

// The shared shape of the moving and the placed art tables: worlds 1 and 2
// key on one code, a world of pairs and triples dresses every kind that exists.
void dressParts(Game& game, const std::array<rt::KindId, 7>& kinds, rt::KindId golden, int code) {
  const int world = game.g.level, sub = game.g.subLevel;
  if (!validLevel(world, sub)) return;
  if (art::worldShape(world)->pieceGroups) {
    for (int k = 1; k <= 6; ++k)
      if (game.world.exists(kinds[k])) setKindImage(game, kinds[k], partImage(world, sub, k));
    if (game.world.exists(golden)) setKindImage(game, golden, goldenImage(world));
    return;
  }
  if (code >= 0 && code <= 5)
    setKindImage(game, kinds[code + 1], partImage(world, sub, code + 1));
  else if (code == kBonusCode)
    setKindImage(game, golden, goldenImage(world));
}

}  // namespace

std::string partImage(int world, int subLevel, int kind) {
  if (!validLevel(world, subLevel) || kind < 1 || kind > 6) return "";
  return art::familyName(world) + std::to_string(subLevel) + std::to_string(kind);
}

std::string goldenImage(int world) {
  switch (world) {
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

std::string previewImage(int world, int subLevel, int code) {
  if (!validLevel(world, subLevel)) return "";
  if (code >= 0 && code <= 5) return partImage(world, subLevel, code + 1) + "mini";
  if (code == kBonusCode) {
    static constexpr const char* kBonus[] = {"", "donut1bonusMini", "cupcake1bonusMini1",
                                             "pie1bonusMini1"};
    return kBonus[world];
  }
  if (world != 3 || !findPieceCode(code)) return "";
  const char* size = code < 100 ? "twoParts" : "threeParts";
  return "pie" + std::to_string(code) + size + std::to_string(subLevel);
}

std::string mainCircleImage(int world) {
  if (world < 1 || world > 3) return "";
  return "circlemain" + std::to_string(world);
}

void spriteConstantsController(Game& game) {
  setKindImage(game, game.kinds.circlemain, mainCircleImage(game.g.level));
  if (game.g.level < 1 || game.g.level > 3) return;
  for (int n = 1; n <= 6; ++n) setKindImage(game, game.kinds.circle[n], kCircleImage);
}

void mainPartsSpriteController(Game& game) {
  dressParts(game, game.kinds.part, game.kinds.bonusDonut, game.g.spawned);
}

void passivePartsSpriteController(Game& game, int kindCode) {
  dressParts(game, game.kinds.partPassive, game.kinds.bonusDonutPassive, kindCode);
}

void miniPartsSpriteController(Game& game) {
  const PieceCode* piece = findPieceCode(game.g.spawnedMini);
  if (!piece) return;
  const std::string image = previewImage(game.g.level, game.g.subLevel, piece->code);
  setKindImage(game, game.kinds.previews[tableIndex(*piece)], image);
}

}  // namespace game
