/*
 * Builds the ad identifiers and the simulated ad timing in layers: defaults first, then usable
 * values from the settings file, then usable ones from the environment. Both loaders walk a table
 * that pairs a file key and a variable name with a member pointer, so a setting is one row. An
 * unusable value counts as absent and leaves the layer beneath it in place.
 */
#include "ads/ad_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "runtime/frame_clock.h"
#include "runtime/ini_file.h"
#include "runtime/numbers.h"

namespace game {

namespace {

constexpr double kLongestSeconds = 600;  // a mistyped setting must not stall the game

struct Setting {
  const char* key;  // in ads.ini
  const char* env;  // in the environment
  std::string AdIdentifiers::*field;
};

constexpr Setting kIdentifiers[] = {
    {"app_id", "SWEET_ADS_APP_ID", &AdIdentifiers::appId},
    {"banner_unit", "SWEET_ADS_BANNER_UNIT", &AdIdentifiers::bannerUnit},
    {"interstitial_unit", "SWEET_ADS_INTERSTITIAL_UNIT", &AdIdentifiers::interstitialUnit},
    {"rewarded_unit", "SWEET_ADS_REWARDED_UNIT", &AdIdentifiers::rewardedUnit},
    {"test_device", "SWEET_ADS_TEST_DEVICE", &AdIdentifiers::testDevice},
};

// The file is only read: a missing or broken one leaves the defaults.
class SettingsFile {
 public:
  explicit SettingsFile(const std::filesystem::path& saveDir) {
    if (!saveDir.empty()) file_ = std::make_unique<rt::IniFile>(saveDir / kAdSettingsFile);
  }
  std::optional<std::string> text(std::string_view section, const char* key) const {
    if (!file_) return std::nullopt;  // no save folder: no file either
    std::optional<std::string> v = file_->readText(section, key);
    // An empty value counts as unset, so a bare key in the file doesn't wipe out a default.
    if (v && v->empty()) return std::nullopt;
    return v;
  }

 private:
  std::unique_ptr<const rt::IniFile> file_;
};

std::optional<std::string> fromEnvironment(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

// Turns seconds into whole frames, at least one: 2 becomes twice kLogicRate, 0 becomes 1 frame and
// 600 is still taken, while -1 or 601 gives nothing and the caller keeps what it had.
std::optional<int> framesOf(const std::optional<std::string>& seconds) {
  if (!seconds) return std::nullopt;
  const std::optional<double> s = rt::parseReal(*seconds);
  if (!s || *s < 0 || *s > kLongestSeconds) return std::nullopt;
  return std::max(1, static_cast<int>(std::lround(*s * rt::kLogicRate)));
}

}  // namespace

std::string_view adPlatformName() {
#if defined(__ANDROID__)
  return "android";
#elif defined(__APPLE__)
  return "ios";
#else
  return "desktop";
#endif
}

AdIdentifiers defaultAdIdentifiers(std::string_view platform) {
  const std::string p(platform);
  return {"test-app-" + p, "test-banner-" + p, "test-interstitial-" + p, "test-rewarded-" + p,
          "test-device-" + p};
}

AdIdentifiers loadAdIdentifiers(const std::filesystem::path& saveDir) {
  const std::string_view platform = adPlatformName();
  AdIdentifiers ids = defaultAdIdentifiers(platform);
  const SettingsFile file(saveDir);
  for (const Setting& s : kIdentifiers) {
    // The file is applied before the environment; swapping these two lines would reverse their
    // precedence.
    if (auto v = file.text(platform, s.key)) ids.*s.field = *v;
    if (auto v = fromEnvironment(s.env)) ids.*s.field = *v;
  }
  return ids;
}

SimulatedAdTiming loadSimulatedAdTiming(const std::filesystem::path& saveDir) {
  SimulatedAdTiming timing;
  const SettingsFile file(saveDir);
  const struct {
    const char* key;
    const char* env;
    int SimulatedAdTiming::*field;
  } kTimes[] = {{"load_seconds", "SWEET_ADS_LOAD_SECONDS", &SimulatedAdTiming::loadFrames},
                {"reward_seconds", "SWEET_ADS_REWARD_SECONDS", &SimulatedAdTiming::rewardFrames}};
  for (const auto& t : kTimes) {
    // A refused file time doesn't block the environment: with 700 in the file and 2 in the
    // environment, the result is two seconds' worth of frames.
    if (auto f = framesOf(file.text("simulated", t.key))) timing.*t.field = *f;
    if (auto f = framesOf(fromEnvironment(t.env))) timing.*t.field = *f;
  }
  return timing;
}

}  // namespace game
