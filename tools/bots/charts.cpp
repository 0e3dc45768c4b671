// The report's two charts, drawn with Cairo: win rate per level per player,
// and the difficulty curve across the fifteen levels.
#include <cairo.h>

#include <array>
#include <memory>
#include <string>

#include "balance.h"
#include "players.h"

namespace bots {

namespace {

// The margins leave a plot area of 1290 by 480 pixels.
constexpr int kWidth = 1400, kHeight = 640;
constexpr double kLeft = 80, kRight = 30, kTop = 70, kBottom = 90;

struct Rgb {
  double r, g, b;
};
// One colour per player: random, greedy, preview, search.
constexpr std::array<Rgb, 4> kPlayerColour = {
    {{0.62, 0.64, 0.70}, {0.93, 0.48, 0.22}, {0.20, 0.47, 0.78}, {0.13, 0.60, 0.35}}};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Holds one picture from blank page to PNG. Its drawing state (colour, line width, dash, font)
// carries over from call to call, so a method that needs a certain state has to set it. The
// surface is declared before the context, so it is created first and destroyed last.
class Plot {
 public:
  Plot()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight),
                 cairo_surface_destroy),
        cr_(cairo_create(surface_.get()), cairo_destroy) {
    // A new ARGB surface is transparent, so it is painted white first.
    cairo_set_source_rgb(cr(), 1, 1, 1);
    cairo_paint(cr());
    cairo_select_font_face(cr(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
  cairo_t* cr() { return cr_.get(); }
  // Level 1 lies at 80 + 0.5 / 15 * 1290 = 123, the middle of its 86 pixel slot.
  double x(double level) const {  // level 0.5 .. 15.5 across the plot
    return kLeft + (level - 0.5) / 15.0 * (kWidth - kLeft - kRight);
  }
  // Cairo's y grows downwards: 100 percent is at 70, 50 at 310 and 0 at 550.
  double y(double percent) const { return kTop + (100 - percent) / 100.0 * plotHeight(); }
  double plotHeight() const { return kHeight - kTop - kBottom; }
  double levelWidth() const { return (kWidth - kLeft - kRight) / 15.0; }

  // `alignX` is the share of the text's width that goes left of `px`: 0 starts there, 0.5 centres
  // and 1 ends there. `py` is the baseline.
  void text(const std::string& s, double px, double py, double size, double alignX = 0) {
    cairo_set_font_size(cr(), size);
    cairo_text_extents_t e;
    cairo_text_extents(cr(), s.c_str(), &e);
    cairo_move_to(cr(), px - alignX * e.width, py);
    cairo_show_text(cr(), s.c_str());
  }
  void colour(const Rgb& c, double alpha = 1) { cairo_set_source_rgba(cr(), c.r, c.g, c.b, alpha); }

  // Title, percent grid, level numbers and the worlds under them.
  void frame(const std::string& title, const std::string& yLabel) {
    cairo_set_source_rgb(cr(), 0.15, 0.17, 0.22);
    text(title, kLeft, 36, 22);
    for (int p = 0; p <= 100; p += 20) {
      cairo_set_source_rgb(cr(), 0.88, 0.89, 0.92);
      cairo_set_line_width(cr(), 1);
      cairo_move_to(cr(), kLeft, y(p));
      cairo_line_to(cr(), kWidth - kRight, y(p));
      cairo_stroke(cr());
      // The last label leaves this grey set, and the axis title and level numbers below are drawn
      // with it.
      cairo_set_source_rgb(cr(), 0.35, 0.37, 0.42);
      text(std::to_string(p) + " %", kLeft - 10, y(p) + 5, 13, 1);
    }
    // Moves the origin to the middle of the left edge and turns it a quarter to the left, so the
    // label reads upwards; the restore brings back the upright axes.
    cairo_save(cr());
    cairo_translate(cr(), 22, kTop + plotHeight() / 2);
    cairo_rotate(cr(), -1.5707963);
    text(yLabel, 0, 0, 14, 0.5);
    cairo_restore(cr());
    for (int level = 1; level <= 15; ++level)
      text(std::to_string(level), x(level), y(0) + 22, 14, 0.5);
    // Five levels to a world: the second one's name stands under level 8, and its divider at 5.5,
    // between levels 5 and 6.
    for (int world = 0; world < 3; ++world) {
      text("world " + std::to_string(world + 1), x(world * 5 + 3), y(0) + 46, 14, 0.5);
      if (world == 0) continue;
      cairo_set_source_rgb(cr(), 0.70, 0.72, 0.78);
      cairo_set_line_width(cr(), 1.5);
      const double dashes[] = {4, 4};
      cairo_set_dash(cr(), dashes, 2, 0);
      cairo_move_to(cr(), x(world * 5 + 0.5), kTop);
      cairo_line_to(cr(), x(world * 5 + 0.5), y(0) + 30);
      cairo_stroke(cr());
      // Without this, later lines, such as those of the legend, would be dashed too.
      cairo_set_dash(cr(), nullptr, 0, 0);
      cairo_set_source_rgb(cr(), 0.35, 0.37, 0.42);
    }
  }

  // One legend entry per player, and what solid and light mean.
  void legend(const std::string& plain, const std::string& boosted, bool lines) {
    double px = kWidth - kRight - 650;
    const auto& names = playerNames();
    for (std::size_t i = 0; i < names.size(); ++i, px += 120) {
      // Colours go with players by position, so a new name in playerNames() needs a colour at the
      // same index.
      colour(kPlayerColour[i]);
      if (lines) {
        cairo_set_line_width(cr(), 3);
        cairo_move_to(cr(), px, 30);
        cairo_line_to(cr(), px + 26, 30);
        cairo_stroke(cr());
      } else {
        cairo_rectangle(cr(), px, 20, 22, 16);
        cairo_fill(cr());
      }
      cairo_set_source_rgb(cr(), 0.15, 0.17, 0.22);
      text(names[i], px + 32, 35, 15);
    }
    cairo_set_source_rgb(cr(), 0.35, 0.37, 0.42);
    text(plain + ", " + boosted, kWidth - kRight, 58, 13, 1);
  }

  // The flush completes any pending drawing before the pixels are written.
  bool write(const std::string& path) {
    cairo_surface_flush(surface_.get());
    return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
  }

 private:
  Surface surface_;
  Context cr_;
};

}  // namespace

// Four players share 80 percent of a level's slot, which gives bars 17.2 pixels apart. The wide
// light bar is drawn first and the narrow solid one over it, so both stay visible whichever is
// higher. A cell that isn't found leaves its bar out.
bool drawWinRates(const std::vector<Cell>& cells, const std::string& path) {
  Plot p;
  p.frame("Levels won, per level and player", "won");
  p.legend("solid: without boosts", "light: with boosts", false);
  const auto& names = playerNames();
  const double group = p.levelWidth() * 0.8, bar = group / names.size();
  for (int level = 1; level <= 15; ++level)
    for (std::size_t i = 0; i < names.size(); ++i) {
      const double left = p.x(level) - group / 2 + i * bar;
      if (const Cell* c = findCell(cells, level, names[i], true)) {
        p.colour(kPlayerColour[i], 0.35);
        // A rectangle starts at its top edge: a win rate of 60 gives a top at 262 and a height of
        // 288, down to the zero line.
        cairo_rectangle(p.cr(), left, p.y(c->winRate()), bar - 2, p.y(0) - p.y(c->winRate()));
        cairo_fill(p.cr());
      }
      if (const Cell* c = findCell(cells, level, names[i], false)) {
        p.colour(kPlayerColour[i]);
        cairo_rectangle(p.cr(), left + bar * 0.2, p.y(c->winRate()), bar * 0.6 - 2,
                        p.y(0) - p.y(c->winRate()));
        cairo_fill(p.cr());
      }
    }
  return p.write(path);
}

// Plots 100 minus the win rate, so unfinished runs count as lost here. A level without a cell is
// drawn at 100.
bool drawDifficulty(const std::vector<Cell>& cells, const std::string& path) {
  Plot p;
  p.frame("Difficulty across the fifteen levels: share of runs lost", "lost");
  p.legend("solid: without boosts", "dashed: with boosts", true);
  const auto& names = playerNames();
  for (bool boosts : {false, true})
    for (std::size_t i = 0; i < names.size(); ++i) {
      p.colour(kPlayerColour[i]);
      cairo_set_line_width(p.cr(), boosts ? 2 : 3);
      const double dashes[] = {7, 5};
      // A count of 0 dashes makes the line solid, so the same array serves both settings.
      cairo_set_dash(p.cr(), dashes, boosts ? 2 : 0, 0);
      for (int level = 1; level <= 15; ++level) {
        const Cell* c = findCell(cells, level, names[i], boosts);
        const double lost = c ? 100 - c->winRate() : 100;
        if (level == 1)
          cairo_move_to(p.cr(), p.x(level), p.y(lost));
        else
          cairo_line_to(p.cr(), p.x(level), p.y(lost));
      }
      cairo_stroke(p.cr());
      cairo_set_dash(p.cr(), nullptr, 0, 0);
      // The dots need a pass of their own after the stroke, because an arc added to an open path
      // would be joined to it. Each fill clears the path, which keeps the dots apart.
      for (int level = 1; level <= 15; ++level) {
        const Cell* c = findCell(cells, level, names[i], boosts);
        cairo_arc(p.cr(), p.x(level), p.y(c ? 100 - c->winRate() : 100), boosts ? 3 : 4.5, 0,
                  6.2831853);
        cairo_fill(p.cr());
      }
    }
  return p.write(path);
}

}  // namespace bots
