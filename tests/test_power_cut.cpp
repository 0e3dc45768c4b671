// A power cut at every step of a save: each state it could leave on storage
// loads, never shows less than the progress already on storage, and takes
// the next save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "memory_disk.h"
#include "shell/progress_store.h"

namespace {

const std::string kFolder = "/home/player/saves";
const auto kQuiet = [](const std::string&) {};

std::string saveFile(int level) { return "[Level]\nLatest = " + std::to_string(level) + "\n"; }

double loadFrom(const test::MemoryDisk::State& state) {
  test::MemoryDisk disk(state);
  return game::ProgressStore(kFolder, kQuiet, {}, disk).load();
}

// What is surely on storage: what is left when every change not yet on
// storage is lost.
double durableIn(test::MemoryDisk::State state) {
  for (test::MemoryDisk::Inode& i : state.inodes) i.data = i.synced;
  state.pending.clear();
  return loadFrom(state);
}

struct Figures {
  int cutPoints = 0;
  int states = 0;
  int losses = 0;
};

// Saves `level` on `disk`, cuts the power after each of the save's steps,
// and checks every state left.
Figures cutEveryStep(test::MemoryDisk& disk, double level) {
  std::vector<test::MemoryDisk::State> points = {disk.state()};
  disk.onStep = [&](const test::MemoryDisk::State& s) { points.push_back(s); };
  EXPECT_TRUE(game::ProgressStore(kFolder, kQuiet, {}, disk).save(level));
  disk.onStep = {};

  Figures f;
  double durable = 0;
  for (const test::MemoryDisk::State& point : points) {
    SCOPED_TRACE("after step " + std::to_string(f.cutPoints));
    ++f.cutPoints;
    durable = std::max(durable, durableIn(point));
    // Once the save has said it succeeded, its level is what must be kept.
    const double floor = &point == &points.back() ? level : durable;
    for (const test::MemoryDisk::State& left : test::MemoryDisk::afterPowerCut(point)) {
      ++f.states;
      const double loaded = loadFrom(left);
      if (loaded < floor) ++f.losses;
      EXPECT_GE(loaded, floor);

      test::MemoryDisk again(left);
      game::ProgressStore next(kFolder, kQuiet, {}, again);
      EXPECT_TRUE(next.save(level + 1));
      EXPECT_EQ(loadFrom(again.state()), std::max(loaded, level + 1));
    }
  }
  return f;
}

TEST(PowerCut, NoStateASaveCanLeaveLosesProgress) {
  struct Case {
    const char* name;
    std::function<void(test::MemoryDisk&)> lay;  // what the save folder holds
    double saving;
  };
  const Case cases[] = {
      {"the first save, into a folder made for it", [](test::MemoryDisk&) {}, 12},
      {"the second save, which makes the backup",
       [](test::MemoryDisk& d) {
         d.addFolder(kFolder);
         d.addFile(kFolder + "/save.ini", saveFile(12));
       },
       13},
      {"a save over a file and its backup",
       [](test::MemoryDisk& d) {
         d.addFolder(kFolder);
         d.addFile(kFolder + "/save.ini", saveFile(13));
         d.addFile(kFolder + "/save.ini.bak", saveFile(12));
       },
       14},
  };
  Figures all;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::MemoryDisk disk;  // the player's home is there, on storage
    disk.addFolder("/home");
    disk.addFolder("/home/player");
    c.lay(disk);
    const Figures f = cutEveryStep(disk, c.saving);
    std::cout << c.name << ": " << f.cutPoints << " cut points, " << f.states << " states, "
              << f.losses << " losses\n";
    all.cutPoints += f.cutPoints;
    all.states += f.states;
    all.losses += f.losses;
  }
  std::cout << "in all: " << all.cutPoints << " cut points, " << all.states << " states, "
            << all.losses << " losses\n";
  EXPECT_EQ(all.losses, 0);
}

}  // namespace
