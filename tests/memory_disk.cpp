/*
 * Models a disk as a table of inodes plus two layers of names: entries on storage and changes
 * still pending. Each operation looks paths up in the merged view of both layers, queues its
 * folder changes as pending, and calls `stepped` so that a test can copy the state at that point.
 * Syncing a folder moves that folder's changes to the storage layer. `afterPowerCut` takes such a
 * state and replays subsets of the pending changes to list what could remain. Inodes are only
 * appended, so an index held in an entry or a change stays valid.
 */
#include "memory_disk.h"

#include <cerrno>
#include <set>
#include <utility>

namespace test {

namespace {

// Normalising is purely lexical: "/save/./a" and "/save/x/../a" give the same key. A trailing
// slash survives it and makes a different key.
std::string key(const std::filesystem::path& path) { return path.lexically_normal().string(); }

std::string parentOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

void applyChange(std::map<std::string, int>& entries, const MemoryDisk::Change& c) {
  // The old name goes first: with the order turned round, a rename onto itself would erase the
  // entry it had just set.
  if (!c.from.empty()) entries.erase(c.from);
  if (c.inode < 0)
    entries.erase(c.name);
  else
    entries[c.name] = c.inode;
}

// A folder whose own entry was lost takes everything under it along.
void dropOrphans(std::map<std::string, int>& entries) {
  // One pass is enough because the map is sorted and a folder's path is a prefix of its
  // children's: "/a" is visited, and perhaps erased, before "/a/b" looks for it.
  for (auto it = entries.begin(); it != entries.end();) {
    const std::string parent = parentOf(it->first);
    if (it->first != "/" && !entries.count(parent))
      it = entries.erase(it);
    else
      ++it;
  }
}

// What a power cut may leave of bytes not yet on storage.
std::vector<std::string> leftOf(const MemoryDisk::Inode& inode) {
  const std::string& d = inode.data;
  std::string garbage(d.size(), '\0');
  // The bytes run from 0x80 to 0xF7 (i = 1 gives 0x80 + 37), so none is ASCII, and every run gets
  // the same ones.
  for (std::size_t i = 0; i < garbage.size(); ++i)
    garbage[i] = static_cast<char>(0x80 + (i * 37) % 120);
  std::vector<std::string> out = {inode.synced, d, d.substr(0, d.size() / 2),
                                  std::string(d.size(), '\0'), garbage};
  std::set<std::string> seen;
  // Short files make forms coincide: new data "a" over an empty synced file halves to "", leaving
  // four forms of five.
  std::erase_if(out, [&](const std::string& s) { return !seen.insert(s).second; });
  return out;
}

std::string describe(const MemoryDisk::State& s) {
  std::string out;
  for (const auto& [name, inode] : s.synced)
    out += name + "=" + (s.inodes[inode].folder ? "/" : s.inodes[inode].synced) + "\n";
  return out;
}

}  // namespace

MemoryDisk::MemoryDisk() {
  state_.inodes.push_back({true, "", ""});
  state_.synced["/"] = 0;
}

void MemoryDisk::addFolder(const std::string& path) {
  state_.inodes.push_back({true, "", ""});
  state_.synced[key(path)] = static_cast<int>(state_.inodes.size()) - 1;
}

void MemoryDisk::addFile(const std::string& path, const std::string& data) {
  state_.inodes.push_back({false, data, data});
  state_.synced[key(path)] = static_cast<int>(state_.inodes.size()) - 1;
}

std::map<std::string, int> MemoryDisk::entries(const State& state) {
  std::map<std::string, int> out = state.synced;
  // Order matters: a file created as "/a.tmp" and then renamed to "/a" ends as the single entry
  // "/a".
  for (const Change& c : state.pending) applyChange(out, c);
  dropOrphans(out);
  return out;
}

std::vector<MemoryDisk::State> MemoryDisk::afterPowerCut(const State& state) {
  std::vector<State> out;
  std::set<std::string> seen;
  const std::size_t n = state.pending.size();
  // Each bit of `kept` says whether one pending change survived, so three changes give 8 subsets.
  // The work doubles with each pending change, and `n` must stay below the bits of a size_t.
  for (std::size_t kept = 0; kept < (std::size_t{1} << n); ++kept) {
    std::map<std::string, int> names = state.synced;
    // Survivors are replayed in their original order. A rename whose create was lost still works,
    // since the change carries the inode.
    for (std::size_t i = 0; i < n; ++i)
      if (kept & (std::size_t{1} << i)) applyChange(names, state.pending[i]);
    dropOrphans(names);
    // Each file not yet on storage may be left in any of its forms.
    std::vector<int> unsynced;
    for (const auto& [name, inode] : names) {
      const Inode& i = state.inodes[inode];
      if (!i.folder && i.data != i.synced) unsynced.push_back(inode);
    }
    std::vector<State> partial = {State{state.inodes, names, {}}};
    // Builds every combination of forms: two unsynced files with five forms each turn the one
    // starting state into 25.
    for (int inode : unsynced) {
      std::vector<State> next;
      for (const State& p : partial) {
        for (const std::string& left : leftOf(state.inodes[inode])) {
          State s = p;
          s.inodes[inode].data = s.inodes[inode].synced = left;
          next.push_back(std::move(s));
        }
      }
      partial = std::move(next);
    }
    for (State& s : partial) {
      // Inodes that no surviving name reaches are settled too, so a returned state has no unsynced
      // bytes.
      for (Inode& i : s.inodes) i.data = i.synced;
      if (seen.insert(describe(s)).second) out.push_back(std::move(s));
    }
  }
  return out;
}

int MemoryDisk::find(const std::filesystem::path& path) const {
  const std::map<std::string, int> names = entries(state_);
  const auto it = names.find(key(path));
  return it == names.end() ? -1 : it->second;
}

bool MemoryDisk::folderAt(const std::filesystem::path& path) const {
  const int inode = find(path);
  return inode >= 0 && state_.inodes[inode].folder;
}

void MemoryDisk::change(Change c) {
  state_.pending.push_back(std::move(c));
  stepped();
}

void MemoryDisk::stepped() {
  if (onStep) onStep(state_);
}

rt::FileLayer::Type MemoryDisk::type(const std::filesystem::path& path, bool, int& error) {
  error = 0;
  const int inode = find(path);
  if (inode < 0) return Type::kMissing;
  return state_.inodes[inode].folder ? Type::kDirectory : Type::kRegular;
}

int MemoryDisk::read(const std::filesystem::path& path, bool, std::size_t limit, std::string& out) {
  out.clear();
  const int inode = find(path);
  if (inode < 0) return ENOENT;
  if (state_.inodes[inode].folder) return kNotRegular;
  out = state_.inodes[inode].data;
  return out.size() > limit ? kTooLarge : 0;
}

int MemoryDisk::readLink(const std::filesystem::path&, std::filesystem::path&) { return EINVAL; }

// Passes three points for a cut: an empty file, unsynced bytes, synced bytes. Even after the last,
// the name stays pending until the parent folder is synced.
int MemoryDisk::create(const std::filesystem::path& path, std::string_view data,
                       std::string& step) {
  step = "creating";
  const std::string name = key(path);
  if (!folderAt(parentOf(name))) return ENOENT;
  if (find(name) >= 0) return EEXIST;
  state_.inodes.push_back({false, "", ""});
  const int inode = static_cast<int>(state_.inodes.size()) - 1;
  change(Change{parentOf(name), name, inode, ""});
  state_.inodes[inode].data = std::string(data);
  stepped();
  state_.inodes[inode].synced = state_.inodes[inode].data;
  stepped();
  return 0;
}

int MemoryDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int inode = find(from);
  if (inode < 0) return ENOENT;
  if (!folderAt(parentOf(key(to)))) return ENOENT;
  // One change carries both names, so a cut leaves either the old or the new, and syncing the
  // target's folder settles both.
  change(Change{parentOf(key(to)), key(to), inode, key(from)});
  return 0;
}

int MemoryDisk::remove(const std::filesystem::path& path) {
  const int inode = find(path);
  if (inode < 0) return ENOENT;
  if (state_.inodes[inode].folder) return EISDIR;
  change(Change{parentOf(key(path)), key(path), -1, ""});
  return 0;
}

int MemoryDisk::makeDirectory(const std::filesystem::path& path) {
  const std::string name = key(path);
  if (!folderAt(parentOf(name))) return ENOENT;
  if (find(name) >= 0) return EEXIST;
  state_.inodes.push_back({true, "", ""});
  change(Change{parentOf(name), name, static_cast<int>(state_.inodes.size()) - 1, ""});
  return 0;
}

int MemoryDisk::syncDirectory(const std::filesystem::path& path) {
  const std::string name = key(path);
  if (!folderAt(name)) return ENOENT;
  std::vector<Change> still;
  // Changes of other folders stay pending in their order. An entry may thus reach storage before
  // its own folder does; `dropOrphans` then removes it if the folder is lost.
  for (Change& c : state_.pending) {
    if (c.folder == name)
      applyChange(state_.synced, c);
    else
      still.push_back(std::move(c));
  }
  state_.pending = std::move(still);
  stepped();
  return 0;
}

}  // namespace test
