// The bakery band: every voice the music and the effects play, each one
// function that renders a single note from its frequency in Hz, how long it
// is held in seconds and how hard it is struck (velocity 0..1). Notes come
// back as mono buffers that start at the note's onset and include its tail.
#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

namespace soundgen {

// Struck metal: FM with an inharmonic 3.5:1 modulator whose depth dies
// faster than the tone, so the strike is bright and the ring is pure.
Samples bell(double hz, double t60, double velocity);
// Struck glass or ice: the partials of a free bar (1, 2.76, 5.40, 8.93),
// the higher ones dying sooner.
Samples glass(double hz, double t60, double velocity);
// A soft wooden bar: a strong fundamental, the tuned fourth-ish overtone
// and a mallet knock that is gone in milliseconds.
Samples marimba(double hz, double velocity);
// A plucked string, harp or kalimba: harmonics that decay faster the higher
// they are, shaped by where the string is plucked. brightness 0..1.
Samples pluck(double hz, double held, double velocity, double brightness);
// A warm held chord tone: three slightly detuned soft saws.
Samples pad(double hz, double held, double velocity);
// A round bass: sine plus two low harmonics that fade first.
Samples bass(double hz, double held, double velocity);
// A breathy flute for melodies: few harmonics, delayed vibrato, a breath.
Samples flute(double hz, double held, double velocity);
// A rounded square wave, the toy-keyboard sound of happy jingles.
Samples chip(double hz, double held, double velocity);

// Brass plays phrases, not notes, so a slide between notes can glide.
struct BrassNote {
  double midi = 60;
  double seconds = 0.2;
  double velocity = 1;
};
struct BrassStyle {
  double glide = 0.03;      // seconds of portamento into each note
  double vibrato = 0;       // semitones, grows in on long notes
  double wah = 0;           // 0..1: a plunger mute opening on each note
  double brightness = 0.8;  // 0..1
};
Samples brass(const std::vector<BrassNote>& notes, const BrassStyle& style);

// Light percussion from filtered noise; seed picks the noise so each hit
// differs a little, the same way on every run.
Samples kick(double velocity);
Samples clap(double velocity, std::uint64_t seed);
Samples shaker(double velocity, std::uint64_t seed);

}  // namespace soundgen
