// A frame's drawing, recorded as commands. A frame that will be seen draws
// into a list; a backend replays the last list onto the screen or into a
// screenshot.
#pragma once

#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rt {

struct DrawCommand {
  enum class Type { kImage, kImagePart, kText } type = Type::kImage;
  const ImageInfo* image = nullptr;  // catalogue rows live for the whole run
  int frame = 0;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double alpha = 1;
  double partLeft = 0, partTop = 0, partWidth = 0, partHeight = 0;
  int textIndex = -1;  // into the list's texts, for text commands
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawText {
  std::string font;
  std::string text;
  TextStyle style;
  friend bool operator==(const DrawText&, const DrawText&) = default;
};

// Draws nothing: for headless frames nobody looks at, which the world does
// not draw at all.
class NullRenderer : public Renderer {
 public:
  void drawImage(const ImageInfo&, const DrawParams&) override {}
  void drawImagePart(const ImageInfo&, const ImagePart&, const DrawParams&) override {}
  void drawText(const std::string&, const std::string&, double, double, const TextStyle&) override {
  }
  bool drawsNothing() const override { return true; }
};

class DrawList : public Renderer {
 public:
  void drawImage(const ImageInfo& image, const DrawParams& at) override;
  void drawImagePart(const ImageInfo& image, const ImagePart& part, const DrawParams& at) override;
  void drawText(const std::string& font, const std::string& text, double x, double y,
                const TextStyle& style) override;

  void clear() {
    commands_.clear();
    texts_.clear();
  }
  // Where the list stands, to go back to: what was drawn after a mark can
  // be taken off again (an overlay over a frame that stays).
  struct Mark {
    std::size_t commands = 0, texts = 0;
  };
  Mark mark() const { return {commands_.size(), texts_.size()}; }
  void rewind(const Mark& m) {
    commands_.resize(m.commands);
    texts_.resize(m.texts);
  }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  const DrawText& text(const DrawCommand& c) const { return texts_.at(c.textIndex); }
  // The same picture: the same commands with the same texts.
  friend bool operator==(const DrawList& a, const DrawList& b) {
    return a.commands_ == b.commands_ && a.texts_ == b.texts_;
  }
  // Plays the commands, in order, onto another renderer.
  void replay(Renderer& target) const;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawText> texts_;
};

}  // namespace rt
