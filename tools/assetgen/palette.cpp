#include "palette.h"

#include <array>
#include <stdexcept>

namespace assetgen {

namespace {

using Palette = std::array<unsigned, 6>;

// Six clearly different hues per sub-level, each row spread round the
// colour wheel with one light or dark neutral, so that kinds part by
// lightness too and not by hue alone.
constexpr Palette kDonut[5] = {
    {0xff8fb8, 0xffe15c, 0x7fe0b0, 0x72b8f5, 0xb894f0, 0x9a5b3c},  // strawberry shop
    {0xf25c6e, 0xffa14f, 0xc2e35a, 0x4fd1c9, 0x9d6ce0, 0xfff3dc},
    {0xff9ee6, 0xffc46b, 0x8fd46e, 0x6fdde6, 0x6a7df0, 0x7b4a36},
    {0xff7aa8, 0xffd166, 0x4fcf95, 0xa8d8ff, 0xc792ea, 0xff8a5c},
    {0xff6f91, 0xfff0a8, 0x48c78e, 0x5aa9e6, 0xe07be0, 0xb5703f},
};
constexpr Palette kCupcake[5] = {
    {0xffa8d0, 0xfff0a0, 0x98f0c8, 0x9cd2ff, 0xcfa8ff, 0xfffaf2},
    {0xff7f9f, 0xffb870, 0xd4ef7a, 0x66d9d0, 0x8f8ff5, 0xa0694a},
    {0xf58ae8, 0xffd45c, 0x7edc9a, 0x7ab8ff, 0xb07cf0, 0xff9a7a},
    {0xff6b81, 0xffc98a, 0xa5e6a0, 0x59c6f2, 0xd9a6ff, 0x6e4030},
    {0xffb0b8, 0xfff29a, 0x4ed1a5, 0x6f94f5, 0xef7fd0, 0xf0a860},
};
constexpr Palette kPie[5] = {
    {0xe8455e, 0xffa552, 0xffe066, 0x9bd66b, 0x5b7fe0, 0x9b59c9},  // cherry, peach, lemon...
    {0xff6f8a, 0xf08a3c, 0xf5d774, 0x5fcfa0, 0x8a7cf0, 0x8b5a3c},
    {0xd93a6a, 0xffb347, 0xb8e068, 0x52c7d8, 0x6d5bd0, 0x6b3f2e},
    {0xf25c54, 0xffd23f, 0x7cc96f, 0x4f93e6, 0xc774d6, 0xa36a47},
    {0xff8fab, 0xff9d3c, 0xe8e06a, 0x3fbf8f, 0x6a78e8, 0xb04a8c},
};

}  // namespace

Rgb kindColour(int world, int subLevel, int kind) {
  if (world < 1 || world > 3 || subLevel < 1 || subLevel > 5 || kind < 1 || kind > 6)
    throw std::out_of_range("no palette colour for world " + std::to_string(world) +
                            ", sub-level " + std::to_string(subLevel) + ", kind " +
                            std::to_string(kind));
  const Palette* family = world == 1 ? kDonut : world == 2 ? kCupcake : kPie;
  // Rotating the row by the sub-level keeps a kind from wearing the same
  // hue level after level: players should read the emblem, not learn a colour.
  const int slot = (kind - 1 + (subLevel - 1)) % 6;
  return hex(family[subLevel - 1][static_cast<std::size_t>(slot)]);
}

const Bakery& bakery() {
  static const Bakery kBakery;
  return kBakery;
}

const Gold& gold() {
  static const Gold kGold;
  return kGold;
}

const Theme& theme(int world) {
  static const Theme kThemes[] = {
      {hex(0xff9cc2), hex(0xffe3ee), hex(0xd9537f), hex(0x8fd9c8)},  // strawberry candy shop
      {hex(0x8fdcd6), hex(0xdff6fb), hex(0x3f97b8), hex(0xffb7d0)},  // mint ice
      {hex(0xf6b268), hex(0xffe9cc), hex(0xb8642a), hex(0xff8f8f)},  // caramel bakery
  };
  if (world < 1 || world > 3)
    throw std::out_of_range("no theme for world " + std::to_string(world));
  return kThemes[world - 1];
}

Rgb ink(Rgb c) { return darken(c, 0.45); }

}  // namespace assetgen
