// The ad service as the game sees it: banner, interstitial and rewarded
// video ads, and the events the service reports. A phone would put an ad
// network's SDK behind this interface; here there are three services: one
// that never loads an ad (no network, below), one driven by a script's `ad`
// lines (below, for headless runs and tests), and a simulated one that
// shows its own cards (in the game's ads folder, as it draws catalogue art).
//
// Every call and every event happens on the game's thread: the frame loop
// takes the events between frames and hands them to the world.
#pragma once

#include <deque>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input.h"
#include "runtime/platform.h"

namespace rt {

enum class AdEventType {
  kBannerLoaded,
  kInterstitialLoaded,
  kInterstitialClosed,
  kRewardedLoaded,
  kRewardedFailed,
  kRewardedOpened,
  kRewardedStarted,
  kReward,  // the rewarded video was watched to its end
  kRewardedClosed,
};

struct AdEvent {
  AdEventType type = AdEventType::kInterstitialLoaded;
  std::string service;  // identifier of the service that sent it
  int loaded = 1;       // the loaded mark of the two "loaded" events that carry one
  int errorCode = 0;    // why a rewarded video failed to load
};

// An event as scripts and records write it: its name ("interstitial-loaded",
// "reward", ...) and whether an error code follows the name.
struct AdEventInfo {
  AdEventType type;
  const char* name;
  bool takesCode;
};

// Every event, each once.
std::span<const AdEventInfo> adEvents();
const AdEventInfo& adEventInfo(AdEventType type);
// The event of that name, or null.
const AdEventInfo* findAdEvent(std::string_view name);

const char* adEventName(AdEventType type);
std::optional<AdEventType> adEventType(std::string_view name);

// Banner size option 1: a strip as wide as the display.
inline constexpr int kBannerFullWidth = 1;

class AdService {
 public:
  virtual ~AdService() = default;
  // Carried by each of its events, so the game can tell them from others.
  virtual const std::string& id() const = 0;

  // --- what the game asks of the service ---
  virtual void initialise(const std::string& interstitialUnit, const std::string& appId) = 0;
  virtual void requestInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void requestRewarded(const std::string& rewardedUnit) = 0;
  virtual void showRewarded() = 0;
  virtual bool rewardedReady() const = 0;
  virtual void addBanner(const std::string& bannerUnit, int sizeOption) = 0;
  virtual void hideBanner() = 0;
  // Sizes and places in the pixels of the display the service draws on.
  virtual void moveBanner(double x, double y) = 0;
  virtual double bannerWidth() const = 0;
  virtual double bannerHeight() const = 0;
  virtual double displayWidth() const = 0;
  virtual double displayHeight() const = 0;
  virtual void setTestMode(bool on, const std::string& testDevice) = 0;

  // --- what the frame loop does with it, between frames ---
  // One logic frame has passed: the service's delays count in frames.
  virtual void beginFrame() {}
  // The events reported since the last call, in order.
  virtual std::vector<AdEvent> takeEvents() = 0;
  // While a full-screen ad is up it takes the pointer: the game gets none.
  // The app is then held, as a phone pauses an app under a full-screen ad.
  virtual bool takesPointer() const { return false; }
  virtual void pointer(const PointerEvent& /*event*/) {}
  // The back key while a full-screen ad is up: it closes the ad as a
  // phone's back button does (a rewarded video closed early pays nothing).
  virtual void back() {}
  // A service that puts cards over the game needs the game's last frame
  // drawn, to show it behind a card.
  virtual bool showsCards() const { return false; }
  // Drawn over the frame, after the game has drawn it.
  virtual void drawOverlay(Renderer& /*renderer*/) const {}
  // A script's `ad EVENT` line; only the scripted service follows them.
  virtual bool followsScript() const { return false; }
  virtual void scriptEvent(AdEventType /*type*/, int /*code*/) {}
  // Its state, for dumps.
  virtual void describe(nlohmann::json& out) const = 0;
};

// No network: nothing ever loads. Each rewarded request fails, as a phone's
// SDK reports it, so the game's answer to failures runs as it would there;
// interstitial and banner requests are never answered at all.
class NoAdService : public AdService {
 public:
  static constexpr int kNoNetwork = 2;
  const std::string& id() const override { return id_; }
  void initialise(const std::string&, const std::string&) override {}
  void requestInterstitial() override {}
  void showInterstitial() override {}
  bool interstitialReady() const override { return false; }
  void requestRewarded(const std::string& rewardedUnit) override;
  void showRewarded() override {}
  bool rewardedReady() const override { return false; }
  void addBanner(const std::string&, int) override {}
  void hideBanner() override {}
  void moveBanner(double, double) override {}
  double bannerWidth() const override { return 0; }
  double bannerHeight() const override { return 0; }
  double displayWidth() const override;
  double displayHeight() const override;
  void setTestMode(bool, const std::string&) override {}
  std::vector<AdEvent> takeEvents() override;
  void describe(nlohmann::json& out) const override;
  int rewardedRequests() const { return requests_; }

 private:
  std::string id_ = "no-network";
  bool failurePending_ = false;  // one failure answers every request made before it is read
  int requests_ = 0;
};

// Driven by a script: its state follows the `ad` lines (a loaded event makes
// that ad ready, showing it uses it up), and it counts every call and keeps
// the latest ones, so a headless run or a test sees what the game asked for.
// A run of any length holds no more than that: a session of millions of
// frames answers hundreds of thousands of ad events.
class ScriptedAdService : public AdService {
 public:
  const std::string& id() const override { return id_; }
  void initialise(const std::string& interstitialUnit, const std::string& appId) override;
  void requestInterstitial() override;
  void showInterstitial() override;
  bool interstitialReady() const override { return interstitialReady_; }
  void requestRewarded(const std::string& rewardedUnit) override;
  void showRewarded() override;
  bool rewardedReady() const override { return rewardedReady_; }
  void addBanner(const std::string& bannerUnit, int sizeOption) override;
  void hideBanner() override;
  void moveBanner(double x, double y) override;
  double bannerWidth() const override { return 720; }
  double bannerHeight() const override { return 110; }
  double displayWidth() const override;
  double displayHeight() const override;
  void setTestMode(bool on, const std::string& testDevice) override;
  std::vector<AdEvent> takeEvents() override;
  bool followsScript() const override { return true; }
  void scriptEvent(AdEventType type, int code) override;
  void describe(nlohmann::json& out) const override;

  // How many of the latest calls are kept.
  static constexpr std::size_t kKeptCalls = 32;
  // The latest calls, oldest first, as "operation argument...".
  std::vector<std::string> calls() const { return {calls_.begin(), calls_.end()}; }
  // How many times an operation ("requestRewarded", ...) was called.
  int count(const std::string& operation) const;
  // Where the banner was last moved to.
  double bannerX() const { return bannerX_; }
  double bannerY() const { return bannerY_; }

 private:
  void record(std::string call);
  std::string id_ = "scripted";
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
  double bannerX_ = 0, bannerY_ = 0;
  std::vector<AdEvent> events_;
  std::deque<std::string> calls_;
  std::map<std::string, int> counts_;
};

// The ad controller's debug messages: in the log (stderr) once debug
// messages are switched on (rt::showDebugMessages: the program's --debug or
// SWEET_DEBUG=1), nowhere otherwise. The player never sees them.
void debugLog(std::string_view message);

}  // namespace rt
