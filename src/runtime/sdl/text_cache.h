// Text rasterised by SDL_ttf at the output's own pixel size, so it stays
// sharp on any screen, and kept as textures: the game draws the same few
// labels every frame. Fonts are opened per pixel size; both caches are
// dropped when the window's scale changes.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/platform.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/log_once.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

struct TextBlock {
  Handle<SDL_Texture> texture;
  int width = 0;  // output pixels
  int height = 0;
};

class TextCache {
 public:
  // Labels, scores and messages of a screen fit many times over; the bound
  // only stops a changing text (a counting score) from growing without end.
  static constexpr std::size_t kCapacity = 256;

  TextCache(SDL_Renderer* target, std::vector<FontFace> fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void setScale(double scale);
  // The text laid out, coloured and ready to draw at the current scale;
  // nullptr when there is nothing to draw (empty text, missing font).
  const TextBlock* get(const std::string& font, const std::string& text, const TextStyle& style);

 private:
  struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;
  using Entry = std::pair<std::string, TextBlock>;

  TTF_Font* font(const std::string& name);
  FontHandle open(const FontFace& face, int pixelSize);
  TextBlock render(TTF_Font* font, const std::string& text, const TextStyle& style);
  void remember(std::string key, TextBlock block);

  SDL_Renderer* target_;
  std::vector<FontFace> faces_;
  double scale_ = 1;
  std::unordered_map<std::string, FontHandle> fonts_;  // null: could not open
  std::list<Entry> recent_;                            // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  OnceLog log_;
};

}  // namespace rt::sdl
