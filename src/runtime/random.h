// The one random source of a run. Reseeding draws a fresh seed from the
// generator itself, so a run started from a fixed seed repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // The draws of the generator, as reseeded() or withoutReseed() hand them.
  class Draws {
   public:
    // Uniform whole number from 0 to n inclusive (n >= 0).
    int intInclusive(int n);
    // Uniform real number in [lo, hi].
    double real(double lo, double hi);

   private:
    friend class Random;
    explicit Draws(std::mt19937_64& engine) : engine_(engine) {}
    std::mt19937_64& engine_;
  };

  // Reseeds, then hands out the draws: the game reseeds before each draw,
  // so there is no draw without this, or without saying otherwise below.
  Draws reseeded() {
    engine_.seed(engine_());
    return Draws(engine_);
  }
  // Draws on from the last seed: only where a rule says it draws unreseeded.
  Draws withoutReseed() { return Draws(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rt
