#include "runtime/draw_list.h"

namespace rt {

void DrawList::drawImage(const ImageInfo& image, int frame, double x, double y, double scaleX,
                         double scaleY, double alpha) {
  DrawCommand& c = commands_.emplace_back();
  c.type = DrawCommand::Type::Image;
  c.image = &image;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.scaleX = scaleX;
  c.scaleY = scaleY;
  c.alpha = alpha;
}

void DrawList::drawImagePart(const ImageInfo& image, int frame, double left, double top,
                             double width, double height, double x, double y, double alpha) {
  DrawCommand& c = commands_.emplace_back();
  c.type = DrawCommand::Type::ImagePart;
  c.image = &image;
  c.frame = frame;
  c.partLeft = left;
  c.partTop = top;
  c.partWidth = width;
  c.partHeight = height;
  c.x = x;
  c.y = y;
  c.alpha = alpha;
}

void DrawList::drawText(const std::string& font, const std::string& text, double x, double y,
                        const TextStyle& style) {
  DrawCommand& c = commands_.emplace_back();
  c.type = DrawCommand::Type::Text;
  c.x = x;
  c.y = y;
  c.textIndex = static_cast<int>(texts_.size());
  texts_.push_back({font, text, style});
}

void DrawList::replay(Renderer& target) const {
  for (const DrawCommand& c : commands_) {
    switch (c.type) {
      case DrawCommand::Type::Image:
        target.drawImage(*c.image, c.frame, c.x, c.y, c.scaleX, c.scaleY, c.alpha);
        break;
      case DrawCommand::Type::ImagePart:
        target.drawImagePart(*c.image, c.frame, c.partLeft, c.partTop, c.partWidth, c.partHeight,
                             c.x, c.y, c.alpha);
        break;
      case DrawCommand::Type::Text: {
        const DrawText& t = texts_[c.textIndex];
        target.drawText(t.font, t.text, c.x, c.y, t.style);
        break;
      }
    }
  }
}

}  // namespace rt
