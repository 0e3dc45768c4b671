#include "runtime/draw_list.h"

namespace rt {

void DrawList::drawImage(const ImageInfo& image, const DrawParams& at) {
  DrawCommand& c = commands_.emplace_back();
  c.type = DrawCommand::Type::Image;
  c.image = &image;
  c.frame = at.frame;
  c.x = at.x;
  c.y = at.y;
  c.scaleX = at.scaleX;
  c.scaleY = at.scaleY;
  c.alpha = at.alpha;
}

void DrawList::drawImagePart(const ImageInfo& image, const ImagePart& part, const DrawParams& at) {
  DrawCommand& c = commands_.emplace_back();
  c.type = DrawCommand::Type::ImagePart;
  c.image = &image;
  c.frame = at.frame;
  c.partLeft = part.left;
  c.partTop = part.top;
  c.partWidth = part.width;
  c.partHeight = part.height;
  c.x = at.x;
  c.y = at.y;
  c.alpha = at.alpha;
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
        target.drawImage(*c.image, {c.x, c.y, c.scaleX, c.scaleY, c.alpha, c.frame});
        break;
      case DrawCommand::Type::ImagePart:
        target.drawImagePart(*c.image, {c.partLeft, c.partTop, c.partWidth, c.partHeight},
                             {.x = c.x, .y = c.y, .alpha = c.alpha, .frame = c.frame});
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
