// Line breaking for drawn text, apart from any font library so it can be
// tested with a made-up measure.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt::sdl {

// Width of a piece of text, in whatever unit maxWidth uses.
using MeasureText = std::function<double(const std::string&)>;

// Breaks at every '\n' and, when maxWidth > 0, at the last space before a
// line would grow wider than maxWidth. A word wider than maxWidth on its own
// keeps its own line whole. Spaces at a break are dropped; others are kept.
std::vector<std::string> breakLines(const std::string& text, double maxWidth,
                                    const MeasureText& measure);

}  // namespace rt::sdl
