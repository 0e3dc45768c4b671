// What fills a screen of any shape around the 720 x 1280 canvas: each
// picture that fills the canvas (the backdrops, the map, the menus' dim,
// the ad cards) goes on past it with a shade of its own edges and a small
// pattern of its world; and the ad banner stands at the screen's bottom.
#include <string>

#include "art/catalogue.h"

namespace art {

namespace {

// A shade has a row for every this many rows of its picture: its colours
// change slowly, and it stays a few kilobytes.
constexpr int kShadeRowsPerRow = 8;
constexpr int kShadeWidth = 2;

struct PatternTile {
  const char* name;
  double size;  // canvas pixels: whole periods of the wallpaper it carries on
};
// A few periods to a tile, so a wide screen takes some tens of them.
constexpr PatternTile kStripes{"surroundStripes", 216};
constexpr PatternTile kSnow{"surroundSnow", 192};
constexpr PatternTile kTiles{"surroundTiles", 320};
constexpr PatternTile kSprinkles{"surroundSprinkles", 240};

}  // namespace

void Catalogue::fillTheScreen() {
  for (const PatternTile& p : {kStripes, kSnow, kTiles, kSprinkles}) {
    Entry tile;
    tile.info.name = p.name;
    tile.info.width = tile.info.height = static_cast<int>(p.size);
    tile.look = Look::kSurroundPattern;
    add(std::move(tile));
  }
  const auto surround = [this](const std::string& picture, const PatternTile* pattern) {
    rt::ImageInfo& info = entries_[index_.at(picture)].info;
    Entry shade;
    shade.info.name = picture + "Shade";
    shade.info.width = kShadeWidth;
    shade.info.height = (info.height + kShadeRowsPerRow - 1) / kShadeRowsPerRow;
    shade.look = Look::kSurroundShade;
    shade.source = picture;
    info.surround = {shade.info.name, pattern ? pattern->name : "", pattern ? pattern->size : 0};
    add(std::move(shade));
  };
  surround("levelBackground1", &kStripes);
  surround("levelBackground2", &kSnow);
  surround("levelBackground3", &kTiles);
  for (const char* picture : {"splashScreen", "mainMenu", "map"}) surround(picture, &kSprinkles);
  // What dims or covers the whole board dims or covers the screen with it.
  for (const char* picture :
       {"inGameMenu", "gameOverMenu", "levelCompletedMenu", "adInterstitialCard", "adRewardedCard"})
    surround(picture, nullptr);
  entries_[index_.at("adBanner")].info.atScreenBottom = true;
}

}  // namespace art
