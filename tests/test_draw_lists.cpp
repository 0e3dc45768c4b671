// What a few frames draw, command by command, as recorded in
// reference/draw_lists.txt: the splash, the menus, the map after a drag, a
// level with the screen shaking (the camera away from 0) and a message box
// over it, the ice, the hand, the pause menu and a level's end. Draw
// handlers give scene coordinates and the world applies the camera; this
// holds them to exactly the picture they drew when it was recorded.
//
// To write the file again after a change meant to change the picture:
//   SWEET_WRITE_DRAW_LISTS=1 build/release/sweet_tests --gtest_filter='DrawLists.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "scoring/hand_controller.h"

using testing_support::App;
using testing_support::TempDir;

namespace {

std::string describe(const rt::DrawList& list) {
  std::ostringstream out;
  out << std::setprecision(17);
  for (const rt::DrawCommand& c : list.commands()) {
    switch (c.type) {
      case rt::DrawCommand::Type::kImage:
        out << "image " << c.image->name << ' ' << c.frame << ' ' << c.x << ' ' << c.y << ' '
            << c.scaleX << ' ' << c.scaleY << ' ' << c.alpha << '\n';
        break;
      case rt::DrawCommand::Type::kImagePart:
        out << "part " << c.image->name << ' ' << c.frame << ' ' << c.partLeft << ' ' << c.partTop
            << ' ' << c.partWidth << ' ' << c.partHeight << ' ' << c.x << ' ' << c.y << ' '
            << c.alpha << '\n';
        break;
      case rt::DrawCommand::Type::kText: {
        const rt::DrawText& t = list.text(c);
        const rt::TextStyle& s = t.style;
        out << "text " << t.font << " \"" << t.text << "\" " << c.x << ' ' << c.y << ' '
            << int(s.top.r) << ',' << int(s.top.g) << ',' << int(s.top.b) << ' ' << int(s.bottom.r)
            << ',' << int(s.bottom.g) << ',' << int(s.bottom.b) << ' ' << s.alpha << ' '
            << s.lineSpacing << ' ' << s.wrapWidth << ' ' << s.outline << ' '
            << int(s.outlineColor.r) << ',' << int(s.outlineColor.g) << ',' << int(s.outlineColor.b)
            << '\n';
        break;
      }
    }
  }
  return out.str();
}

class Shots {
 public:
  void take(const std::string& label, const App& app) {
    text_ << "== " << label << '\n' << describe(app.drawn());
  }
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
};

rt::FrameInput pointer(rt::PointerAction a, double x, double y) {
  rt::FrameInput in;
  in.pointer = {{a, x, y}};
  return in;
}

std::string takeAll() {
  Shots shots;
  TempDir dir;
  {
    App app("splash_screen", dir.path());
    app.frames(2);
    shots.take("splash_screen", app);
  }
  {
    App app("main_menu", dir.path());
    app.frames(3);
    shots.take("main_menu", app);
  }
  {
    App app("map_menu", dir.path());
    app.g().levelFinished = 35;
    app.world().gotoScene("map_menu");
    app.frames(2);
    app.frame(pointer(rt::PointerAction::kPress, 300, 500));
    app.frame(pointer(rt::PointerAction::kMove, 300, 900));
    shots.take("map_menu dragged", app);
  }
  {
    App app("level11", dir.path());
    app.frames(3);
    shots.take("level11", app);
    app.setPiece(game::Piece{0});
    app.place(4, 1);
    app.frame();
    app.tapCircle(4);
    int shaking = 0;
    for (int i = 1; i <= 40 && shaking < 4; ++i) {
      app.frame();
      if (app.world().camera.x == 0 && app.world().camera.y == 0) continue;
      shots.take("level11 shaking " + std::to_string(++shaking), app);
      // The message box stands on the canvas, whatever the camera does.
      if (shaking == 2) app.world().showMessage("Coming Soon!");
    }
  }
  {
    App app("level23", dir.path());
    app.frames(3);
    app.g().scoreCount = 6;
    app.frames(4);
    shots.take("level23 frozen", app);
  }
  {
    App app("level33", dir.path(), 7);
    app.frames(3);
    for (int k : {2, 4}) app.place(3, k);
    app.frame();
    game::handController(app.game())->setTimer(game::HandController::kSendHand, 1);
    for (int i = 0; i < 200 && !app.world().exists(app.game().kinds.hand); ++i) app.frame();
    app.frames(3);
    shots.take("level33 hand", app);
  }
  {
    App app("level12", dir.path());
    app.frames(3);
    app.tap(84, 85);
    app.frames(6);
    shots.take("level12 paused", app);
  }
  {
    App app("level13", dir.path());
    app.frames(3);
    app.g().scoreCount = 60;
    app.frames(62);
    shots.take("level13 completed", app);
  }
  return shots.text();
}

TEST(DrawLists, FramesDrawAsRecorded) {
  const std::string path = std::string(SWEET_REFERENCE_DIR) + "/draw_lists.txt";
  const std::string now = takeAll();
  if (std::getenv("SWEET_WRITE_DRAW_LISTS")) {
    std::ofstream(path) << now;
    GTEST_SKIP() << "written " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::istringstream got(now);
  std::string want, line, shot;
  int number = 0;
  while (std::getline(in, want)) {
    ++number;
    if (want.starts_with("== ")) shot = want;
    ASSERT_TRUE(std::getline(got, line)) << "line " << number << " (" << shot << "): drawn no more";
    ASSERT_EQ(line, want) << "line " << number << " (" << shot << ")";
  }
  EXPECT_FALSE(std::getline(got, line)) << "drawn more than recorded: " << line;
}

}  // namespace
