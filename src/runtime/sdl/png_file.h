// Writing pixels out as a PNG file, for screenshots and for tests that need
// a picture on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt::sdl {

// `argb` holds w*h pixels as 0xAARRGGBB, rows top to bottom. False (and a
// log line) when the file cannot be written.
bool writePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb);

}  // namespace rt::sdl
