/*
 * Turns a font name, a text and a style into a ready texture, rasterising only what is not already
 * cached. A lookup that misses gets its font, breaks the text into lines, renders each in white
 * and merges their coverage into one surface. That surface is then outlined, coloured row by row
 * and uploaded. Between these steps a pixel holds bare coverage in its low byte, and becomes a
 * colour only in the last one. Results sit in a list ordered by use, with an index of iterators
 * into it, so the two must change together.
 */
#include "runtime/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "runtime/sdl/text_layout.h"

namespace rt::sdl {

namespace {

// The scale is not part of the key, because setScale empties the cache. The outline width runs
// straight into its colour, but that colour is always the last six digits, so keys stay distinct.
std::string cacheKey(const std::string& font, const std::string& text, const TextStyle& s) {
  char style[128];
  std::snprintf(style, sizeof style, "%02x%02x%02x%02x%02x%02x|%.6g|%.6g|%.6g%02x%02x%02x", s.top.r,
                s.top.g, s.top.b, s.bottom.r, s.bottom.g, s.bottom.b, s.lineSpacing, s.wrapWidth,
                s.outline, s.outlineColor.r, s.outlineColor.g, s.outlineColor.b);
  return font + '\x1f' + text + '\x1f' + style;
}

// Null when SDL cannot create the surface. The fixed format keeps alpha in the top byte of each
// 32-bit pixel, which the shifts in this file rely on.
Handle<SDL_Surface> argbSurface(int w, int h) {
  Handle<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

// The pitch counts bytes and may include padding, so the step to row y is made on a byte pointer
// before the cast.
std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// Glyphs are rendered white, so only their coverage (alpha) matters; lines
// that overlap (spacing below 1) merge by taking the stronger coverage.
void stampCoverage(SDL_Surface* block, SDL_Surface* line, int x0, int y0) {
  for (int y = 0; y < line->h; ++y) {
    const int by = y0 + y;
    if (by < 0 || by >= block->h) continue;
    const std::uint32_t* src = row(line, y);
    std::uint32_t* dst = row(block, by);
    for (int x = 0; x < line->w; ++x) {
      const int bx = x0 + x;
      if (bx < 0 || bx >= block->w) continue;
      // Stores the alpha as a plain number: 0x80ffffff becomes 128.
      dst[bx] = std::max(dst[bx], src[x] >> 24);
    }
  }
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// The outline's coverage: the glyphs' coverage spread over a disc of
// `radius` output pixels, its rim smoothed over one pixel.
std::vector<std::uint8_t> spread(SDL_Surface* block, double radius) {
  const int w = block->w, h = block->h, reach = static_cast<int>(std::ceil(radius));
  struct Tap {
    int dx, dy;
    double weight;
  };
  std::vector<Tap> disc;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // With radius 2, a tap 2 pixels away weighs 0.5, one at (2, 1) about 0.26, and one at (1, 1)
      // the full 1.
      const double weight = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
      if (weight > 0) disc.push_back({dx, dy, weight});
    }
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double best = 0;
      for (const Tap& t : disc) {
        const int sx = x + t.dx, sy = y + t.dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        // The strongest tap wins rather than the sum, so close glyphs do not thicken each other's
        // outline.
        best = std::max(best, (row(block, sy)[sx] & 255) * t.weight);
      }
      out[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(std::lround(best));
    }
  return out;
}

// Turns the coverage mask into colour: top colour on the first row of the
// text, bottom colour on its last, blended in between; rows `inset` deep
// on each side are the outline's margin. Where an outline is given, the
// glyphs lie over it.
void paintRows(SDL_Surface* block, Color top, Color bottom, int inset = 0,
               const std::vector<std::uint8_t>* outline = nullptr, Color outlineColor = {}) {
  // For a block 24 rows high with inset 2, row 2 gets t = 0 and row 21 gets t = 1; margin rows
  // clamp to the nearer end.
  const int textRows = block->h - 2 * inset;
  for (int y = 0; y < block->h; ++y) {
    const double t =
        textRows > 1 ? std::clamp((y - inset) / static_cast<double>(textRows - 1), 0.0, 1.0) : 0;
    const Color text{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t)};
    std::uint32_t* p = row(block, y);
    for (int x = 0; x < block->w; ++x) {
      const double a = (p[x] & 255) / 255.0;
      const double o = outline ? (*outline)[static_cast<std::size_t>(y) * block->w + x] / 255.0 : 0;
      // The outline shows only where the glyph leaves room: a = 0.5 over o = 1 gives under = 0.5
      // and alpha = 1, an even mix of both colours.
      const double under = o * (1 - a), alpha = a + under;
      const auto channel = [&](std::uint8_t fg, std::uint8_t bg) {
        // Dividing by alpha keeps the colour unpremultiplied, as SDL_BLENDMODE_BLEND expects; a
        // fully transparent pixel skips the division by zero.
        return alpha > 0 ? static_cast<std::uint32_t>(std::lround((fg * a + bg * under) / alpha))
                         : std::uint32_t{fg};
      };
      p[x] = static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 |
             channel(text.r, outlineColor.r) << 16 | channel(text.g, outlineColor.g) << 8 |
             channel(text.b, outlineColor.b);
    }
  }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* target, std::vector<FontFace> fonts)
    : target_(target), faces_(std::move(fonts)) {}

TextCache::~TextCache() = default;

// Pointers handed out by get dangle after a change of scale.
void TextCache::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  index_.clear();
  recent_.clear();
  fonts_.clear();
}

TextCache::FontHandle TextCache::open(const FontFace& face, int pixelSize) {
  SDL_RWops* file = SDL_RWFromFile(face.file.c_str(), "rb");
  // The 1 hands the file to SDL_ttf, which closes it even when opening fails.
  FontHandle f(file ? TTF_OpenFontRW(file, 1, pixelSize) : nullptr);
  if (!f)
    log_.warn("open:" + face.name,
              "cannot open font " + face.name + " (" + face.file + "): " + TTF_GetError());
  return f;
}

// A failure is stored as null too, so a bad name is not tried again until the scale changes.
TTF_Font* TextCache::font(const std::string& name) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second.get();
  const auto face =
      std::find_if(faces_.begin(), faces_.end(), [&](const FontFace& f) { return f.name == name; });
  FontHandle opened;
  if (face == faces_.end()) {
    log_.warn("name:" + name, "no font named " + name);
  } else {
    opened = open(*face, std::max(1, static_cast<int>(std::lround(face->size * scale_))));
  }
  TTF_Font* raw = opened.get();
  fonts_.emplace(name, std::move(opened));
  return raw;
}

