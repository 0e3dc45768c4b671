#include "runtime/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::sdl {

namespace {

// The bars around the canvas, and the canvas under the game's own
// background (seen only while a screen has none).
constexpr SDL_Color kBarColour{12, 10, 18, 255};
constexpr SDL_Color kCanvasColour{0, 0, 0, 255};

Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// The font table with each file's place in the asset folder.
std::vector<FontFace> inFolder(const AssetSources& assets) {
  std::vector<FontFace> faces = assets.fonts;
  for (FontFace& f : faces) f.file = assetPath(assets.dir, f.file);
  return faces;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, const AssetSources& assets)
    : target_(target),
      assetDir_(assets.dir),
      imageSets_(assets.images),
      text_(target, inFolder(assets)) {
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  useImageSet(pickImageSet(imageSets_, viewport_.scale));
}

void SdlRenderer::setViewport(const Viewport& vp) {
  viewport_ = vp;
  text_.setScale(vp.scale);
  const auto sdlRect = [](const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; };
  canvas_ = sdlRect(vp.canvasPixels());
  surround_.clear();
  for (const PixelRect& band : vp.surround()) surround_.push_back(sdlRect(band));
  // A minimised window shows nothing: it keeps the set it will show again.
  if (vp.scale > 0) useImageSet(pickImageSet(imageSets_, vp.scale));
}

const std::string& SdlRenderer::imageFolder() const {
  static const std::string kNone;
  return imageSet_ < 0 ? kNone : imageSets_[static_cast<std::size_t>(imageSet_)].folder;
}

// The other set's textures are let go at once, so the window never holds
// both; pictures load again as they are drawn.
void SdlRenderer::useImageSet(int index) {
  if (index == imageSet_) return;
  imageSet_ = index;
  textures_.clear();
}

void SdlRenderer::renderFrame(const DrawList& list) {
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
  SDL_RenderClear(target_);
  if (viewport_.scale <= 0) return;
  SDL_SetRenderDrawColor(target_, kCanvasColour.r, kCanvasColour.g, kCanvasColour.b,
                         kCanvasColour.a);
  SDL_RenderFillRect(target_, &canvas_);
  // Art that hangs off the canvas must not show around it: only surrounds
  // and what the screen holds at its bottom do.
  SDL_RenderSetClipRect(target_, &canvas_);
  list.replay(*this);
  SDL_RenderSetClipRect(target_, nullptr);
}

void SdlRenderer::drawSurround(const ImageInfo& image, const DrawParams& at) {
  const Surround& s = image.surround;
  if (s.shade.empty() || surround_.empty()) return;
  SDL_Texture* shade = texture(s.shade);
  SDL_Texture* pattern = s.pattern.empty() || s.patternSize <= 0 ? nullptr : texture(s.pattern);
  const double left = at.x - image.originX * at.scaleX;
  const double top = at.y - image.originY * at.scaleY;
  for (const SDL_Rect& band : surround_) {
    SDL_RenderSetClipRect(target_, &band);
    if (shade) drawShade(shade, top, image.height * at.scaleY, at.alpha);
    if (pattern) drawPattern(pattern, s.patternSize * at.scaleY, left, top, band, at.alpha);
  }
  SDL_RenderSetClipRect(target_, &canvas_);
}

void SdlRenderer::drawShade(SDL_Texture* shade, double top, double height, double alpha) {
  int tw = 0, th = 0;
  SDL_QueryTexture(shade, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0 || height <= 0) return;
  const Rect screen = viewport_.screen();
  const double w = screen.right - screen.left;
  copy(shade, {0, 0, tw, th}, toOutput(screen.left, top, w, height), alpha, SDL_FLIP_NONE);
  // Past the picture's own rows, its first and last rows go on.
  if (screen.top < top)
    copy(shade, {0, 0, tw, 1}, toOutput(screen.left, screen.top, w, top - screen.top), alpha,
         SDL_FLIP_NONE);
  if (screen.bottom > top + height)
    copy(shade, {0, th - 1, tw, 1},
         toOutput(screen.left, top + height, w, screen.bottom - top - height), alpha,
         SDL_FLIP_NONE);
}

void SdlRenderer::drawPattern(SDL_Texture* pattern, double size, double left, double top,
                              const SDL_Rect& band, double alpha) {
  int tw = 0, th = 0;
  SDL_QueryTexture(pattern, nullptr, nullptr, &tw, &th);
  const double s = viewport_.scale;
  if (tw <= 0 || th <= 0 || size <= 0 || s <= 0) return;
  // The band in canvas pixels, and the tiles that meet it.
  const double bandLeft = (band.x - viewport_.offsetX) / s;
  const double bandTop = (band.y - viewport_.offsetY) / s;
  const int firstX = static_cast<int>(std::floor((bandLeft - left) / size));
  const int firstY = static_cast<int>(std::floor((bandTop - top) / size));
  const int lastX = static_cast<int>(std::ceil((bandLeft + band.w / s - left) / size));
  const int lastY = static_cast<int>(std::ceil((bandTop + band.h / s - top) / size));
  for (int ty = firstY; ty < lastY; ++ty)
    for (int tx = firstX; tx < lastX; ++tx)
      copy(pattern, {0, 0, tw, th}, toOutput(left + tx * size, top + ty * size, size, size), alpha,
           SDL_FLIP_NONE);
}

SDL_Texture* SdlRenderer::texture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
  if (imageSet_ < 0) return nullptr;
  const std::string path = assetPath(assetDir_, imageFolder() + "/" + name + ".png");
  // Unopened, the loader would replace SDL's reason with its own.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Handle<SDL_Texture> tex(file ? IMG_LoadTexture_RW(target_, file, 1) : nullptr);
  if (tex) {
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  } else {
    log_.warn(name, "cannot load image " + path + ": " + IMG_GetError());
  }
  SDL_Texture* raw = tex.get();
  textures_.emplace(name, std::move(tex));
  return raw;
}

