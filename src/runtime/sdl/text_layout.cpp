#include "runtime/sdl/text_layout.h"

namespace rt::sdl {

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts(1);
  for (char c : s) {
    if (c == sep)
      parts.emplace_back();
    else if (c != '\r')
      parts.back() += c;
  }
  return parts;
}

void wrapParagraph(const std::string& paragraph, double maxWidth, const MeasureText& measure,
                   std::vector<std::string>& out) {
  if (maxWidth <= 0) {
    out.push_back(paragraph);
    return;
  }
  // Splitting on single spaces keeps runs of spaces as empty words, so
  // joining them back restores the text exactly where it does not break.
  std::string line;
  bool lineStarted = false;
  for (const std::string& word : split(paragraph, ' ')) {
    if (!lineStarted) {
      line = word;
      lineStarted = true;
      continue;
    }
    std::string candidate = line + ' ' + word;
    if (!word.empty() && measure(candidate) > maxWidth) {
      out.push_back(line);
      line = word;
    } else {
      line = std::move(candidate);
    }
  }
  out.push_back(line);
}

}  // namespace

std::vector<std::string> breakLines(const std::string& text, double maxWidth,
                                    const MeasureText& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : split(text, '\n'))
    wrapParagraph(paragraph, maxWidth, measure, lines);
  return lines;
}

}  // namespace rt::sdl
