// What draw handlers draw with. They give scene coordinates; this takes the
// camera off on the way to the canvas, so no handler does it by hand. The
// world makes one for each frame's draw pass; it is a final class, so a
// handler's call reaches the canvas through one virtual call, as if it drew
// on the canvas itself.
#pragma once

#include <string>

#include "runtime/geometry.h"
#include "runtime/platform.h"

namespace rt {

class SceneRenderer final : public Renderer {
 public:
  SceneRenderer(Renderer& canvas, const Point& camera) : canvas_(canvas), camera_(camera) {}

  void drawImage(const ImageInfo& image, const DrawParams& at) override {
    canvas_.drawImage(image, onCanvas(at));
  }
  void drawImagePart(const ImageInfo& image, const ImagePart& part, const DrawParams& at) override {
    canvas_.drawImagePart(image, part, onCanvas(at));
  }
  void drawText(const std::string& font, const std::string& text, double x, double y,
                const TextStyle& style) override {
    canvas_.drawText(font, text, x - camera_.x, y - camera_.y, style);
  }

 private:
  DrawParams onCanvas(DrawParams at) const {
    at.x -= camera_.x;
    at.y -= camera_.y;
    return at;
  }
  Renderer& canvas_;
  const Point& camera_;  // the world's, as it stands when each handler draws
};

}  // namespace rt
