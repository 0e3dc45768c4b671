/*
 * Records draw calls as plain commands and plays them back, in the same order, onto another
 * renderer. Texts sit in a vector of their own, and a text command holds just the index of its
 * entry, so the two vectors have to grow and shrink together.
 */
#include "runtime/draw_list.h"

namespace rt {

// Each command is made whole in one go: a frame records dozens.
void DrawList::drawImage(const ImageInfo& image, const DrawParams& at) {
  commands_.push_back({.type = DrawCommand::Type::kImage,
                       .image = &image,
                       .frame = at.frame,
                       .x = at.x,
                       .y = at.y,
                       .scaleX = at.scaleX,
                       .scaleY = at.scaleY,
                       .alpha = at.alpha});
}

void DrawList::drawImagePart(const ImageInfo& image, const ImagePart& part, const DrawParams& at) {
  commands_.push_back({.type = DrawCommand::Type::kImagePart,
                       .image = &image,
                       .frame = at.frame,
                       .x = at.x,
                       .y = at.y,
                       .alpha = at.alpha,
                       .partLeft = part.left,
                       .partTop = part.top,
                       .partWidth = part.width,
                       .partHeight = part.height});
}

void DrawList::drawText(const std::string& font, const std::string& text, double x, double y,
                        const TextStyle& style) {
  DrawCommand& c = commands_.emplace_back();
  c.type = DrawCommand::Type::kText;
  c.x = x;
  c.y = y;
  // The size before the push is the index the new text will get: 0 for the first, 1 for the
  // second. The reference c stays valid because the push goes to the other vector.
  c.textIndex = static_cast<int>(texts_.size());
  texts_.push_back({font, text, style});
}

// The target must not be this same list: drawing into it would append to commands_ while the loop
// walks it. Replaying leaves the list unchanged, so it can be played again.
void DrawList::replay(Renderer& target) const {
  for (const DrawCommand& c : commands_) {
    switch (c.type) {
      case DrawCommand::Type::kImage:
        target.drawImage(*c.image, {c.x, c.y, c.scaleX, c.scaleY, c.alpha, c.frame});
        break;
      case DrawCommand::Type::kImagePart:
        target.drawImagePart(*c.image, {c.partLeft, c.partTop, c.partWidth, c.partHeight},
                             {.x = c.x, .y = c.y, .alpha = c.alpha, .frame = c.frame});
        break;
      case DrawCommand::Type::kText: {
        const DrawText& t = texts_[c.textIndex];
        target.drawText(t.font, t.text, c.x, c.y, t.style);
        break;
      }
    }
  }
}

}  // namespace rt
