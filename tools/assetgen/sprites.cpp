// From a sprite's catalogue name to its drawing. Names of a family carry a
// number (level7button, pie35Offset, numberEffect2) and a "Pressed" suffix
// for the held state of a button; both are read off the name here so each
// drawing gets them as plain arguments.
#include "sprites.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

namespace {

struct Call {
  Canvas& canvas;
  int number;  // the name's number, 0 when it has none
  bool pressed;
  int frame;
};

using Drawing = void (*)(const Call&);

struct Row {
  std::string_view stem;  // the name with its number and "Pressed" taken out
  Drawing draw;
};

// clang-format off
const Row kRows[] = {
    {"starDonut", [](const Call& k) { drawCompletionBurst(k.canvas); }},
    {"star", [](const Call& k) { drawStar(k.canvas, false); }},
    {"star#", [](const Call& k) { drawStar(k.canvas, true); }},
    {"numberEffect#", [](const Call& k) { drawNumberEffect(k.canvas, k.number); }},
    {"lightEffect", [](const Call& k) { drawLightEffect(k.canvas); }},
    {"scoreCoinGold", [](const Call& k) { drawScoreCoinGold(k.canvas); }},
    {"scoreCoin", [](const Call& k) { drawScoreCoinCover(k.canvas); }},
    {"gameOverMenu", [](const Call& k) { drawEndPanel(k.canvas, false); }},
    {"levelCompletedMenu", [](const Call& k) { drawEndPanel(k.canvas, true); }},
    {"inGameMenu", [](const Call& k) { drawPausePanel(k.canvas); }},
    {"messageBox", [](const Call& k) { drawMessageBox(k.canvas); }},
    {"inGameResumeButton",
     [](const Call& k) { drawMenuButton(k.canvas, MenuAction::kContinue, k.pressed); }},
    {"inGameNextLevelButton",
     [](const Call& k) { drawMenuButton(k.canvas, MenuAction::kNext, k.pressed); }},
    {"InGameRestartButton",
     [](const Call& k) { drawMenuButton(k.canvas, MenuAction::kRestart, k.pressed); }},
    {"InGameHomeButton",
     [](const Call& k) { drawMenuButton(k.canvas, MenuAction::kHome, k.pressed); }},
    {"splashScreen", [](const Call& k) { drawSplashScreen(k.canvas); }},
    {"mainMenu", [](const Call& k) { drawMainMenu(k.canvas); }},
    {"PlayButton", [](const Call& k) { drawPlayButton(k.canvas, k.pressed); }},
    // The audio button's held picture is the muted state, not a pressed look.
    {"audioButton", [](const Call& k) { drawAudioButton(k.canvas, !k.pressed); }},
    {"map", [](const Call& k) { drawMap(k.canvas); }},
    {"level#button", [](const Call& k) { drawLevelButton(k.canvas, k.number, k.pressed); }},
    {"level#buttonLocked", [](const Call& k) { drawLockedLevelBadge(k.canvas, k.number); }},
    {"levelButtonCurrent", [](const Call& k) { drawCurrentLevelGlow(k.canvas); }},
    {"levelButtonDone", [](const Call& k) { drawFinishedLevelMark(k.canvas); }},
    {"penguen", [](const Call& k) { drawPenguin(k.canvas); }},
    {"pieMan", [](const Call& k) { drawPieMan(k.canvas); }},
    {"introductionArrow#", [](const Call& k) { drawIntroArrow(k.canvas, k.number); }},
    {"menuButtonInGame", [](const Call& k) { drawPauseButton(k.canvas, k.pressed); }},
    {"ice", [](const Call& k) { drawIce(k.canvas, k.frame); }},
    {"iceBreaking", [](const Call& k) { drawIceBreaking(k.canvas, k.frame); }},
    {"hand#", [](const Call& k) { drawHand(k.canvas, k.number == 1); }},
    {"pie#Offset", [](const Call& k) { drawStolenSlice(k.canvas, k.number / 10); }},
    {"cleanButton", [](const Call& k) { drawBoostButton(k.canvas, Boost::kExtraTry, k.pressed); }},
    {"cleanButtonIce", [](const Call& k) { drawBoostButton(k.canvas, Boost::kThaw, k.pressed); }},
    {"skipButton", [](const Call& k) { drawBoostButton(k.canvas, Boost::kSkip, k.pressed); }},
    {"adInterstitialCard", [](const Call& k) { drawAdCard(k.canvas, false); }},
    {"adRewardedCard", [](const Call& k) { drawAdCard(k.canvas, true); }},
    {"adBanner", [](const Call& k) { drawAdBanner(k.canvas); }},
    {"adCloseButton", [](const Call& k) { drawCloseButton(k.canvas); }},
};
// clang-format on

// Splits "level12buttonPressed" into the stem "level#button", the number 12
// and the pressed flag.
std::string stemOf(std::string_view name, int& number, bool& pressed) {
  constexpr std::string_view kPressed = "Pressed";
  pressed = name.size() > kPressed.size() && name.substr(name.size() - kPressed.size()) == kPressed;
  if (pressed) name.remove_suffix(kPressed.size());
  std::string stem;
  number = 0;
  bool inNumber = false;
  for (char ch : name) {
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      if (!inNumber) stem += '#';
      inNumber = true;
      number = number * 10 + (ch - '0');
    } else {
      inNumber = false;
      stem += ch;
    }
  }
  return stem;
}

}  // namespace

void drawSprite(Canvas& c, const std::string& name, int frame) {
  int number = 0;
  bool pressed = false;
  const std::string stem = stemOf(name, number, pressed);
  for (const Row& row : kRows) {
    if (row.stem != stem) continue;
    row.draw(Call{c, number, pressed, frame});
    return;
  }
  throw std::runtime_error("no sprite drawing is named " + name);
}

}  // namespace assetgen
