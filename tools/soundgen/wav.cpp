/*
 * Builds a complete WAV image in memory, a 44-byte header and then interleaved frames, and writes
 * it in one call. The channels are checked first, so a bad set throws before the target is opened
 * or truncated.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

// WAV is little-endian whatever the machine is, so bytes are written one by one.
void put(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::int16_t toPcm(float v) {
  const double scaled = std::round(static_cast<double>(v) * 32767.0);
  // Clamping happens while still a double, since casting an out-of-range value is undefined; 1.5
  // becomes 32767.
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<Samples>& channels) {
  if (channels.empty() || channels.size() > 2) throw std::invalid_argument("one or two channels");
  const std::size_t frames = channels[0].size();
  for (const Samples& c : channels)
    if (c.size() != frames) throw std::invalid_argument("channels differ in length");

  const auto channelCount = static_cast<std::uint32_t>(channels.size());
  const std::uint32_t blockAlign = channelCount * 2;
  const auto dataBytes = static_cast<std::uint32_t>(frames * blockAlign);

  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 100 stereo frames hold 400 data bytes, giving
  // 436 here.
  put(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(bytes, 16, 4);  // size of the fmt chunk
  put(bytes, 1, 2);   // PCM
  put(bytes, channelCount, 2);
  put(bytes, kSampleRate, 4);
  put(bytes, kSampleRate * blockAlign, 4);
  put(bytes, blockAlign, 2);
  put(bytes, 16, 2);  // bits per sample
  bytes += "data";
  put(bytes, dataBytes, 4);
  for (std::size_t i = 0; i < frames; ++i)
    for (const Samples& c : channels) put(bytes, static_cast<std::uint16_t>(toPcm(c[i])), 2);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, because write does nothing on a failed stream.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
