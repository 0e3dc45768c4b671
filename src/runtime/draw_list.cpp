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
  c.font = font;
  c.text = text;
  c.x = x;
  c.y = y;
  c.style = style;
}

void DrawList::replay(Renderer& target) const {
  for (const DrawCommand& c : commands_) {
    switch (c.type) {
      case DrawCommand::Type::Image:
        target.drawImage(*c.image, c.frame, c.x, c.y, c.scaleX, c.scaleY, c.alpha);
        break;
      case DrawCommand::Type::ImagePart:
        target.drawImagePart(*c.image, c.frame, c.partLeft, c.partTop, c.partWidth,
                             c.partHeight, c.x, c.y, c.alpha);
        break;
      case DrawCommand::Type::Text:
        target.drawText(c.font, c.text, c.x, c.y, c.style);
        break;
    }
  }
}

}  // namespace rt
