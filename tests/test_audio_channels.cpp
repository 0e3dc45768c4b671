#include <SDL_stdinc.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/sdl/audio_channels.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/sdl_audio.h"

namespace {

using rt::sdl::ChannelSlot;
using rt::sdl::chooseChannel;

struct Case {
  const char* what;
  std::vector<ChannelSlot> slots;
  int priority;
  int channel;
};

TEST(AudioChannels, NewSoundsTakeAFreeOrTheLeastImportantChannel) {
  const ChannelSlot free{};
  const Case cases[] = {
      {"no channels at all", {}, 5, -1},
      {"the first free channel", {{true, 9, 1}, free, free}, 0, 1},
      {"free beats replacing a lower priority", {{true, 0, 1}, {true, 0, 2}, free}, 9, 2},
      {"all busy: the lowest priority goes", {{true, 5, 1}, {true, 2, 2}, {true, 7, 3}}, 4, 1},
      {"equal priority may be replaced", {{true, 5, 1}, {true, 6, 2}}, 5, 0},
      {"among the lowest, the oldest goes", {{true, 3, 9}, {true, 3, 4}, {true, 8, 1}}, 3, 1},
      {"everything matters more: dropped", {{true, 5, 1}, {true, 6, 2}}, 4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(chooseChannel(c.slots, c.priority), c.channel);
  }
}

// A second of silence, 16-bit mono, as a sound file.
void writeWav(const std::filesystem::path& path) {
  const std::uint32_t rate = 22050, samples = rate, dataBytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  const std::vector<char> zeros(dataBytes, 0);
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Sets an environment variable for the life of a test, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

class SdlAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("sweet_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "sounds");
    for (const char* name : {"music", "pop", "chime", "whoosh"})
      writeWav(dir_ / "sounds" / (std::string(name) + ".wav"));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// Looping sounds never end by themselves, so channel use is exact.
TEST_F(SdlAudioTest, LoopsHoldChannelsByPriorityAndStopByName) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");  // a device on any machine, heard by none
  rt::sdl::Platform platform;
  rt::sdl::SdlAudio audio(dir_.string(), 3);
  ASSERT_FALSE(audio.silent());

  audio.play("music", 1, true);
  audio.play("pop", 5, true);
  audio.play("pop", 5, true);
  EXPECT_TRUE(audio.present("music"));

  audio.play("chime", 7, true);  // all busy: takes the music's channel
  EXPECT_FALSE(audio.present("music"));
  EXPECT_TRUE(audio.present("chime"));
  audio.play("whoosh", 2, true);  // everything playing matters more
  EXPECT_FALSE(audio.present("whoosh"));
  audio.play("missing", 9, false);  // no file: silent, nothing replaced
  EXPECT_FALSE(audio.present("missing"));

  std::vector<std::string> names = audio.playing();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"chime", "pop"}));

  audio.pauseAll();  // paused sounds are still present, but not playing
  EXPECT_TRUE(audio.present("pop"));
  EXPECT_TRUE(audio.playing().empty());
  audio.stop("pop");  // both of its channels
  EXPECT_FALSE(audio.present("pop"));
  audio.resumeAll();
  EXPECT_TRUE(audio.present("chime"));
  EXPECT_EQ(audio.playing(), std::vector<std::string>{"chime"});
  audio.play("pop", 5, true);  // a sound started after a pause plays at once
  audio.pauseAll();
  audio.play("whoosh", 9, true);
  EXPECT_EQ(audio.playing(), std::vector<std::string>{"whoosh"});
  audio.stopAll();
  EXPECT_TRUE(audio.playing().empty());
}

// A browser decodes sounds off the game's thread and hands their samples
// in; the audio owns them from then on, kept or freed (the sanitizers' leak
// check sees to that).
TEST_F(SdlAudioTest, ASoundDecodedElsewherePlaysFromItsSamplesUnlessItWasReadAlready) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  rt::sdl::Platform platform;
  rt::sdl::SdlAudio audio(dir_.string(), 3);
  ASSERT_FALSE(audio.silent());
  const rt::sdl::SdlAudio::Format f = audio.deviceFormat();
  EXPECT_GT(f.rate, 0);
  EXPECT_GT(f.channels, 0);
  const auto silence = [](std::uint32_t bytes) {
    auto* p = static_cast<std::uint8_t*>(SDL_malloc(bytes));
    std::fill(p, p + bytes, std::uint8_t{0});
    return p;
  };
  audio.adopt("decoded", silence(4096), 4096);  // no file of that name
  audio.play("decoded", 1, true);
  EXPECT_TRUE(audio.present("decoded"));
  audio.preload("pop");
  audio.adopt("pop", silence(64), 64);  // dropped: read from its file already
  audio.play("pop", 1, true);
  EXPECT_TRUE(audio.present("pop"));
}

TEST_F(SdlAudioTest, WithoutADeviceEveryCallStillWorksSilently) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  rt::sdl::Platform platform;
  rt::sdl::SdlAudio audio(dir_.string());
  EXPECT_TRUE(audio.silent());
  audio.play("music", 1, true);
  audio.pauseAll();
  audio.resumeAll();
  audio.stop("music");
  audio.stopAll();
  audio.adopt("decoded", static_cast<std::uint8_t*>(SDL_malloc(8)), 8);  // freed, not kept
  EXPECT_FALSE(audio.present("music"));
  EXPECT_TRUE(audio.playing().empty());
  EXPECT_EQ(audio.deviceFormat().rate, 0);
}

}  // namespace
