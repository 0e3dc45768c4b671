// The search player: at each move it weighs every circle the piece fits and
// a deliberate bounce (sent where its kind lies, the piece comes back and the
// preview is drawn anew) by playing many continuations of each through the
// model of the rules, and takes the one that wins most often or, failing
// that, lives longest toward the goal.
#pragma once

#include <memory>

#include "players.h"

namespace bots {

// Continuations played for each move weighed in the first round; the
// better moves get more.
inline constexpr int kSearchRollouts = 300;

std::unique_ptr<Player> makeSearchPlayer(int rollouts = kSearchRollouts);

}  // namespace bots