TextBlock TextCache::render(TTF_Font* f, const std::string& text, const TextStyle& style) {
  const auto measure = [f](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return static_cast<double>(w);
  };
  // Measured widths are in output pixels, so the wrap width is scaled to match; zero means no
  // wrapping.
  const std::vector<std::string> lines = breakLines(text, style.wrapWidth * scale_, measure);
  const SDL_Color white{255, 255, 255, 255};
  std::vector<Handle<SDL_Surface>> rendered;
  int width = 0;
  for (const std::string& line : lines) {
    Handle<SDL_Surface> s;
    if (!line.empty()) {
      Handle<SDL_Surface> raw(TTF_RenderUTF8_Blended(f, line.c_str(), white));
      if (raw) s.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (s) width = std::max(width, s->w);
    // Empty lines push a null surface, keeping each index equal to its line number and so its
    // height in the block.
    rendered.push_back(std::move(s));
  }
  // With a line skip of 30 and spacing 0.8, step is 24, and three lines need 48 plus the font
  // height.
  const double step = TTF_FontLineSkip(f) * std::max(0.0, style.lineSpacing);
  int height = static_cast<int>(std::ceil(step * (static_cast<double>(lines.size()) - 1))) +
               TTF_FontHeight(f);
  if (width <= 0 || height <= 0) return {};

  // An outline widens the block evenly on every side, so the text stays
  // centred where it was.
  const double radius = std::max(0.0, style.outline) * scale_;
  // The extra pixel leaves room for the smoothed rim: radius 1.5 gives a margin of 3.
  const int pad = radius > 0 ? static_cast<int>(std::ceil(radius)) + 1 : 0;
  Handle<SDL_Surface> block = argbSurface(width + 2 * pad, height + 2 * pad);
  if (!block) return {};
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    if (!rendered[i]) continue;
    const int x0 = (width - rendered[i]->w) / 2;  // every line centred
    stampCoverage(block.get(), rendered[i].get(), pad + x0,
                  pad + static_cast<int>(std::lround(i * step)));
  }
  if (pad > 0) {
    const std::vector<std::uint8_t> outline = spread(block.get(), radius);
    paintRows(block.get(), style.top, style.bottom, pad, &outline, style.outlineColor);
  } else {
    paintRows(block.get(), style.top, style.bottom);
  }
  width += 2 * pad;
  height += 2 * pad;

  TextBlock out;
  out.texture.reset(SDL_CreateTextureFromSurface(target_, block.get()));
  if (!out.texture) return {};
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  out.width = width;
  out.height = height;
  return out;
}

// The key must not be in the cache yet, which get checks first. Each entry carries its own copy of
// the key so that eviction can find its index slot.
void TextCache::remember(std::string key, TextBlock block) {
  recent_.emplace_front(key, std::move(block));
  index_[std::move(key)] = recent_.begin();
  if (recent_.size() > kCapacity) {
    index_.erase(recent_.back().first);
    recent_.pop_back();
  }
}

// The result stays owned by the cache and lasts until its entry is evicted or the scale changes.
const TextBlock* TextCache::get(const std::string& fontName, const std::string& text,
                                const TextStyle& style) {
  if (text.empty()) return nullptr;
  std::string key = cacheKey(fontName, text, style);
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing relinks the node without moving it, so the iterator in index_ stays valid.
    recent_.splice(recent_.begin(), recent_, it->second);
    return recent_.front().second.texture ? &recent_.front().second : nullptr;
  }
  TTF_Font* f = font(fontName);
  if (!f) return nullptr;
  // Blank texts are remembered too (with no texture), so they cost nothing.
  remember(std::move(key), render(f, text, style));
  return recent_.front().second.texture ? &recent_.front().second : nullptr;
}

}  // namespace rt::sdl
