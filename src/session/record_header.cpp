/*
 * Stamps a record with the game's version and a hash of its rule tables, and compares that stamp
 * before a record is played again. Writing and checking share kMark and gameIdentity, so a change
 * in any hashed table makes earlier records refused. Seed and scene are not compared.
 */
#include "session/record_header.h"

#include <cstdio>
#include <string_view>

#include "art/level_shape.h"
#include "game/level_table.h"
#include "game/piece_codes.h"
#include "runtime/numbers.h"
#include "scoring/ice.h"
#include "scoring/tries.h"

namespace session {

namespace {

constexpr std::string_view kMark = "# sweet-rings ";

// FNV-1a over the tables written out as text, so every platform, the
// browser's too, gets the same hash for the same rules.
class Hash {
 public:
  Hash& operator<<(std::string_view text) {
    // Bytes are taken unsigned, so text beyond ASCII hashes alike whether char is signed or not.
    for (unsigned char c : text) value_ = (value_ ^ c) * 0x100000001b3u;
    // The closing ';' keeps neighbours apart: "1", "23" hashes as 1;23; but "12", "3" as 12;3;.
    value_ = (value_ ^ ';') * 0x100000001b3u;
    return *this;
  }
  Hash& operator<<(double number) { return *this << rt::formatReal(number); }
  std::string hex() const {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(value_));
    return out;
  }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325u;
};

std::string rulesHash() {
  Hash h;
  for (int p = 1; p <= game::chainLength(); ++p) {
    // Code 23 splits into levelInfo(2, 3), and tryLimit gets the world, 2.
    const int code = game::chainCode(p);
    const game::LevelInfo* level = game::levelInfo(code / 10, code % 10);
    h << level->code << level->label << level->goal << level->meterFactor;
    h << game::tryLimit(code / 10);
  }
  for (const game::PieceCode& piece : game::allPieceCodes()) {
    h << game::codeNumber(piece.code) << piece.drawIndex << piece.previewKind;
    for (int kind : piece.kinds) h << kind;
  }
  for (const art::WorldShape& world : art::shape().worlds)
    for (game::Piece code : game::worldCodes(world.world)) h << game::codeNumber(code);
  for (const game::IceRule& r : game::iceRules())
    h << r.level << r.from << r.below << static_cast<int>(r.needs) << static_cast<int>(r.action);
  return h.hex();
}

}  // namespace

std::string gameIdentity() { return std::string(SWEET_VERSION) + " rules " + rulesHash(); }

std::string recordHeader(std::uint64_t seed, const std::string& scene) {
  return std::string(kMark) + gameIdentity() + " --seed " + std::to_string(seed) + " --scene " +
         scene;
}

std::string refuseRecordOfAnotherGame(const std::string& firstLine) {
  if (!firstLine.starts_with(kMark)) return "";
  const std::string_view rest = std::string_view(firstLine).substr(kMark.size());
  const std::string& mine = gameIdentity();
  // The identity must end at a space or the line's end; a longer word that merely begins with it
  // is refused.
  if (rest.starts_with(mine) && (rest.size() == mine.size() || rest[mine.size()] == ' ')) return "";
  // From "0.1 rules 01ab --seed 7" this keeps "0.1 rules 01ab"; without " --" the whole rest is
  // kept.
  const std::string_view theirs =
      rest.starts_with("--") ? "that names no version" : rest.substr(0, rest.find(" --"));
  return "a record of sweet-rings " + std::string(theirs) + ", not of this game (sweet-rings " +
         mine + "): it would not play the same";
}

}  // namespace session
