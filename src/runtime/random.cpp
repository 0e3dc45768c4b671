#include "runtime/random.h"

namespace rt {

// Our own mappings instead of the standard distributions, whose output is not
// fixed across library versions: a recorded run must replay anywhere.
int Random::Draws::intInclusive(int n) {
  if (n <= 0) return 0;
  const std::uint64_t range = static_cast<std::uint64_t>(n) + 1;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t v = engine_();
  while (v >= limit) v = engine_();
  return static_cast<int>(v % range);
}

double Random::Draws::real(double lo, double hi) {
  const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);
  return lo + (hi - lo) * unit;
}

}  // namespace rt
