// The asset folder: the build's holds every file the game reads; the search
// takes the first complete folder and otherwise names the closest and what it
// lacks; a picture, sound or font that cannot be read at run time is
// reported once, and drawing and sound go on without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "art/asset_files.h"
#include "art/catalogue.h"
#include "runtime/draw_list.h"
#include "runtime/log.h"
#include "runtime/sdl/asset_folder.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/sdl_audio.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Builds temporary folders from chosen copies of the files in kBuilt, so the tests control exactly
// what is there. The search tests pass relative names to findAssetFolder and hand its result to
// describeMissingAssets. The run-time tests share a fixture that keeps Platform alive while
// Offscreen or SdlAudio loads from the folder, and count the lines CapturedLog collects. The
// capture has to start before the loader is built and end after it.
const fs::path kBuilt = SWEET_TEST_ASSET_DIR;

// What the program writes to its log while one of these lives.
class CapturedLog {
 public:
  // The sink holds this object's address, so the object must stay where it is while the sink is
  // installed.
  CapturedLog() {
    rt::setLogSink([this](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Drops the sink before lines goes away. It sets an empty one and does not bring back an earlier
  // sink, so two captures must not overlap.
  ~CapturedLog() { rt::setLogSink({}); }
  std::vector<std::string> lines;
};

// A copy of some of the build's files, as a half-finished copy would be.
void copyFiles(const fs::path& to, const std::vector<std::string>& files) {
  // Relative paths are kept. copy_file makes no folders, so each parent is created first; a
  // missing source throws and fails the test.
  for (const std::string& f : files) {
    fs::create_directories((to / f).parent_path());
    fs::copy_file(kBuilt / f, to / f, fs::copy_options::overwrite_existing);
  }
}

TEST(AssetFolder, TheBuildsFolderHoldsEveryFileTheGameReadsAndEverySoundIsListed) {
  const art::Catalogue catalogue;
  const std::vector<std::string> files = art::assetFiles(catalogue);
  EXPECT_EQ(rt::sdl::missingAssets(kBuilt.string(), files), std::vector<std::string>{});
  // A sound the generator makes but the list leaves out would go unchecked.
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(kBuilt / "sounds"))
    written.insert(entry.path().stem().string());
  const std::set<std::string> listed(art::soundNames().begin(), art::soundNames().end());
  // Equality works both ways: a file with no list entry fails as surely as a listed name with no
  // file.
  EXPECT_EQ(written, listed);
  for (int size : art::iconSizes()) EXPECT_TRUE(fs::exists(kBuilt / art::iconFile(size))) << size;
}

TEST(AssetFolder, TheFirstCompleteFolderWinsOverEmptyAndPartialOnes) {
  const std::vector<std::string> files = {"images/circle1.png", "sounds/snd_hand.wav",
                                          "fonts/Quicksand-Bold.ttf"};
  TempDir empty, partial;
  copyFiles(partial.path(), {files[0]});
  // This path is never created, so the search has to pass over a folder that does not exist.
  const std::string none = (empty.path() / "no_such_folder").string();

  const auto found = rt::sdl::findAssetFolder(
      {none, empty.path().string(), partial.path().string(), kBuilt.string()}, files);
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.dir, kBuilt.string());
  EXPECT_TRUE(found.missing.empty());
  EXPECT_EQ(found.lookedIn.size(), 4u);
}

TEST(AssetFolder, WithNoCompleteFolderTheClosestIsNamedWithItsFirstMissingFiles) {
  std::vector<std::string> files;
  for (const std::string& s : art::soundNames()) files.push_back("sounds/" + s + ".wav");
  TempDir empty, partial;
  // Copying files 0 and 2 leaves a gap between the missing ones, so the checks below show that
  // list order is kept.
  copyFiles(partial.path(), {files[0], files[2]});

  const auto search =
      rt::sdl::findAssetFolder({empty.path().string(), partial.path().string()}, files);
  EXPECT_FALSE(search.found);
  EXPECT_EQ(search.dir, partial.path().string());
  ASSERT_EQ(search.missing.size(), files.size() - 2);
  EXPECT_EQ(search.missing[0], files[1]);
  EXPECT_EQ(search.missing[1], files[3]);

  const std::string message = rt::sdl::describeMissingAssets(search);
  SCOPED_TRACE(message);
  EXPECT_NE(message.find("missing from " + partial.path().string()), std::string::npos);
  EXPECT_NE(message.find("looked in " + empty.path().string()), std::string::npos);
  // Three names are spelled out and the rest counted: n files less 2 copied less 3 named is n - 5,
  // so 10 files would read "and 5 more".
  EXPECT_NE(message.find(files[1] + ", " + files[3] + ", " + files[4] + " and " +
                         std::to_string(files.size() - 5) + " more"),
            std::string::npos);
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one message, one line";

  // One folder missing a single file: no "more", no other folders.
  TempDir almost;
  copyFiles(almost.path(), std::vector<std::string>(files.begin(), files.end() - 1));
  const std::string one =
      rt::sdl::describeMissingAssets(rt::sdl::findAssetFolder({almost.path().string()}, files));
  EXPECT_EQ(one,
            "the game's files are missing from " + almost.path().string() + ": " + files.back());
}

// A test's local objects are destroyed before these members, so the renderer or audio is gone
// before platform_ is.
class RunTimeAssets : public testing::Test {
 protected:
  rt::sdl::Platform platform_;
  TempDir dir_;
};

TEST_F(RunTimeAssets, AnUnreadablePictureOrFontIsReportedOnceAndTheRestIsDrawn) {
  copyFiles(dir_.path(), {"images/circle1.png"});
  fs::create_directories(dir_.path() / "images");
  fs::create_directories(dir_.path() / "fonts");
  // Each temporary stream closes at the end of its statement, so the bytes are written before
  // anything loads them.
  std::ofstream(dir_.path() / "images" / "broken.png") << "not a picture";
  std::ofstream(dir_.path() / "fonts" / "broken.ttf") << "not a font";
  rt::sdl::AssetSources assets{dir_.path().string(), {{"label", "fonts/broken.ttf", 30}}};
  const art::Catalogue catalogue;
  const rt::ImageInfo plate = *catalogue.find("circle1");
  const rt::ImageInfo broken{"broken", 20, 20, 0, 0, {}, 1, {}, false};

  CapturedLog log;
  rt::sdl::Offscreen off(assets);
  ASSERT_TRUE(off.ok());
  rt::DrawList list;
  list.drawImage(broken, {.x = 100, .y = 100});
  list.drawText("label", "HELLO", 360, 900, {});
  // Drawn last, so it appears only if the failures before it did not stop the list.
  list.drawImage(plate, {.x = 360, .y = 640});
  std::vector<std::uint32_t> pixels;
  // Reporting on every frame would give six lines; the count below allows two.
  for (int frame = 0; frame < 3; ++frame) pixels = off.render(list);

  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("images/broken.png"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("fonts/broken.ttf"), std::string::npos) << log.lines[1];
  ASSERT_FALSE(pixels.empty());
  // Row times width plus column: the canvas point (360, 640), where the plate was placed.
  EXPECT_NE(pixels[640u * rt::kCanvasWidth + 360u], 0xFF000000u) << "the plate is drawn";
}

TEST_F(RunTimeAssets, AnUnreadableSoundIsReportedOnceAndTheOthersPlay) {
  // With just snd_hand copied, snd_touchClick is absent here, not damaged.
  copyFiles(dir_.path(), {"sounds/snd_hand.wav"});
  CapturedLog log;
  rt::sdl::SdlAudio audio(dir_.path().string());
  if (audio.silent()) GTEST_SKIP() << "no audio device, not even the dummy one";
  for (int i = 0; i < 3; ++i) audio.play("snd_touchClick", 1, false);
  audio.play("snd_hand", 1, false);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("sounds/snd_touchClick.wav"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(audio.present("snd_hand"));
  EXPECT_FALSE(audio.present("snd_touchClick"));
}

}  // namespace
