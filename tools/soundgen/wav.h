// Writing sounds as WAV files the game's mixer loads: 16-bit PCM at the
// synthesizer's rate, one or two channels.
#pragma once

#include <filesystem>
#include <vector>

#include "synth.h"

namespace soundgen {

// Interleaves the channels (all of one length) into OUT; throws on failure.
void writeWav(const std::filesystem::path& path, const std::vector<Samples>& channels);

}  // namespace soundgen
