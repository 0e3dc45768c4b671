// Rewards and turns of the game: completed circles, the golden piece, the
// boost, the level's end and game over. All in C major, like the menu tune,
// so one sound following another never clashes.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "effects.h"
#include "instruments.h"
#include "space.h"

namespace soundgen {

Samples successfulCircle() {
  Samples out;
  // A soft harp chord, rolled, to give the sparkle something warm to sit on.
  double at = 0;
  for (const char* n : {"C5", "E5", "G5"}) {
    mixInto(out, pluck(hzOfNote(n), 0.8, 0.4, 0.6), at, 0.5);
    at += 0.015;
  }
  // The arpeggio climbs two octaves; higher bells are quieter because the
  // ear hears them louder.
  at = 0.02;
  double gain = 0.55;
  for (const char* n : {"C6", "E6", "G6", "C7", "E7"}) {
    mixInto(out, bell(hzOfNote(n), 1.1, 0.7), at, gain);
    at += 0.06;
    gain *= 0.85;
  }
  // A few glints high above, at seeded random moments after the arpeggio.
  Noise chance(5);
  static constexpr const char* kGlints[4] = {"G7", "C8", "E7", "A7"};
  for (int i = 0; i < 6; ++i) {
    const double when = 0.25 + 0.55 * chance.uniform();
    mixInto(out, glass(hzOfNote(kGlints[i % 4]), 0.3, 0.3), when, 0.25);
  }
  return finished(inRoom(out, 0.3, 0.45));
}

namespace {

// Quiet high tones that tremble in and out: the glow of magic after the
// glissando. Pairs a few hertz apart beat against each other.
Samples shimmer(double seconds) {
  static constexpr const char* kTones[3] = {"C7", "E7", "G7"};
  double hz[3];
  for (int i = 0; i < 3; ++i) hz[i] = hzOfNote(kTones[i]);
  return render(seconds, [&](double t) {
    double sum = 0;
    for (double f : hz) sum += std::sin(kTwoPi * f * t) + std::sin(kTwoPi * (f + 4) * t);
    const double tremolo = 0.6 + 0.4 * std::sin(kTwoPi * 11 * t);
    const double env = smooth(t / 0.3) * (1 - smooth((t - 0.4) / (seconds - 0.4)));
    return env * tremolo * sum / 6;
  });
}

}  // namespace

Samples bonusSound() {
  // A harp sweeps two octaves up the C pentatonic scale, growing louder.
  static constexpr const char* kScale[11] = {"C5", "D5", "E5", "G5", "A5", "C6",
                                             "D6", "E6", "G6", "A6", "C7"};
  Samples out;
  for (int i = 0; i < 11; ++i)
    mixInto(out, pluck(hzOfNote(kScale[i]), 0.6, 0.4 + 0.03 * i, 0.7), 0.035 * i, 0.6);
  mixInto(out, shimmer(1.2), 0.2, 0.35);
  mixInto(out, bell(hzOfNote("C7"), 1.0, 0.5), 0.385, 0.3);
  return finished(inRoom(out, 0.4, 0.4));
}

Samples extraLife() {
  // Up the C major triad to the octave on a toy keyboard, bells doubling
  // it an octave higher, the top note held over a little chord.
  Samples out;
  double at = 0;
  for (const char* n : {"G4", "C5", "E5", "G5"}) {
    mixInto(out, chip(hzOfNote(n), 0.07, 0.8), at, 0.5);
    mixInto(out, bell(hzOfNote(n) * 2, 0.4, 0.5), at, 0.15);
    at += 0.08;
  }
  mixInto(out, chip(hzOfNote("C6"), 0.35, 0.9), at, 0.55);
  mixInto(out, bell(hzOfNote("C7"), 0.8, 0.6), at, 0.2);
  for (const char* n : {"E5", "G5"}) mixInto(out, chip(hzOfNote(n), 0.35, 0.5), at, 0.2);
  return finished(inRoom(out, 0.25, 0.3));
}

Samples nextLevel() {
  // "Ta-ta-ta-taaa" up the C major chord, a second trumpet a third or a
  // fourth below, a soft drum and a splash of cymbal on the long note.
  const BrassStyle style{0.015, 0.15, 0, 0.85};
  const Samples lead =
      brass({{72, 0.12, 0.8}, {76, 0.12, 0.8}, {79, 0.12, 0.85}, {84, 0.75, 1}}, style);
  const Samples second =
      brass({{67, 0.12, 0.7}, {72, 0.12, 0.7}, {76, 0.12, 0.75}, {79, 0.75, 0.85}}, style);
  Samples out = lead;
  mixInto(out, second, std::size_t{0}, 0.6);
  constexpr double kArrive = 0.36;
  mixInto(out, kick(0.9), kArrive, 0.5);
  Noise noise(17);
  Biquad airy = Biquad::highpass(6000, 0.7);
  mixInto(out,
          render(0.7,
                 [&](double t) {
                   const double env =
                       smooth(t / 0.002) * std::exp(-t / 0.2) * (1 - smooth((t - 0.5) / 0.2));
                   return env * airy.process(noise.white());
                 }),
          kArrive, 0.12);
  mixInto(out, bell(hzOfNote("C7"), 0.8, 0.5), kArrive, 0.15);
  mixInto(out, bell(hzOfNote("G7"), 0.6, 0.4), kArrive + 0.03, 0.1);
  return finished(inRoom(out, 0.3, 0.35));
}

Samples gameOver() {
  // The trombone's sigh: down four semitones, each note opening like a
  // plunger mute, the last one held with a wobbly vibrato. Slow glides and a
  // mellow tone keep it comic rather than sad.
  const BrassStyle style{0.06, 0.25, 0.8, 0.6};
  const Samples line =
      brass({{62, 0.38, 0.8}, {61, 0.38, 0.8}, {60, 0.38, 0.8}, {59, 1.1, 0.9}}, style);
  return finished(inRoom(line, 0.2, 0.3));
}

}  // namespace soundgen
