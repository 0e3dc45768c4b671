// The settings of the ads: the identifiers of the ad account, one set per
// operating system, and the timing of the simulated service.
//
// Each value comes from, in this order of precedence: the environment
// (SWEET_ADS_APP_ID, SWEET_ADS_BANNER_UNIT, SWEET_ADS_INTERSTITIAL_UNIT,
// SWEET_ADS_REWARDED_UNIT, SWEET_ADS_TEST_DEVICE, SWEET_ADS_LOAD_SECONDS,
// SWEET_ADS_REWARD_SECONDS); the file "ads.ini" in the save folder, section
// of the operating system ([android], [ios], [desktop]: app_id, banner_unit,
// interstitial_unit, rewarded_unit, test_device) and section [simulated]
// (load_seconds, reward_seconds); the defaults below, which are plainly test
// values that no real account has.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/frame_clock.h"

namespace game {

struct AdIdentifiers {
  std::string appId;
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string testDevice;
};

struct SimulatedAdTiming {
  int loadFrames = 3 * rt::kLogicRate;    // from a request to the ad being ready
  int rewardFrames = 5 * rt::kLogicRate;  // a rewarded video's countdown
};

// The section of the operating system this build runs on.
std::string_view adPlatformName();

// The test values for an operating system ("android", "ios", "desktop").
AdIdentifiers defaultAdIdentifiers(std::string_view platform);

// The settings file's name in the save folder.
inline constexpr const char* kAdSettingsFile = "ads.ini";

AdIdentifiers loadAdIdentifiers(const std::filesystem::path& saveDir);
SimulatedAdTiming loadSimulatedAdTiming(const std::filesystem::path& saveDir);

}  // namespace game
