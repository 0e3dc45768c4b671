// The game's drawing onto any SDL_Renderer (a window's or an offscreen
// surface's): canvas coordinates mapped through a Viewport, images loaded
// lazily by name from the picture set that fits the shown size, text
// through a TextCache. Missing files are logged once and draw nothing.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/platform.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/log_once.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/viewport.h"

namespace rt::sdl {

class SdlRenderer : public Renderer {
 public:
  // `target` must outlive this renderer (its textures belong to it).
  SdlRenderer(SDL_Renderer* target, const AssetSources& assets);

  // Call when the output size may have changed; text is re-rasterised at a
  // new scale, and pictures come from another set when the canvas is now
  // shown on the other side of a set's size.
  void setViewport(const Viewport& vp);
  const Viewport& viewport() const { return viewport_; }
  // The folder of the picture set drawn from now; empty when there is none.
  const std::string& imageFolder() const;

  // A whole frame: the canvas ground, then the list clipped to the canvas,
  // with the surrounds of its backdrops around the canvas (bars where a
  // frame has none). Does not present.
  void renderFrame(const DrawList& list);

  void drawImage(const ImageInfo& image, const DrawParams& at) override;
  void drawImagePart(const ImageInfo& image, const ImagePart& part, const DrawParams& at) override;
  void drawText(const std::string& font, const std::string& text, double x, double y,
                const TextStyle& style) override;

 private:
  // One frame of an image: where it lies in the texture and its size in
  // image (logical) pixels.
  struct FrameArea {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    double logicalW = 0;
    double logicalH = 0;
  };

  void useImageSet(int index);
  SDL_Texture* texture(const std::string& name);
  bool frameArea(const ImageInfo& image, int frame, FrameArea& out);
  SDL_FRect toOutput(double x, double y, double w, double h) const;
  // The surround of an image drawn at `at`, outside the canvas only.
  void drawSurround(const ImageInfo& image, const DrawParams& at);
  void drawShade(SDL_Texture* shade, double top, double height, double alpha);
  void drawPattern(SDL_Texture* pattern, double size, double left, double top, const SDL_Rect& band,
                   double alpha);
  void copy(SDL_Texture* tex, const SDL_Rect& src, SDL_FRect dst, double alpha,
            SDL_RendererFlip flip);

  SDL_Renderer* target_;
  std::string assetDir_;
  std::vector<ImageSet> imageSets_;
  int imageSet_ = -1;  // drawn from now; its textures are the cached ones
  Viewport viewport_ = fitCanvas(kCanvasWidth, kCanvasHeight);
  SDL_Rect canvas_{0, 0, kCanvasWidth, kCanvasHeight};             // in output pixels
  std::vector<SDL_Rect> surround_;                                 // the output around it
  std::unordered_map<std::string, Handle<SDL_Texture>> textures_;  // null: missing
  TextCache text_;
  OnceLog log_;
};

}  // namespace rt::sdl
