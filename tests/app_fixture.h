// The whole app run headlessly from a given scene, with its own save folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "level_fixture.h"

namespace testing_support {

// A folder of its own for each test, removed at the end.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("sweet-rings-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The app started as the program starts it, then in `scene`.
class App : public Level {
 public:
  // `ads`: the run's ad service, made before the app starts, as the
  // program makes it; none: one that never loads an ad.
  App(const std::string& scene, const std::filesystem::path& saveDir, std::uint64_t seed = 1,
      rt::AdService* ads = nullptr)
      : Level(
            scene, seed, [&](Level& l) { l.session().startApp(saveDir); }, ads) {}

  // Frames until a scene is entered (the same one again counts); the number
  // of frames run.
  int untilSceneChanges(int limit = 400) {
    const int entries = world().sceneEntries();
    int n = 0;
    while (world().sceneEntries() == entries && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
  void back() {
    rt::FrameInput in;
    in.back = true;
    frame(in);
  }
  rt::Entity* first(const std::string& kind) { return world().first(world().kind(kind)); }
  // Taps the first entity of a kind where it stands.
  void tapOn(const std::string& kind) {
    rt::Entity* e = first(kind);
    ASSERT_NE(e, nullptr) << kind;
    tap(e->x, e->y);
  }
};

}  // namespace testing_support
