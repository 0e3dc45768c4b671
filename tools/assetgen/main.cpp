// sweet-assetgen: draws every image of the art catalogue with Cairo. By
// default it writes the window's two sets: OUT/images/NAME.png at twice the
// catalogue's size, so the pictures stay sharp on high-density phone
// screens, and OUT/images-1x/NAME.png at its own size, for screens that show
// the canvas no larger than that. With --scale N, one set in OUT/images/.
//
//   sweet-assetgen --out DIR [--scale N]
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "art/asset_files.h"
#include "art/catalogue.h"
#include "draw.h"
#include "sprites.h"

namespace assetgen {

void drawEntry(Canvas& c, const art::Entry& e, int frame) {
  using art::Look;
  switch (e.look) {
    case Look::kPartSlice:
      for (int kind : e.kinds)
        drawSlice(c, e.world, kind, slicesOf(e.world, e.subLevel, kind), true);
      return;
    case Look::kGoldenRing:
      drawGoldenRing(c, e.world);
      return;
    case Look::kPreviewSingle:
    case Look::kPreviewMulti:
    case Look::kPreviewBonus:
      drawPreview(c, e);
      return;
    case Look::kPlate:
      drawPlate(c);
      return;
    case Look::kMainPlate:
      drawMainPlate(c, e.world);
      return;
    case Look::kCloud: {
      // cloud1, cloud2...: the trailing number picks the shape.
      const std::string& n = e.info.name;
      const bool numbered = !n.empty() && std::isdigit(static_cast<unsigned char>(n.back()));
      drawCloud(c, numbered ? n.back() - '0' : 1);
      return;
    }
    case Look::kBackground:
      drawBackground(c, e.world);
      return;
    case Look::kSprite:
      drawSprite(c, e.info.name, frame);
      return;
    case Look::kSurroundShade:
      drawSurroundShade(c, e);
      return;
    case Look::kSurroundPattern:
      drawSurroundPattern(c, e.info.name);
      return;
  }
  throw std::runtime_error("no drawing for the look of " + e.info.name);
}

}  // namespace assetgen

namespace {

struct Options {
  std::filesystem::path out;
  std::vector<rt::ImageSet> sets = art::windowImageSets();
};

void usage(std::ostream& os) {
  os << "usage: sweet-assetgen --out DIR [--scale N]\n"
        "  draws every catalogue image into DIR/images/NAME.png at twice its size and into\n"
        "  DIR/images-1x/NAME.png at its size, or with --scale only into DIR/images/ at N\n"
        "  times its size, and the program's icon into DIR/icons/\n";
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--out") {
      o.out = value();
    } else if (arg == "--scale") {
      const std::string v = value();
      std::size_t used = 0;
      int scale = 0;
      try {
        scale = std::stoi(v, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != v.size() || scale < 1 || scale > 8)
        throw std::invalid_argument("--scale wants a whole number from 1 to 8, not '" + v + "'");
      // One set, as a page's folder holds: in the page's picture folder.
      o.sets = {{art::pageImageSets().front().folder, scale}};
    } else if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      std::exit(0);
    } else {
      throw std::invalid_argument("unknown argument '" + arg + "'");
    }
  }
  if (o.out.empty()) throw std::invalid_argument("--out is required");
  return o;
}

// An animated picture is a strip of its frames side by side. Each frame is
// drawn on a canvas of its own first, so no shadow or glow of one frame
// spills into its neighbour.
void drawOne(const art::Entry& e, int scale, const std::filesystem::path& images) {
  const rt::ImageInfo& info = e.info;
  const int frames = std::max(1, info.frames);
  assetgen::Canvas strip =
      assetgen::makeCanvas(info.width * frames, info.height, info.originX, info.originY, scale);
  if (frames == 1) {
    assetgen::drawEntry(strip, e, 0);
  } else {
    for (int f = 0; f < frames; ++f) {
      assetgen::Canvas frame =
          assetgen::makeCanvas(info.width, info.height, info.originX, info.originY, scale);
      assetgen::drawEntry(frame, e, f);
      assetgen::paintLayer(strip, frame, 1, f * info.width, 0);
    }
  }
  assetgen::writePng(strip, (images / (info.name + ".png")).string());
}

// One picture of one set.
struct Job {
  const art::Entry* entry;
  int scale;
  std::filesystem::path folder;
  long pixels() const { return long{entry->info.width} * entry->info.height * scale * scale; }
};

// The pictures are independent, so they are drawn on all cores; the biggest
// go first so no core is left with a backdrop at the end.
void generate(const Options& o) {
  const art::Catalogue catalogue;
  std::vector<Job> order;
  for (const rt::ImageSet& set : o.sets) {
    const std::filesystem::path folder = o.out / set.folder;
    std::filesystem::create_directories(folder);
    for (const art::Entry& e : catalogue.entries()) order.push_back({&e, set.scale, folder});
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Job& a, const Job& b) { return a.pixels() > b.pixels(); });

  std::atomic<std::size_t> next{0};
  std::mutex failureLock;
  std::string failure;
  const auto work = [&] {
    for (std::size_t i = next++; i < order.size(); i = next++) {
      try {
        drawOne(*order[i].entry, order[i].scale, order[i].folder);
      } catch (const std::exception& e) {
        const std::lock_guard<std::mutex> hold(failureLock);
        if (failure.empty()) failure = order[i].entry->info.name + ": " + e.what();
        next = order.size();
      }
    }
  };
  const unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < cores; ++i) workers.emplace_back(work);
  for (std::thread& t : workers) t.join();
  if (!failure.empty()) throw std::runtime_error(failure);
  assetgen::writeAppIcons(o.out);
}

}  // namespace

// Fontconfig, which Cairo asks for the lettering's font, keeps its loaded
// configuration until the process ends; under LeakSanitizer that would fail
// every sanitized build, so that one library's memory is not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  try {
    generate(parse(argc, argv));
  } catch (const std::invalid_argument& e) {
    std::cerr << "sweet-assetgen: " << e.what() << "\n";
    usage(std::cerr);
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "sweet-assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
