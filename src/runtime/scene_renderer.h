// What draw handlers draw with. They give scene coordinates; this takes the
// camera off on the way to the canvas, so no handler does it by hand. The
// world makes one for each frame's draw pass. The parameters come by value
// and are changed in place, so a handler's draw costs no more than drawing
// on the canvas itself.
#pragma once

#include <string>

#include "runtime/geometry.h"
#include "runtime/platform.h"

namespace rt {

class SceneRenderer final {
 public:
  SceneRenderer(Renderer& canvas, const Point& camera) : canvas_(canvas), camera_(camera) {}

  void drawImage(const ImageInfo& image, DrawParams at) {
    toCanvas(at);
    canvas_.drawImage(image, at);
  }
  void drawImagePart(const ImageInfo& image, const ImagePart& part, DrawParams at) {
    toCanvas(at);
    canvas_.drawImagePart(image, part, at);
  }
  void drawText(const std::string& font, const std::string& text, double x, double y,
                const TextStyle& style) {
    canvas_.drawText(font, text, x - camera_.x, y - camera_.y, style);
  }

 private:
  void toCanvas(DrawParams& at) const {
    at.x -= camera_.x;
    at.y -= camera_.y;
  }
  Renderer& canvas_;
  const Point& camera_;  // the world's, as it stands when each handler draws
};

}  // namespace rt
