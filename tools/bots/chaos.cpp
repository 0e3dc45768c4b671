#include "chaos.h"

#include <algorithm>
#include <array>

namespace bots {

namespace {

using T = rt::AdEventType;

constexpr std::array<T, 9> kAnyEvent = {
    T::kBannerLoaded,   T::kInterstitialLoaded, T::kInterstitialClosed, T::kRewardedLoaded,
    T::kRewardedFailed, T::kRewardedOpened,     T::kRewardedStarted,    T::kReward,
    T::kRewardedClosed};

constexpr int kFailureCode = 3;
constexpr int kBoostRowTop = 1030;  // the boost buttons stand below

}  // namespace

bool Chaos::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

int Chaos::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

void Chaos::addTap(rt::FrameInput& in, Spot at) {
  const rt::FrameInput t = tapAt(at);
  in.pointer.insert(in.pointer.end(), t.pointer.begin(), t.pointer.end());
}

void Chaos::later(int frames, rt::AdEventType type) { pending_.push_back({now_ + frames, type}); }

void Chaos::disturb(const Sight& s, rt::FrameInput& in) {
  ++now_;
  if (scripted_) adNetwork(s);
  if (!s.inLevel) return;
  if (s.card) {
    // A thumb on the card: now and then on its close button, too early.
    if (chance(1.0 / 200)) addTap(in, s.cardClose);
    return;
  }
  if (levelOver(s))
    answerEndMenu(s, in);
  else if (s.pauseMenu)
    answerPauseMenu(s, in);
  else
    menuWait_ = -1;
  strayInput(s, in);
}

void Chaos::answerEndMenu(const Sight& s, rt::FrameInput& in) {
  if (menuWait_ < 0) menuWait_ = between(20, 150);
  if (menuWait_-- > 0) return;
  const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  // The end menu's own buttons go once play resumes behind it (a hand that
  // left); the pause menu then has restart and home.
  const ButtonSight& onward = s.nextLevel.shown ? s.nextLevel : s.restart;
  if (r < 0.92 && onward.shown)
    addTap(in, onward.at);
  else if (s.home.shown)
    addTap(in, s.home.at);
  else
    addTap(in, s.menuButton.at);
}

void Chaos::answerPauseMenu(const Sight& s, rt::FrameInput& in) {
  if (menuWait_ < 0) menuWait_ = between(5, 250);
  if (menuWait_-- > 0) return;
  const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  if (r < 0.4 && s.resume.shown)
    addTap(in, s.resume.at);
  else if (r < 0.78)
    addTap(in, s.menuButton.at);
  else if (r < 0.97 && s.restart.shown)
    addTap(in, s.restart.at);
  else if (s.home.shown)
    addTap(in, s.home.at);
}

void Chaos::strayInput(const Sight& s, rt::FrameInput& in) {
  if (chance(1.0 / 700)) addTap(in, s.menuButton.at);
  if (chance(1.0 / 1500)) in.back = true;
  if (chance(1.0 / 2500)) in.background = true;
  if (chance(1.0 / 2500)) in.foreground = true;
  // Anywhere but the boost buttons, which are asked for with a purpose,
  // while a piece waits or flies.
  if (chance(1.0 / 300))
    addTap(in, {static_cast<double>(between(0, rt::kCanvasWidth)),
                static_cast<double>(between(0, kBoostRowTop))});
  if (chance(1.0 / 900)) {
    const ButtonSight& b = chance(0.5) ? s.extraLife : s.skip;
    if (b.shown) addTap(in, b.at);
  }
  // A second tap on a circle, often while the piece is still on its way.
  if (chance(1.0 / 250)) addTap(in, s.circles[between(1, 6)].at);
}

void Chaos::adNetwork(const Sight& s) {
  if (now_ == 1) {
    later(between(5, 90), T::kRewardedLoaded);
    later(between(5, 90), T::kInterstitialLoaded);
    later(between(5, 90), T::kBannerLoaded);
  }
  if (const int shows = scripted_->count("showRewarded"); shows > rewardedShows_) {
    rewardedShows_ = shows;
    later(1, T::kRewardedOpened);
    later(2, T::kRewardedStarted);
    const int end = between(20, 320);
    if (chance(0.75)) later(end, T::kReward);  // else closed before the end
    later(end + between(0, 3), T::kRewardedClosed);
    if (chance(0.2)) later(end + between(5, 30), T::kRewardedFailed);
    later(end + between(30, 240), T::kRewardedLoaded);
  }
  if (const int shows = scripted_->count("showInterstitial"); shows > interstitialShows_) {
    interstitialShows_ = shows;
    const int end = between(5, 90);
    later(end, T::kInterstitialClosed);
    later(end + between(60, 400), T::kInterstitialLoaded);
  }
  if (chance(1.0 / 800)) later(0, kAnyEvent[between(0, static_cast<int>(kAnyEvent.size()) - 1)]);
  // A video watched on another screen pays while the game is held.
  if (s.paused != game::Paused::kPlaying && chance(1.0 / 120)) later(0, T::kReward);

  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due; });
  std::size_t i = 0;
  for (; i < pending_.size() && pending_[i].due <= now_; ++i)
    scripted_->scriptEvent(pending_[i].type,
                           pending_[i].type == T::kRewardedFailed ? kFailureCode : 0);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace bots
