#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rt::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for taps to feel immediate

// The sound library of a Linux desktop writes its own lines to stderr while
// a device is looked for (a dozen when there is none); the game says what
// came of it in one line of its own. So stderr is sent to /dev/null for as
// long as the device is opened, on the one thread there is then.
class QuietStderr {
 public:
#if defined(__linux__) && !defined(__ANDROID__)
  QuietStderr() : kept_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (kept_ < 0) return;
    ::dup2(kept_, STDERR_FILENO);
    ::close(kept_);
  }

 private:
  int kept_;
#endif
};

bool openDevice() {
  [[maybe_unused]] const QuietStderr quiet;
  return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
}

}  // namespace

SdlAudio::SdlAudio(std::string assetDir, int channels) : assetDir_(std::move(assetDir)) {
  if (!openDevice()) {
    log_.warn("device", std::string("no audio device: running silently (") + Mix_GetError() + ")");
    return;
  }
  open_ = true;
  channels_.resize(static_cast<std::size_t>(std::max(0, Mix_AllocateChannels(channels))));
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  chunks_.clear();  // chunks go before the device they were converted for
  Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
  // An asset folder made for downloading holds Ogg Vorbis instead of WAV.
  std::string path = assetPath(assetDir_, "sounds/" + name + ".ogg");
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    path = assetPath(assetDir_, "sounds/" + name + ".wav");
    file = SDL_RWFromFile(path.c_str(), "rb");
  }
  Handle<Mix_Chunk> c(file ? Mix_LoadWAV_RW(file, 1) : nullptr);
  if (!c) log_.warn("sound:" + name, "cannot load sound " + path + ": " + Mix_GetError());
  Mix_Chunk* raw = c.get();
  chunks_.emplace(name, std::move(c));
  return raw;
}

SdlAudio::Format SdlAudio::deviceFormat() const {
  Format f;
  Uint16 format = 0;
  if (!open_ || Mix_QuerySpec(&f.rate, &format, &f.channels) == 0) return {};
  f.format = format;
  return f;
}

void SdlAudio::adopt(const std::string& name, std::uint8_t* samples, std::uint32_t bytes) {
  Mix_Chunk* c = open_ && !chunks_.contains(name) ? Mix_QuickLoad_RAW(samples, bytes) : nullptr;
  if (!c) {
    SDL_free(samples);
    return;
  }
  c->allocated = 1;  // freed with the chunk
  chunks_.emplace(name, Handle<Mix_Chunk>(c));
}

// The mixer counts a paused channel as playing, as the game wants.
bool SdlAudio::busy(int channel) const { return open_ && Mix_Playing(channel) != 0; }

std::vector<ChannelSlot> SdlAudio::slots() const {
  std::vector<ChannelSlot> out(channels_.size());
  for (std::size_t i = 0; i < channels_.size(); ++i)
    out[i] = {busy(static_cast<int>(i)), channels_[i].priority, channels_[i].started};
  return out;
}

void SdlAudio::play(const std::string& name, int priority, bool loop) {
  if (!open_) return;
  Mix_Chunk* c = chunk(name);
  if (!c) return;
  const int ch = chooseChannel(slots(), priority);
  if (ch < 0) return;  // everything playing matters more
  Mix_HaltChannel(ch);
  if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
    log_.warn("play:" + name, "cannot play sound " + name + ": " + Mix_GetError());
    return;
  }
  channels_[static_cast<std::size_t>(ch)] = {name, priority, ++starts_};
}

void SdlAudio::stop(const std::string& name) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].name == name && busy(static_cast<int>(i)))
      Mix_HaltChannel(static_cast<int>(i));
}

void SdlAudio::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAll() {
  if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
  if (open_) Mix_Resume(-1);
}

bool SdlAudio::present(const std::string& name) const {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].name == name && busy(static_cast<int>(i))) return true;
  return false;
}

std::vector<std::string> SdlAudio::playing() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const int ch = static_cast<int>(i);
    const std::string& n = channels_[i].name;
    if (busy(ch) && Mix_Paused(ch) == 0 && std::find(names.begin(), names.end(), n) == names.end())
      names.push_back(n);
  }
  return names;
}

}  // namespace rt::sdl
