#include "finger.h"

#include <chrono>

namespace bots {

namespace {

constexpr Spot kMiddle{360, 640};

// A boost has come when its button's count grew, or the ice broke.
bool granted(int boost, const Sight& s, int countBefore) {
  switch (boost) {
    case 1:
      return s.extraLife.count > countBefore;
    case 2:
      return s.skip.count > countBefore;
    case 3:
      return !s.frozenCircle;
    default:
      return true;
  }
}

}  // namespace

bool levelOver(const Sight& s) {
  if (s.gameOverMenu || s.levelCompletedMenu) return true;
  return !s.pauseMenu && s.paused != game::Paused::kPlaying &&
         (s.restart.shown || s.home.shown || s.nextLevel.shown);
}

rt::FrameInput tapAt(Spot at) {
  rt::FrameInput in;
  in.pointer = {{rt::PointerAction::kPress, at.x, at.y},
                {rt::PointerAction::kTap, at.x, at.y},
                {rt::PointerAction::kRelease, at.x, at.y}};
  return in;
}

rt::FrameInput Finger::tap(Spot at, int thenWait) {
  wait_ = thenWait;
  return tapAt(at);
}

rt::FrameInput Finger::act(const Sight& s) {
  // A card's video runs whether or not the game behind it goes on; it is
  // closed once it may be, and its reward is then on its way.
  if (s.card) {
    if (!s.cardClosable) return {};
    if (asked_ != Boost::kNone) watched_ = true;
    return tap(s.cardClose, 2);
  }
  if (wait_ > 0) {
    --wait_;
    return {};
  }
  if (s.message) return tap(kMiddle, 5);
  if (!s.inLevel || levelOver(s)) return {};
  if (s.pauseMenu) {
    if (++pausedFor_ < kPatience) return {};
    pausedFor_ = 0;
    return tap(s.resume.shown ? s.resume.at : s.menuButton.at, 10);
  }
  pausedFor_ = 0;
  return play(s);
}

Finger::Boost Finger::wantedBoost(const Sight& s) const {
  if (s.frozenCircle && s.extraLife.shown) return Boost::kThaw;
  if (s.triesLeft() == 1 && s.extraLife.shown && !s.frozenCircle) return Boost::kExtraTry;
  if (!anyFit(s) && s.skip.shown) return Boost::kSkip;
  return Boost::kNone;
}

rt::FrameInput Finger::play(const Sight& s) {
  if (asked_ != Boost::kNone) {
    const int boost = static_cast<int>(asked_);
    const int before = asked_ == Boost::kSkip ? skipsBefore_ : triesBefore_;
    if (granted(boost, s, before)) {
      if (watched_) {
        if (asked_ == Boost::kExtraTry) ++paid_.extraTries;
        if (asked_ == Boost::kSkip) ++paid_.skips;
        if (asked_ == Boost::kThaw) ++paid_.thaws;
      }
      asked_ = Boost::kNone;
    } else if (--grantWait_ > 0) {
      return {};
    } else {
      asked_ = Boost::kNone;  // closed before its reward, or none came
    }
  }
  // With no try left the verdict is awaited: a piece sent now could only
  // land after the game-over menu has come.
  if (!s.pieceWaiting || s.boardBusy || s.paused != game::Paused::kPlaying || s.triesLeft() <= 0) {
    waited_ = 0;
    return {};
  }
  // The preview is drawn anew two frames after the piece comes; a person
  // looks up before tapping.
  if (++waited_ < kReaction) return {};
  if (boosts_) {
    if (const Boost b = wantedBoost(s); b != Boost::kNone) {
      if (s.rewardedReady) {
        asked_ = b;
        watched_ = false;
        grantWait_ = kGrantWait;
        triesBefore_ = s.extraLife.count;
        skipsBefore_ = s.skip.count;
        videoWaited_ = 0;
        return tap(b == Boost::kSkip ? s.skip.at : s.extraLife.at, 3);
      }
      // Without a try or a place for the piece a video is worth a wait.
      if (b != Boost::kThaw && videoWaited_ < kVideoWait) {
        ++videoWaited_;
        return {};
      }
    }
  }
  videoWaited_ = 0;
  const auto start = std::chrono::steady_clock::now();
  const int circle = player_.choose(s, rng_);
  thinkSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++choices_;
  return tap(s.circles[circle].at, 2);
}

}  // namespace bots
