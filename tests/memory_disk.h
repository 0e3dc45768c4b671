// A disk in memory that keeps what is on storage apart from what is only in
// the system's caches, so a test can build every state a power cut could
// leave at any step of a save.
//
// A file's bytes reach storage when it is synced; a folder's changes (files
// made, renamed or removed in it, folders made) when the folder is synced.
// Until then a power cut may lose any of them: bytes lost, cut short, zeroed
// or garbled; folder changes lost in any subset.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/file_layer.h"

namespace test {

class MemoryDisk final : public rt::FileLayer {
 public:
  struct Inode {
    bool folder = false;
    std::string data;    // what a read sees now
    std::string synced;  // what storage holds
  };
  // A folder change not on storage yet: the entry `name` (a whole path)
  // names `inode` (-1: removed); a rename also takes `from` away.
  struct Change {
    std::string folder;
    std::string name;
    int inode = -1;
    std::string from;
  };
  struct State {
    std::vector<Inode> inodes;
    std::map<std::string, int> synced;  // entries on storage, by whole path
    std::vector<Change> pending;        // in the order they were made
  };

  // A disk holding only the root folder, "/".
  MemoryDisk();
  explicit MemoryDisk(State state) : state_(std::move(state)) {}

  // On storage at once, for laying out a test.
  void addFolder(const std::string& path);
  void addFile(const std::string& path, const std::string& data);

  const State& state() const { return state_; }
  // Told after every step that changes the disk: each is a point a power
  // cut may come after.
  std::function<void(const State&)> onStep;

  // Every distinct state a power cut could leave after `state`, each as it
  // is on storage, with nothing pending.
  static std::vector<State> afterPowerCut(const State& state);
  // The entries of `state` as a read sees them: on storage, then the
  // pending changes.
  static std::map<std::string, int> entries(const State& state);

  Type type(const std::filesystem::path& path, bool follow, int& error) override;
  int read(const std::filesystem::path& path, bool follow, std::size_t limit,
           std::string& out) override;
  int readLink(const std::filesystem::path& path, std::filesystem::path& target) override;
  int create(const std::filesystem::path& path, std::string_view data, std::string& step) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int remove(const std::filesystem::path& path) override;
  int makeDirectory(const std::filesystem::path& path) override;
  int syncDirectory(const std::filesystem::path& path) override;

 private:
  int find(const std::filesystem::path& path) const;  // the inode, or -1
  bool folderAt(const std::filesystem::path& path) const;
  void change(Change c);
  void stepped();

  State state_;
};

}  // namespace test
