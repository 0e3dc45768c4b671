/*
 * Feeds strings and widths to breakLines with a measurer that charges 10 units a byte, then
 * compares the resulting lines with the expected ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sdl/text_layout.h"

namespace {

// Every byte is 10 units wide.
double tenEach(const std::string& s) { return 10.0 * static_cast<double>(s.size()); }

struct Case {
  const char* what;
  std::string text;
  double width;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksAtNewlinesAndBeforeTooWideWords) {
  // At width 75, "aaa bbb" measures 70 and stays whole, while adding " ccc" makes 110 and wraps.
  // Width 0 turns wrapping off: the first text measures 170 and remains one line.
  const Case cases[] = {
      {"no wrapping", "tap to play again", 0, {"tap to play again"}},
      {"newlines only", "level\ncomplete", 0, {"level", "complete"}},
      {"blank line kept", "a\n\nb", 0, {"a", "", "b"}},
      {"carriage returns dropped", "one\r\ntwo", 0, {"one", "two"}},
      {"fits exactly", "aaa bbb", 70, {"aaa bbb"}},
      {"wraps at the last space that fits", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
      {"a long word keeps its own line", "x abcdefghij y", 50, {"x", "abcdefghij", "y"}},
      {"double spaces kept inside a line", "a  b", 100, {"a  b"}},
      {"wrapping after a newline", "best\naaa bbb ccc", 75, {"best", "aaa bbb", "ccc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rt::sdl::breakLines(c.text, c.width, tenEach), c.lines);
  }
}

}  // namespace
