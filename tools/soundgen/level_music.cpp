// The levels' loop: sixteen bars in F major at 100 beats a minute (38.4
// seconds). It plays under every tap and chime, so it stays low and soft:
// a marimba tune with long rests, a quiet kalimba arpeggio, a warm pad and
// a bass on the beats, a whisper of shaker. The effects are bells and
// plucks up high; the music leaves that range mostly to them. Bar 16 hangs
// on a suspended C, settles on C and so leads home to the first bar's F.
#include <vector>

#include "music.h"

namespace soundgen {

namespace {

constexpr int kBeatsPerBar = 4;

const char* const kTune =
    "A4:1 C5:1 E5:1.5 D5:.5 | C5:2 r:1 A4:.5 C5:.5 | D5:1 F5:1 A5:1.5 G5:.5 | E5:2 r:2 | "
    "A4:1 C5:1 F5:1.5 E5:.5 | E5:1 C5:1 r:1 G5:.5 E5:.5 | D5:1.5 C5:.5 Bb4:1 D5:1 | C5:3 r:1 | "
    "F5:1 E5:.5 D5:.5 A4:2 | C5:1 E5:1 G5:2 | F5:1 D5:1 Bb4:1 A4:.5 Bb4:.5 | C5:2 r:2 | "
    "Bb4:1 D5:1 F5:1 E5:.5 D5:.5 | E5:1 G5:1 C5:2 | D5:1 C5:.5 Bb4:.5 A4:1 G4:1 | G4:2 r:2 |";

// Half-bar harmonies, so the last bar can hang on Csus4 and then resolve.
std::vector<Chord> progression() {
  const Chord fmaj7 = chord("F2", "F3 A3 C4 E4");
  const Chord dm7 = chord("D2", "F3 A3 C4 D4");
  const Chord bbmaj7 = chord("Bb1", "F3 A3 Bb3 D4");
  const Chord c = chord("C2", "E3 G3 C4 E4");
  const Chord am7 = chord("A1", "E3 G3 A3 C4");
  const Chord fOverA = chord("A1", "F3 A3 C4 F4");
  const Chord gm7 = chord("G2", "F3 G3 Bb3 D4");
  const Chord csus = chord("C2", "F3 G3 C4 F4");
  const std::vector<Chord> bars{fmaj7, dm7, bbmaj7, c,      fmaj7, am7, bbmaj7, c,
                                dm7,   am7, bbmaj7, fOverA, gm7,   c,   bbmaj7, csus};
  std::vector<Chord> halves;
  for (const Chord& b : bars) halves.insert(halves.end(), {b, b});
  halves.back() = c;
  return halves;
}

constexpr double kHalf = kBeatsPerBar / 2.0;

// The pad holds a chord for as long as it lasts: striking it again on the
// half bar would pulse where the music should breathe.
std::vector<Note> heldChords(const std::vector<Chord>& halves) {
  std::vector<Note> out;
  for (std::size_t h = 0; h < halves.size();) {
    std::size_t end = h + 1;
    while (end < halves.size() && halves[end].tones == halves[h].tones) ++end;
    for (double tone : halves[h].tones)
      out.push_back({h * kHalf, static_cast<double>(end - h) * kHalf, tone, 0.6});
    h = end;
  }
  return out;
}

// Eighth notes up and down the chord an octave above the pad, so they twinkle
// without competing with the tune.
std::vector<Note> arpeggio(const std::vector<Chord>& halves) {
  static constexpr int kOrder[4] = {0, 1, 2, 3};
  std::vector<Note> out;
  for (std::size_t h = 0; h < halves.size(); ++h) {
    const std::vector<double>& tones = halves[h].tones;
    for (int e = 0; e < 4; ++e) {
      const int step = h % 2 ? 3 - kOrder[e] : kOrder[e];
      const double tone = tones[static_cast<std::size_t>(step) % tones.size()] + 12;
      out.push_back({h * kHalf + e * 0.5, 0.5, tone, e == 0 ? 0.55 : 0.4});
    }
  }
  return out;
}

std::vector<Note> bassLine(const std::vector<Chord>& halves) {
  std::vector<Note> out;
  for (std::size_t h = 0; h < halves.size(); ++h) {
    const double at = h * kHalf;
    if (h % 2 == 0) {
      out.push_back({at, 1.5, halves[h].root, 0.85});
    } else {
      out.push_back({at + 0.5, 1.5, halves[h].root + 7, 0.6});
    }
  }
  return out;
}

struct Drums {
  std::vector<Note> kick;
  std::vector<Note> clap;
  std::vector<Note> shaker;
};

Drums drums(int bars) {
  Drums d;
  for (int b = 0; b < bars; ++b) {
    const double at = b * kBeatsPerBar;
    d.kick.insert(d.kick.end(), {{at, 1, 0, 0.7}, {at + 2.5, 1, 0, 0.45}});
    d.clap.push_back({at + 2, 1, 0, 0.5});
    for (int e = 0; e < 8; ++e) d.shaker.push_back({at + e * 0.5, 0.5, 0, e % 2 ? 0.7 : 0.35});
  }
  return d;
}

}  // namespace

Song levelSong() {
  Song song;
  song.bpm = 100;
  song.bars = 16;
  song.echoFeedback = 0.32;
  song.roomSize = 0.8;

  const std::vector<Chord> halves = progression();
  const Drums d = drums(song.bars);
  song.tracks = {
      {Voice::kMarimba, 0.8, 0.15, 0.3, 0.35, 1, tune(0, kTune, kBeatsPerBar, 0.75)},
      {Voice::kPluck, 0.35, -0.35, 0.15, 0.3, 0.7, arpeggio(halves)},
      {Voice::kPad, 0.11, 0.1, 0, 0.45, 1, heldChords(halves)},
      {Voice::kBass, 0.45, 0, 0, 0.05, 0.95, bassLine(halves)},
      {Voice::kKick, 0.36, 0, 0, 0.05, 1, d.kick},
      {Voice::kClap, 0.75, -0.1, 0, 0.3, 1, d.clap},
      {Voice::kShaker, 0.2, 0.35, 0, 0.1, 1, d.shaker},
  };
  return song;
}

}  // namespace soundgen
