// The game's sounds through SDL2_mixer: every sound, looping ones too, plays
// on one of a fixed set of channels with a priority (see chooseChannel).
// Without an audio device it runs silently and every call still works.
// No SDL in this header.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/platform.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/audio_channels.h"
#include "runtime/sdl/log_once.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

class SdlAudio : public Audio {
 public:
  // Sounds are read from assetDir/sounds/NAME.ogg, else NAME.wav, when first played.
  explicit SdlAudio(std::string assetDir, int channels = 16);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool silent() const { return !open_; }
  // Reads a sound before its first play, which then starts it at once
  // instead of decoding it first.
  void preload(const std::string& name) { chunk(name); }

  // The device's samples: rate, SDL's format code and channels; all 0
  // without a device.
  struct Format {
    int rate = 0;
    int format = 0;
    int channels = 0;
  };
  Format deviceFormat() const;
  // A sound decoded elsewhere (a browser decodes off the game's thread),
  // as samples in the device's format from SDL_malloc, which the audio owns
  // from now on. Dropped when the sound was read already.
  void adopt(const std::string& name, std::uint8_t* samples, std::uint32_t bytes);

  void play(const std::string& name, int priority, bool loop) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool present(const std::string& name) const override;
  std::vector<std::string> playing() const override;

 private:
  // What we last started on a channel; the mixer says whether it still plays.
  struct Channel {
    std::string name;
    int priority = 0;
    std::uint64_t started = 0;
  };

  Mix_Chunk* chunk(const std::string& name);
  bool busy(int channel) const;
  std::vector<ChannelSlot> slots() const;

  bool open_ = false;
  std::string assetDir_;
  std::vector<Channel> channels_;
  std::uint64_t starts_ = 0;
  std::unordered_map<std::string, Handle<Mix_Chunk>> chunks_;  // null: missing
  OnceLog log_;
};

}  // namespace rt::sdl
