// The first line of a record names the game that played it, so a record is
// only played again by the same game:
//   # sweet-rings 0.1 rules 0123456789abcdef --seed 7 --scene level23
#pragma once

#include <cstdint>
#include <string>

namespace session {

// The game's version and the hash of the tables its rules play by (the
// levels, the try limits, the pieces, the ice), as a record's header gives them.
std::string gameIdentity();

// The header of a record of a run with that seed, started in that scene.
std::string recordHeader(std::uint64_t seed, const std::string& scene);

// For a script's first line: empty when the script may be played (it is no
// record, or a record of this game); else why not, in one line.
std::string refuseRecordOfAnotherGame(const std::string& firstLine);

}  // namespace session
