/*
 * Ties each ad event type to its script name through one table, and implements two ad services
 * that work without an ad network. Both hold outcomes back until takeEvents hands them over and
 * empties what was held: NoAdService turns rewarded requests into a pending failure,
 * ScriptedAdService queues what scriptEvent is given. In the scripted service a request is just
 * recorded; scripted events make an ad ready and the show calls use it up.
 */
#include "runtime/ad_service.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/log.h"
#include "runtime/world.h"

namespace rt {

namespace {

// A new AdEventType needs a row here: without one, adEventInfo falls back to the first row and the
// event would go by the name banner-loaded.
constexpr AdEventInfo kEvents[] = {
    {AdEventType::kBannerLoaded, "banner-loaded", false},
    {AdEventType::kInterstitialLoaded, "interstitial-loaded", false},
    {AdEventType::kInterstitialClosed, "interstitial-closed", false},
    {AdEventType::kRewardedLoaded, "rewarded-loaded", false},
    {AdEventType::kRewardedFailed, "rewarded-failed", true},
    {AdEventType::kRewardedOpened, "rewarded-opened", false},
    {AdEventType::kRewardedStarted, "rewarded-started", false},
    {AdEventType::kReward, "reward", false},
    {AdEventType::kRewardedClosed, "rewarded-closed", false},
};

}  // namespace

std::span<const AdEventInfo> adEvents() { return kEvents; }

const AdEventInfo& adEventInfo(AdEventType type) {
  for (const AdEventInfo& e : kEvents)
    if (e.type == type) return e;
  return kEvents[0];  // not reached: every type has its row
}

const AdEventInfo* findAdEvent(std::string_view name) {
  for (const AdEventInfo& e : kEvents)
    if (name == e.name) return &e;
  return nullptr;
}

const char* adEventName(AdEventType type) { return adEventInfo(type).name; }

std::optional<AdEventType> adEventType(std::string_view name) {
  const AdEventInfo* e = findAdEvent(name);
  if (!e) return std::nullopt;
  return e->type;
}

void debugLog(std::string_view message) { logDebug("sweet-rings [debug] " + std::string(message)); }

// --- no network ---------------------------------------------------------------

void NoAdService::requestRewarded(const std::string& /*rewardedUnit*/) {
  ++requests_;
  failurePending_ = true;
}

double NoAdService::displayWidth() const { return kCanvasWidth; }
double NoAdService::displayHeight() const { return kCanvasHeight; }

std::vector<AdEvent> NoAdService::takeEvents() {
  // Reading and lowering the flag in one step sends the failure once: three requests before this
  // call give one kRewardedFailed event with code 2, and the next call returns nothing unless
  // another request came in between. The request total stays at 3.
  if (!std::exchange(failurePending_, false)) return {};
  AdEvent failed;
  failed.type = AdEventType::kRewardedFailed;
  failed.service = id_;
  failed.errorCode = kNoNetwork;
  return {failed};
}

void NoAdService::describe(nlohmann::json& out) const {
  out = {{"name", id_}, {"rewarded_requests", requests_}};
}

// --- scripted -------------------------------------------------------------------

void ScriptedAdService::record(std::string call) {
  // The text up to the first space is the key, so "addBanner unit 1" counts under addBanner; with
  // no space, find gives npos and the whole string is taken. This has to happen before call is
  // moved from below.
  const std::string operation = call.substr(0, call.find(' '));
  ++counts_[operation];
  // With 32 calls kept, the oldest goes before the 33rd is added; counts_ is not trimmed, so
  // count() still covers the whole run.
  if (calls_.size() == kKeptCalls) calls_.pop_front();
  calls_.push_back(std::move(call));
}

int ScriptedAdService::count(const std::string& operation) const {
  // Looks up without inserting, so asking about an operation that was never called gives 0 and
  // adds no entry to the counts.
  auto it = counts_.find(operation);
  return it == counts_.end() ? 0 : it->second;
}

void ScriptedAdService::initialise(const std::string& interstitialUnit, const std::string& appId) {
  record("initialise " + interstitialUnit + " " + appId);
}

void ScriptedAdService::requestInterstitial() { record("requestInterstitial"); }

void ScriptedAdService::showInterstitial() {
  record("showInterstitial");
  interstitialReady_ = false;  // a shown ad is used up
}

void ScriptedAdService::requestRewarded(const std::string& rewardedUnit) {
  record("requestRewarded " + rewardedUnit);
}

void ScriptedAdService::showRewarded() {
  record("showRewarded");
  rewardedReady_ = false;
}

void ScriptedAdService::addBanner(const std::string& bannerUnit, int sizeOption) {
  record("addBanner " + bannerUnit + " " + std::to_string(sizeOption));
}

void ScriptedAdService::hideBanner() { record("hideBanner"); }

void ScriptedAdService::moveBanner(double x, double y) {
  bannerX_ = x;
  bannerY_ = y;
  record("moveBanner");
}

double ScriptedAdService::displayWidth() const { return kCanvasWidth; }
double ScriptedAdService::displayHeight() const { return kCanvasHeight; }

void ScriptedAdService::setTestMode(bool on, const std::string& testDevice) {
  record(std::string("setTestMode ") + (on ? "on " : "off ") + testDevice);
}

void ScriptedAdService::scriptEvent(AdEventType type, int code) {
  // Readiness changes as the event is queued, not when takeEvents delivers it, so an ad can
  // already be ready before its loaded event is read.
  if (type == AdEventType::kInterstitialLoaded) interstitialReady_ = true;
  if (type == AdEventType::kRewardedLoaded) rewardedReady_ = true;
  if (type == AdEventType::kRewardedFailed) rewardedReady_ = false;
  AdEvent e;
  e.type = type;
  e.service = id_;
  e.errorCode = code;
  events_.push_back(std::move(e));
}

std::vector<AdEvent> ScriptedAdService::takeEvents() { return std::exchange(events_, {}); }

void ScriptedAdService::describe(nlohmann::json& out) const {
  out = {{"name", id_},
         {"interstitial_ready", interstitialReady_},
         {"rewarded_ready", rewardedReady_},
         {"calls", counts_}};
}

}  // namespace rt
