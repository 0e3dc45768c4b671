// The synthesized sounds: every sound the game plays is a 16-bit 44.1 kHz
// PCM file of a sane length, loud enough to hear but never clipped; the
// effects start and end at silence, and each music loop's end runs into its
// start with no click and no gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kSounds = std::string(SWEET_TEST_ASSET_DIR) + "/sounds/";
constexpr int kRate = 44100;

struct Wav {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;  // interleaved

  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
  int at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

std::uint32_t little(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// Walks the RIFF chunks by hand; other chunks may come before fmt and data.
bool readWav(const std::string& path, Wav& wav) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return false;
  bool haveFormat = false;
  bool haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::size_t size = little(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return false;
    if (id == "fmt " && size >= 16) {
      wav.format = static_cast<int>(little(b, body, 2));
      wav.channels = static_cast<int>(little(b, body + 2, 2));
      wav.rate = static_cast<int>(little(b, body + 4, 4));
      wav.bits = static_cast<int>(little(b, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(little(b, body + i, 2)));
      haveData = true;
    }
    at = body + size + (size % 2);  // chunks are padded to even sizes
  }
  return haveFormat && haveData;
}

enum class Kind { kEffect, kMusic };

struct Expected {
  const char* name;
  Kind kind;
};

const Expected kAll[] = {
    {"snd_startMenuBackgroundMusicLoop", Kind::kMusic},
    {"snd_gamePlayBackgroundMusic", Kind::kMusic},
    {"snd_levelButtonPressed", Kind::kEffect},
    {"snd_inGameMenuButtons", Kind::kEffect},
    {"snd_touchClick", Kind::kEffect},
    {"snd_wrongPart", Kind::kEffect},
    {"snd_successfulCircle", Kind::kEffect},
    {"snd_bonusSound", Kind::kEffect},
    {"snd_extraLife", Kind::kEffect},
    {"snd_hand", Kind::kEffect},
    {"snd_iceBegin", Kind::kEffect},
    {"snd_iceEnd", Kind::kEffect},
    {"snd_nextLevel", Kind::kEffect},
    {"snd_gameOver", Kind::kEffect},
};

void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

class Sound : public testing::TestWithParam<Expected> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(readWav(kSounds + GetParam().name + ".wav", wav_))
        << "missing or not a WAV file: " << GetParam().name;
  }
  bool music() const { return GetParam().kind == Kind::kMusic; }
  Wav wav_;
};

TEST_P(Sound, IsSixteenBitPcmAtTheGamesRateAndASaneLength) {
  EXPECT_EQ(wav_.format, 1) << "PCM";
  EXPECT_EQ(wav_.bits, 16);
  EXPECT_EQ(wav_.rate, kRate);
  if (music()) {
    EXPECT_TRUE(wav_.channels == 1 || wav_.channels == 2) << wav_.channels;
    EXPECT_GE(wav_.seconds(), 15);
    EXPECT_LE(wav_.seconds(), 60);
  } else {
    EXPECT_EQ(wav_.channels, 1);
    EXPECT_GT(wav_.seconds(), 0.02);
    EXPECT_LT(wav_.seconds(), 3);
  }
}

TEST_P(Sound, PeaksUnderFullScaleYetCanBeHeard) {
  int peak = 0;
  for (std::int16_t s : wav_.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 0.95 * 32767) << "too close to clipping";
  EXPECT_GT(peak, 0.1 * 32767) << "too quiet";
}

// The largest step between neighbouring samples in [from, to) of a channel.
int largestStep(const Wav& w, int channel, std::size_t from, std::size_t to) {
  int largest = 0;
  for (std::size_t f = from + 1; f < to; ++f)
    largest = std::max(largest, std::abs(w.at(f, channel) - w.at(f - 1, channel)));
  return largest;
}

double rms(const Wav& w, int channel, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t f = from; f < to; ++f)
    sum += static_cast<double>(w.at(f, channel)) * w.at(f, channel);
  return std::sqrt(sum / static_cast<double>(to - from)) / 32767;
}

TEST_P(Sound, EdgesMeetWithoutAClick) {
  const std::size_t n = wav_.frames();
  ASSERT_GT(n, static_cast<std::size_t>(music() ? kRate : 1));
  for (int c = 0; c < wav_.channels; ++c) {
    SCOPED_TRACE("channel " + std::to_string(c));
    const int first = wav_.at(0, c);
    const int last = wav_.at(n - 1, c);
    if (!music()) {
      EXPECT_LT(std::abs(first), 0.01 * 32767) << "starts with a click";
      EXPECT_LT(std::abs(last), 0.01 * 32767) << "stops with a click";
      continue;
    }
    // Looping, the last sample is followed by the first: that step must be
    // no bigger than the music's own steps on either side of the seam.
    const std::size_t near = kRate / 100;
    const int around = std::max(largestStep(wav_, c, 0, near), largestStep(wav_, c, n - near, n));
    EXPECT_LE(std::abs(first - last), 2 * around + 16) << "a click at the loop's seam";
    // A loop that fades out or in leaves a silent gap at the seam.
    const std::size_t edge = kRate / 20;
    EXPECT_GT(rms(wav_, c, 0, edge), 0.003) << "silence at the start";
    EXPECT_GT(rms(wav_, c, n - edge, n), 0.003) << "silence at the end";
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, Sound, testing::ValuesIn(kAll),
                         [](const testing::TestParamInfo<Expected>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