bool SdlRenderer::frameArea(const ImageInfo& image, int frame, FrameArea& out) {
  out.texture = texture(image.name);
  if (!out.texture) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(out.texture, nullptr, nullptr, &tw, &th);
  const int frames = std::max(1, image.frames);
  const int frameW = tw / frames;
  if (frameW <= 0 || th <= 0) return false;
  const int f = ((frame % frames) + frames) % frames;  // frame numbers wrap around
  out.source = {f * frameW, 0, frameW, th};
  // The catalogue size is what the game draws with, whatever the set's.
  const double setScale = imageSets_[static_cast<std::size_t>(imageSet_)].scale;
  out.logicalW = image.width > 0 ? image.width : frameW / setScale;
  out.logicalH = image.height > 0 ? image.height : th / setScale;
  return true;
}

SDL_FRect SdlRenderer::toOutput(double x, double y, double w, double h) const {
  const double s = viewport_.scale;
  return {static_cast<float>(viewport_.offsetX + x * s),
          static_cast<float>(viewport_.offsetY + y * s), static_cast<float>(w * s),
          static_cast<float>(h * s)};
}

void SdlRenderer::copy(SDL_Texture* tex, const SDL_Rect& src, SDL_FRect dst, double alpha,
                       SDL_RendererFlip flip) {
  SDL_SetTextureAlphaMod(tex, alphaByte(alpha));
  SDL_RenderCopyExF(target_, tex, &src, &dst, 0, nullptr, flip);
}

void SdlRenderer::drawImage(const ImageInfo& image, const DrawParams& at) {
  const auto [x, y, scaleX, scaleY, alpha, frame] = at;
  FrameArea area;
  if (alpha <= 0 || scaleX == 0 || scaleY == 0 || !frameArea(image, frame, area)) return;
  double left = x - image.originX * scaleX;
  double top = y - image.originY * scaleY;
  double w = area.logicalW * scaleX;
  double h = area.logicalH * scaleY;
  // A negative scale mirrors the image about its origin.
  int flip = SDL_FLIP_NONE;
  if (w < 0) {
    left += w;
    w = -w;
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (h < 0) {
    top += h;
    h = -h;
    flip |= SDL_FLIP_VERTICAL;
  }
  drawSurround(image, at);
  const SDL_FRect dst = toOutput(left, top, w, h);
  if (!image.atScreenBottom) {
    copy(area.texture, area.source, dst, alpha, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Lowered by the room below the canvas, and drawn there too.
  SDL_FRect lowered = dst;
  lowered.y += static_cast<float>((viewport_.safeBottom() - kCanvasHeight) * viewport_.scale);
  SDL_RenderSetClipRect(target_, nullptr);
  copy(area.texture, area.source, lowered, alpha, static_cast<SDL_RendererFlip>(flip));
  SDL_RenderSetClipRect(target_, &canvas_);
}

void SdlRenderer::drawImagePart(const ImageInfo& image, const ImagePart& part,
                                const DrawParams& at) {
  const auto [left, top, width, height] = part;
  const double x = at.x, y = at.y, alpha = at.alpha;
  const int frame = at.frame;
  FrameArea area;
  if (alpha <= 0 || !frameArea(image, frame, area)) return;
  // Only the part that lies inside the image is drawn, where it would be.
  const double l = std::clamp(left, 0.0, area.logicalW);
  const double t = std::clamp(top, 0.0, area.logicalH);
  const double r = std::clamp(left + width, 0.0, area.logicalW);
  const double b = std::clamp(top + height, 0.0, area.logicalH);
  if (r <= l || b <= t) return;
  const double kx = area.source.w / area.logicalW;  // texture pixels per image pixel
  const double ky = area.source.h / area.logicalH;
  const int sx = static_cast<int>(std::lround(l * kx));
  const int sy = static_cast<int>(std::lround(t * ky));
  const SDL_Rect src{area.source.x + sx, area.source.y + sy,
                     std::max(1, static_cast<int>(std::lround(r * kx)) - sx),
                     std::max(1, static_cast<int>(std::lround(b * ky)) - sy)};
  copy(area.texture, src, toOutput(x + (l - left), y + (t - top), r - l, b - t), alpha,
       SDL_FLIP_NONE);
}

void SdlRenderer::drawText(const std::string& font, const std::string& text, double x, double y,
                           const TextStyle& style) {
  if (style.alpha <= 0 || viewport_.scale <= 0) return;
  const TextBlock* block = text_.get(font, text, style);
  if (!block) return;
  // Rasterised at output size already: placed on whole pixels, not scaled.
  const SDL_FRect centre = toOutput(x, y, 0, 0);
  const SDL_FRect dst{std::round(centre.x - block->width / 2.0f),
                      std::round(centre.y - block->height / 2.0f), static_cast<float>(block->width),
                      static_cast<float>(block->height)};
  SDL_SetTextureAlphaMod(block->texture.get(), alphaByte(style.alpha));
  SDL_RenderCopyF(target_, block->texture.get(), nullptr, &dst);
}

}  // namespace rt::sdl
