// The art catalogue: every image the game names, with its size, origin and
// collision box. The game reads boxes from it; the asset generator reads sizes
// from it and draws the pictures.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/platform.h"

namespace art {

// What a picture shows, so the generator knows how to draw a row.
enum class Look {
  kPartSlice,      // one slice of a ring, drawn in its place around the origin
  kGoldenRing,     // the whole wild piece
  kPreviewSingle,  // preview tile with one slice
  kPreviewMulti,   // preview tile with two or three neighbouring slices
  kPreviewBonus,   // preview tile with the wild piece
  kPlate,          // an outer circle
  kMainPlate,      // the main circle of a world
  kCloud,
  kBackground,
  kSprite,          // any other picture; the generator draws it by its name
  kSurroundShade,   // a picture's rows as a strip to stretch past the canvas (`source`)
  kSurroundPattern  // a pattern's tile, drawn by its name
};

struct Entry {
  rt::ImageInfo info;
  Look look = Look::kPlate;
  int world = 0;           // 1 donut, 2 cupcake, 3 pie; 0 when it does not apply
  int subLevel = 0;        // palette 1..5
  std::vector<int> kinds;  // part kinds shown, 1..6
  std::string source;      // the picture a surround's shade continues
};

class Catalogue : public rt::ImageCatalogue {
 public:
  Catalogue();
  const rt::ImageInfo* find(const std::string& name) const override;
  const Entry* entry(const std::string& name) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void add(Entry e);
  void addSprites();
  // The surrounds of the pictures that fill the canvas, and the banner held
  // at the screen's bottom (screen_fill.cpp).
  void fillTheScreen();
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// World prefix of the part images: donut, cupcake, pie.
const char* familyName(int world);

// Fonts by the game's names.
struct FontInfo {
  std::string name;
  std::string file;  // a TrueType file of the asset folder
  int size = 0;      // in canvas pixels
};
const std::vector<FontInfo>& fonts();

}  // namespace art
