// Which image each piece shows, and the wild bonus donut.
#include <gtest/gtest.h>

#include <set>

#include "board/bonus_donut.h"
#include "game/piece_codes.h"
#include "level_fixture.h"
#include "pieces/art_tables.h"

using testing_support::Level;

// Checks the image names as plain strings, then against the catalogue, then on live pieces, and
// last follows a bonus donut from tap to filled place. In the examples a single piece's code is
// one less than its kind (4 shows kind 5), while the digits of a pair or triple are the kinds
// themselves. Most donut tests play the turn out through sendDonut; the last hands the list from
// emptyPlaceChecker straight to bonusPassivePartCreator.
TEST(ArtTables, NamesOfTheExamples) {
  EXPECT_EQ(game::partImage(2, 3, 5), "cupcake35");
  EXPECT_EQ(game::previewImage(2, 3, game::Piece{4}), "cupcake35mini");
  EXPECT_EQ(game::previewImage(1, 3, game::Piece{3}), "donut34mini");
  EXPECT_EQ(game::partImage(3, 2, 3), "pie23");
  EXPECT_EQ(game::previewImage(3, 1, game::Piece{23}), "pie23twoParts1");
  EXPECT_EQ(game::previewImage(3, 4, game::Piece{561}), "pie561threeParts4");
  EXPECT_EQ(game::goldenImage(2), "goldenCupcake");
  for (int sub = 1; sub <= 5; ++sub) {
    EXPECT_EQ(game::previewImage(1, sub, game::kBonusCode), "donut1bonusMini");
    EXPECT_EQ(game::previewImage(2, sub, game::kBonusCode), "cupcake1bonusMini1");
    EXPECT_EQ(game::previewImage(3, sub, game::kBonusCode), "pie1bonusMini1");
  }
  EXPECT_EQ(game::previewImage(2, 1, game::Piece{12}), "") << "pairs exist in world 3 only";
}

TEST(ArtTables, EveryNameTheLevelsUseIsInTheCatalogue) {
  std::set<std::string> names{"circle1"};
  for (int w = 1; w <= 3; ++w) {
    names.insert(game::mainCircleImage(w));
    names.insert(game::goldenImage(w));
    for (int sub = 1; sub <= 5; ++sub) {
      for (int k = 1; k <= 6; ++k) names.insert(game::partImage(w, sub, k));
      for (game::Piece code : game::worldCodes(w)) names.insert(game::previewImage(w, sub, code));
    }
  }
  // The set drops repeats, so this counts distinct names: at most 1 + 3 + 3 + 3*5*6 = 97 come from
  // circles, golden images and slices, and the previews supply the rest.
  EXPECT_EQ(names.size(), 250u);
  for (const std::string& n : names) EXPECT_NE(Level::catalogue().find(n), nullptr) << n;
}

TEST(ArtTables, PiecesInLevelsShowTheirImages) {
  Level level23("level23");
  level23.frames(3);
  level23.setPiece(game::Piece{4});
  EXPECT_EQ(level23.parts().at(0)->image(), "cupcake35");
  level23.tapCircle(3);
  // first() gives null while no such entity exists, so the slice needs these frames to settle
  // before its image is read. It is then found under kind 5, not code 4.
  level23.frames(12);
  EXPECT_EQ(level23.world().first(level23.game().kinds.partPassive[5])->image(), "cupcake35");

  Level level35("level35");
  level35.frames(3);
  // Code 61 runs past the end of the ring: it makes two entities, kinds 6 and 1.
  level35.setPiece(game::Piece{61});
  EXPECT_EQ(level35.world().first(level35.game().kinds.part[6])->image(), "pie56");
  EXPECT_EQ(level35.world().first(level35.game().kinds.part[1])->image(), "pie51");

  Level level14("level14");
  level14.frames(3);
  level14.setPiece(game::kBonusCode);
  EXPECT_EQ(level14.world().first(level14.game().kinds.bonusDonut)->image(), "goldenDonut");
}

namespace {

void sendDonut(Level& level, int circle) {
  level.setPiece(game::kBonusCode);
  level.frame();
  level.tapCircle(circle);
  // The cap of 20 frames ends the loop even if the donut never lands; the caller's checks then
  // decide.
  for (int i = 0; i < 20 && level.world().exists(level.game().kinds.bonusDonut); ++i) level.frame();
}

}  // namespace

TEST(BonusDonut, FillsOneRandomFreePlaceOfAnEmptyCircle) {
  std::set<int> kinds;
  // Fixed seeds keep the outcome repeatable. With six equally likely places, 60 draws would miss
  // one about once in ten thousand.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Level level("level11", seed);
    level.frames(3);
    sendDonut(level, 2);
    ASSERT_EQ(level.circle(2).countParts, 1);
    for (int k = 1; k <= 6; ++k)
      if (level.world().first(level.game().kinds.partPassive[k])) kinds.insert(k);
    // Entries are circle * 10 + place, hence 21 to 26. The list dates from before the fill and
    // still holds the place just taken.
    EXPECT_EQ(level.g().emptyCirclePlaces, (std::vector<int>{21, 22, 23, 24, 25, 26}));
  }
  EXPECT_EQ(kinds.size(), 6u);
}

TEST(BonusDonut, CompletesTheMissingPlaceAndNeverDoublesAKind) {
  Level level("level11");
  level.frames(3);
  for (int k : {1, 2, 4, 5, 6}) level.place(5, k);
  level.frame();
  sendDonut(level, 5);
  EXPECT_EQ(level.circle(5).countParts, 6);
  EXPECT_EQ(level.g().emptyCirclePlaces, std::vector<int>{53});
  EXPECT_EQ(level.world().count(level.game().kinds.partPassive[3]), 1);
  EXPECT_EQ(level.g().randomNow, game::RandomNow::kMainPiece);
  EXPECT_EQ(level.randomer().repeatCount, 0);
}

TEST(BonusDonut, MarkStandsAtTheCentreAndFadesIn51Frames) {
  Level level("level11");
  level.frames(3);
  sendDonut(level, 4);
  const rt::KindId mark = level.game().kinds.bonusDonutPassive;
  const rt::Entity* m = level.world().first(mark);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->x, 360);
  EXPECT_EQ(m->y, 1000);
  EXPECT_EQ(m->image(), "goldenDonut");
  int frames = 0;
  // The limit of 80 makes a mark that never fades fail the count instead of hanging the test.
  while (level.world().exists(mark) && frames < 80) {
    level.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 51);
}

TEST(BonusDonut, FullCircleGivesAnEmptyListAndTakesNothing) {
  // Never met in play (taps are refused while a completion is under way):
  // the slot routines on a circle whose six places are all taken.
  Level level("level11");
  level.frames(3);
  auto& donut = level.world().create<game::BonusDonut>(0, 0, 9, level.game());
  // This marks the places but leaves countParts alone, so the count is later compared with its
  // earlier value, not with 6.
  level.circle(1).placeFullPart.fill(1);
  donut.bonusTappedCircle = 1;
  const std::vector<game::Place> places = game::emptyPlaceChecker(level.game(), donut);
  EXPECT_TRUE(places.empty());
  EXPECT_TRUE(level.g().emptyCirclePlaces.empty());
  EXPECT_EQ(donut.bonusTappedCircle, 0);
  const int before = level.circle(1).countParts;
  game::bonusPassivePartCreator(level.game(), places);
  EXPECT_EQ(level.circle(1).countParts, before);
  for (int k = 1; k <= 6; ++k)
    EXPECT_FALSE(level.world().exists(level.game().kinds.partPassive[k]));
}
