/*
 * Turns words into Cairo paths and paints them from back to front: shadow, sticker edge, outline,
 * gradient, gloss. letteringPath does the measuring and centring for both painters, and the size
 * it returns sets drawLettering's stroke widths. It adds to the current path, so callers clear
 * that first.
 */
#include "lettering.h"

namespace assetgen {

// The game's font, found through fontconfig by its family name.
void useLetteringFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

double letteringPath(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                     double maxWidth) {
  useLetteringFont(cr, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  // Width grows with size, so one scaling is enough: size 40 with ink 200 wide and a limit of 150
  // becomes 30. The ink is measured again because centring needs the new bearings.
  if (maxWidth > 0 && ink.width > maxWidth) {
    size *= maxWidth / ink.width;
    useLetteringFont(cr, size);
    cairo_text_extents(cr, text.c_str(), &ink);
  }
  cairo_text_extents_t caps;
  cairo_text_extents(cr, "H", &caps);
  cairo_new_sub_path(cr);
  // The H's y_bearing is negative, so this lowers the baseline by half a capital: a bearing of -28
  // gives cy + 14.
  cairo_move_to(cr, cx - ink.x_bearing - ink.width / 2, cy - caps.y_bearing / 2);
  cairo_text_path(cr, text.c_str());
  return size;
}

void drawLettering(Canvas& c, const std::string& text, double cx, double cy, const Lettering& l) {
  cairo_t* cr = c.cr.get();
  cairo_new_path(cr);
  const double size = letteringPath(cr, text, cx, cy, l.size, l.maxWidth);
  const double outline = (l.outlineWidth > 0 ? l.outlineWidth : size / 6) * size / l.size;
  const double edge = l.sticker * size / l.size;
  const auto whole = [&](cairo_t* layer) {
    cairo_new_path(layer);
    // Passes the fitted size and no limit, so the shadow's letters match the painted ones.
    letteringPath(layer, text, cx, cy, size);
    cairo_set_line_width(layer, 2 * (outline + edge));
    cairo_stroke_preserve(layer);
    cairo_fill(layer);
  };
  if (l.shadow > 0)
    softShadow(c, darken(l.outline, 0.5), l.shadow, size * 0.08, 0, size * 0.07, whole);

  cairo_new_path(cr);
  letteringPath(cr, text, cx, cy, size);
  if (edge > 0) {
    // The wider stroke goes first; the outline then covers its inner part and leaves only the edge
    // showing.
    setSource(cr, l.stickerColour);
    cairo_set_line_width(cr, 2 * (outline + edge));
    cairo_stroke_preserve(cr);
  }
  setSource(cr, l.outline);
  cairo_set_line_width(cr, 2 * outline);
  cairo_stroke_preserve(cr);

  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  fillWith(cr, linear(0, y0, 0, y1, {{0, l.top}, {1, l.bottom}}), true);
  if (l.gloss > 0) {
    // Shine only on the upper half of each letter, fading down.
    cairo_save(cr);
    // Clipping uses up the letter path, so the rectangle starts afresh and the shine stays inside
    // the letters. The restore lifts the clip.
    cairo_clip(cr);
    cairo_rectangle(cr, x0 - 2, y0 - 2, x1 - x0 + 4, (y1 - y0) * 0.5 + 2);
    fillWith(
        cr, linear(0, y0, 0, y0 + (y1 - y0) * 0.5,
                   {{0, {1, 1, 1}, l.gloss}, {0.8, {1, 1, 1}, l.gloss * 0.35}, {1, {1, 1, 1}, 0}}));
    cairo_restore(cr);
  }
  cairo_new_path(cr);
}

void drawPlainText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                   Rgb colour, double alpha) {
  cairo_new_path(cr);
  letteringPath(cr, text, cx, cy, size);
  setSource(cr, colour, alpha);
  cairo_fill(cr);
}

}  // namespace assetgen
