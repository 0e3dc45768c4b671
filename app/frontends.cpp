#include "frontends.h"

#include <iostream>

#include "runtime/headless/headless_audio.h"

namespace app {

namespace {

class HeadlessFrontend : public Frontend {
 public:
  bool screenshot(const rt::DrawList&, const std::string&) override { return false; }
};

class HeadlessPlatform : public Platform {
 public:
  rt::Audio& audio() override { return audio_; }
  Frontend& frontend() override { return frontend_; }

 private:
  rt::HeadlessAudio audio_;
  HeadlessFrontend frontend_;
};

}  // namespace

std::unique_ptr<Platform> makePlatform(bool /*headless*/, const std::string& /*assetDir*/) {
  return std::make_unique<HeadlessPlatform>();
}

}  // namespace app
