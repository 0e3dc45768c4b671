// The one random source of a run. Reseeding draws a fresh seed from the
// generator itself, so a run started from a fixed seed repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void reseed() { engine_.seed(engine_()); }

  // Uniform whole number from 0 to n inclusive (n >= 0).
  int intInclusive(int n);
  // Uniform real number in [lo, hi].
  double real(double lo, double hi);

 private:
  std::mt19937_64 engine_;
};

}  // namespace rt
