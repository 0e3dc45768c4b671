#include "art/catalogue.h"

#include <string>

#include "art/level_shape.h"

namespace art {

namespace {

// Sizes and boxes the rules of play rely on:
// - a piece's and a placed part's boxes (50 x 50 around the centre) meet when
//   their centres are less than 50 px apart on both axes, so a part flying to
//   a circle meets a placed part of its kind there while still 25..50 px out,
//   before it lands, and never one on another circle (all 230 px or more away);
// - placed parts' boxes cover their circle's centre, for the small clearing
//   rectangles and the hand's point query;
// - a circle's box (200 x 200) holds every part placed on it and stays clear
//   of its neighbours', so the occupancy probe and taps find one circle only;
// - clouds and backgrounds have no box: they catch no tap and no clearing.
constexpr int kRing = 200;
constexpr rt::Rect kPartBox{-25, -25, 25, 25};
constexpr rt::Rect kPreviewBox{-30, -30, 30, 30};
constexpr rt::Rect kPlateBox{-100, -100, 100, 100};
constexpr rt::Rect kMainPlateBox{-110, -110, 110, 110};
constexpr rt::Rect kNoBox{};

Entry make(std::string name, int w, int h, double ox, double oy, rt::Rect box, Look look) {
  Entry e;
  e.info.name = std::move(name);
  e.info.width = w;
  e.info.height = h;
  e.info.originX = ox;
  e.info.originY = oy;
  e.info.box = box;
  e.look = look;
  return e;
}

Entry centred(std::string name, int size, rt::Rect box, Look look) {
  return make(std::move(name), size, size, size / 2.0, size / 2.0, box, look);
}

constexpr const char* kPairCodes[] = {"12", "23", "34", "45", "56", "61"};
constexpr const char* kTripleCodes[] = {"123", "234", "345", "456", "561", "612"};

std::vector<int> kindsOf(const std::string& code) {
  std::vector<int> kinds;
  for (char c : code) kinds.push_back(c - '0');
  return kinds;
}

// The third world's preview of a piece of several slices, `code` their kinds
// and `count` how many ("twoParts"), in level `sub`'s colours.
Entry piePreview(const char* code, const char* count, int sub) {
  Entry e = centred(std::string("pie") + code + count + std::to_string(sub), 96, kPreviewBox,
                    Look::kPreviewMulti);
  e.world = 3;
  e.subLevel = sub;
  e.kinds = kindsOf(code);
  return e;
}

}  // namespace

const char* familyName(int world) {
  switch (world) {
    case 1:
      return "donut";
    case 2:
      return "cupcake";
    case 3:
      return "pie";
    default:
      return "";
  }
}

Catalogue::Catalogue() {
  static constexpr const char* kGolden[] = {"", "goldenDonut", "goldenCupcake", "goldenPie"};
  static constexpr const char* kBonusMini[] = {"", "donut1bonusMini", "cupcake1bonusMini1",
                                               "pie1bonusMini1"};
  for (const WorldShape& shape : kShippedWorlds) {
    const int world = shape.world;
    const std::string family = familyName(world);
    for (int sub = 1; sub <= shape.levels; ++sub) {
      for (int kind = 1; kind <= 6; ++kind) {
        const std::string stem = family + std::to_string(sub) + std::to_string(kind);
        Entry part = centred(stem, kRing, kPartBox, Look::kPartSlice);
        Entry mini = centred(stem + "mini", 96, kPreviewBox, Look::kPreviewSingle);
        for (Entry* e : {&part, &mini}) {
          e->world = world;
          e->subLevel = sub;
          e->kinds = {kind};
        }
        add(std::move(part));
        add(std::move(mini));
      }
    }
    Entry golden = centred(kGolden[world], kRing, kPartBox, Look::kGoldenRing);
    golden.world = world;
    add(std::move(golden));
    Entry bonusMini = centred(kBonusMini[world], 96, kPreviewBox, Look::kPreviewBonus);
    bonusMini.world = world;
    add(std::move(bonusMini));
    Entry plate =
        centred("circlemain" + std::to_string(world), 244, kMainPlateBox, Look::kMainPlate);
    plate.world = world;
    add(std::move(plate));
    Entry back =
        make("levelBackground" + std::to_string(world), 720, 1280, 0, 0, kNoBox, Look::kBackground);
    back.world = world;
    add(std::move(back));
  }
  for (int sub = 1; sub <= 5; ++sub) {
    for (const char* code : kPairCodes) add(piePreview(code, "twoParts", sub));
    for (const char* code : kTripleCodes) add(piePreview(code, "threeParts", sub));
  }
  add(centred("circle1", 212, kPlateBox, Look::kPlate));
  add(make("cloud1", 760, 560, 380, 280, kNoBox, Look::kCloud));
  add(make("cloud2", 760, 560, 380, 280, kNoBox, Look::kCloud));
  addSprites();
  fillTheScreen();
}

void Catalogue::addSprites() {
  const auto sprite = [this](std::string name, int w, int h, double ox, double oy, rt::Rect box,
                             int frames = 1) {
    Entry e = make(std::move(name), w, h, ox, oy, box, Look::kSprite);
    e.info.frames = frames;
    add(std::move(e));
  };
  const auto box = [](double half) { return rt::Rect{-half, -half, half, half}; };
  const auto full = [](int w, int h, double ox, double oy) {
    return rt::Rect{-ox, -oy, w - ox, h - oy};
  };

  // Completions and scoring. Boxes of what lies on a circle cover its centre,
  // so the small clearing rectangles catch them.
  sprite("starDonut", 220, 220, 110, 110, box(40));
  sprite("star", 48, 48, 24, 24, box(10));
  sprite("star2", 48, 48, 24, 24, box(10));
  for (const char* n : {"numberEffect1", "numberEffect2", "numberEffect3"})
    sprite(n, 120, 90, 60, 45, box(10));
  sprite("lightEffect", 230, 230, 115, 115, box(10));
  // The cover's top-left corner at (290, 12) meets the gold coin drawn with
  // its origin at (360, 82); the coin's box catches stars heading for (360, 80).
  sprite("scoreCoinGold", 150, 150, 70, 70, kNoBox);
  sprite("scoreCoin", 150, 150, 70, 70, box(56));
  // The end menus stand at (360, 640) and dim the whole board, a little
  // beyond the canvas for a shaking screen; their box stays the panel's.
  sprite("gameOverMenu", 740, 1300, 370, 650, full(600, 720, 300, 360));
  sprite("levelCompletedMenu", 740, 1300, 370, 650, full(600, 720, 300, 360));

  // Scenes and menus.
  sprite("splashScreen", 720, 1280, 0, 0, kNoBox);
  sprite("mainMenu", 720, 1280, 0, 0, kNoBox);
  sprite("PlayButton", 320, 150, 160, 75, full(320, 150, 160, 75));
  sprite("PlayButtonPressed", 320, 150, 160, 75, full(320, 150, 160, 75));
  sprite("audioButton", 110, 110, 55, 55, box(55));
  sprite("audioButtonPressed", 110, 110, 55, 55, box(55));
  // The map rests with its bottom edge at its y: y 1280 shows the bottom of
  // the map, y 3840 its top.
  sprite("map", 720, 3840, 0, 3840, kNoBox);
  for (int n = 1; n <= kShippedLevelCount; ++n) {
    sprite("level" + std::to_string(n) + "button", 116, 116, 58, 58, box(52));
    sprite("level" + std::to_string(n) + "buttonPressed", 116, 116, 58, 58, box(52));
    // What the map shows on the plate of a level not yet unlocked.
    sprite("level" + std::to_string(n) + "buttonLocked", 116, 116, 58, 58, kNoBox);
  }
  // Drawn under the button of the furthest unlocked level, and over a
  // finished level's button at its top right.
  sprite("levelButtonCurrent", 200, 200, 100, 100, kNoBox);
  sprite("levelButtonDone", 52, 52, 26, 26, kNoBox);
  sprite("penguen", 170, 170, 85, 85, kNoBox);
  sprite("pieMan", 170, 170, 85, 85, kNoBox);
  // Arrows point down at what they show: the origin is the tip.
  sprite("introductionArrow2", 90, 120, 45, 118, kNoBox);
  sprite("introductionArrow3", 90, 120, 45, 118, kNoBox);
  sprite("menuButtonInGame", 100, 100, 50, 50, box(50));
  sprite("menuButtonInGamePressed", 100, 100, 50, 50, box(50));
  // The pause menu dims the board as the end menus do; taps go through it to
  // the menu button.
  sprite("inGameMenu", 740, 1300, 370, 650, kNoBox);
  // Menu buttons stand at x 274; their pictures are centred on the menu.
  // The next-level button shows the resume button's pictures to the rules
  // and draws its own, labelled for where it goes.
  for (const char* n :
       {"inGameResumeButton", "inGameResumeButtonPressed", "inGameNextLevelButton",
        "inGameNextLevelButtonPressed", "InGameRestartButton", "InGameRestartButtonPressed",
        "InGameHomeButton", "InGameHomeButtonPressed"})
    sprite(n, 400, 96, 114, 48, full(400, 96, 114, 48));
  sprite("messageBox", 560, 300, 280, 150, full(560, 300, 280, 150));

  // Hazards.
  sprite("ice", 236, 236, 118, 118, box(20), 4);
  sprite("iceBreaking", 236, 236, 118, 118, box(20), 4);
  // The hand's origin is its palm, where a stolen part rides.
  sprite("hand1", 360, 200, 70, 100, kNoBox);
  sprite("hand2", 360, 200, 290, 100, kNoBox);
  for (int sub = 1; sub <= 5; ++sub)
    sprite("pie" + std::to_string(sub) + "5Offset", 120, 120, 60, 60, box(25));

  // Rewarded boosts and the simulated ad service.
  for (const char* n : {"cleanButton", "cleanButtonPressed", "cleanButtonIce",
                        "cleanButtonIcePressed", "skipButton", "skipButtonPressed"})
    sprite(n, 140, 140, 70, 70, box(66));
  sprite("adInterstitialCard", 720, 1280, 0, 0, kNoBox);
  sprite("adRewardedCard", 720, 1280, 0, 0, kNoBox);
  sprite("adBanner", 720, 110, 0, 0, kNoBox);
  sprite("adCloseButton", 90, 90, 45, 45, box(45));
}

void Catalogue::add(Entry e) {
  index_[e.info.name] = entries_.size();
  entries_.push_back(std::move(e));
}

const rt::ImageInfo* Catalogue::find(const std::string& name) const {
  const Entry* e = entry(name);
  return e ? &e->info : nullptr;
}

const Entry* Catalogue::entry(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

namespace {
// Copied into the asset folder from Debian's fonts-quicksand by the build.
constexpr const char* kQuicksandBold = "fonts/Quicksand-Bold.ttf";
}  // namespace

const std::vector<FontInfo>& fonts() {
  static const std::vector<FontInfo> kFonts = {
      {"main_font", kQuicksandBold, 40},
      {"main_font_22", kQuicksandBold, 22},
      {"main_font_55", kQuicksandBold, 55},
  };
  return kFonts;
}

}  // namespace art
