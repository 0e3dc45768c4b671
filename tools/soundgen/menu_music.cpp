// The main menu and map loop: sixteen bars of a bouncy C major tune at 140
// beats a minute (about 27 seconds). A flute sings over ukulele-like
// off-beat plucks, a hopping bass and a shaker; a bell joins the tune in
// the second half so the loop does not feel like the same eight bars twice.
// The last bar sits on G and walks down into the first bar's C, so the
// loop's return sounds like the tune starting over, not like a cut.
#include <vector>

#include "music.h"

namespace soundgen {

namespace {

constexpr int kBeatsPerBar = 4;

const char* const kTune =
    "G4:.5 C5:.5 E5:1 D5:.5 C5:.5 E5:1 | A4:.5 C5:.5 E5:1 D5:1 C5:1 | "
    "A4:.5 C5:.5 F5:1 E5:.5 D5:.5 C5:1 | D5:1.5 B4:.5 G4:1 r:1 | "
    "G4:.5 C5:.5 E5:1 G5:.5 E5:.5 C5:1 | A5:1 G5:.5 E5:.5 C5:1 E5:1 | "
    "F5:.5 E5:.5 D5:.5 C5:.5 A4:1 C5:1 | D5:1 E5:.5 D5:.5 B4:1 r:1 | "
    "C6:1 A5:.5 F5:.5 A5:1 C6:1 | B5:1 G5:.5 D5:.5 G5:1 B5:1 | "
    "G5:.5 E5:.5 B4:.5 E5:.5 G5:1 B5:1 | A5:2 r:.5 E5:.5 A5:1 | "
    "A5:.5 G5:.5 F5:.5 E5:.5 F5:1 A5:1 | G5:.5 F5:.5 E5:.5 D5:.5 B4:1 D5:1 | "
    "C5:1 E5:.5 G5:.5 C6:2 | r:1 D5:.5 E5:.5 D5:.5 C5:.5 B4:.5 A4:.5 |";

std::vector<Chord> progression() {
  const Chord c = chord("C2", "C4 E4 G4");
  const Chord am = chord("A2", "C4 E4 A4");
  const Chord f = chord("F2", "C4 F4 A4");
  const Chord g = chord("G2", "B3 D4 G4");
  const Chord em = chord("E2", "B3 E4 G4");
  return {c, am, f, g, c, am, f, g, f, g, em, am, f, g, c, g};
}

// Root, fifth, octave: the bass hops so the tune feels light on its feet.
std::vector<Note> bassLine(const std::vector<Chord>& bars) {
  std::vector<Note> out;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const double at = static_cast<double>(b) * kBeatsPerBar;
    const double r = bars[b].root;
    out.insert(out.end(), {{at, 1, r, 0.9},
                           {at + 1.5, 0.5, r, 0.6},
                           {at + 2, 1, r + 7, 0.8},
                           {at + 3, 0.5, r + 12, 0.6},
                           {at + 3.5, 0.5, r + 7, 0.65}});
  }
  return out;
}

// Short chord plucks on every off-beat.
std::vector<Note> offBeatChords(const std::vector<Chord>& bars) {
  std::vector<Note> out;
  for (std::size_t b = 0; b < bars.size(); ++b)
    for (double beat : {0.5, 1.5, 2.5, 3.5})
      for (double tone : bars[b].tones)
        out.push_back({static_cast<double>(b) * kBeatsPerBar + beat, 0.4, tone,
                       beat == 0.5 || beat == 2.5 ? 0.6 : 0.5});
  return out;
}

std::vector<Note> heldChords(const std::vector<Chord>& bars) {
  std::vector<Note> out;
  for (std::size_t b = 0; b < bars.size(); ++b)
    for (double tone : bars[b].tones)
      out.push_back({static_cast<double>(b) * kBeatsPerBar, kBeatsPerBar, tone - 12, 0.7});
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
    d.kick.insert(d.kick.end(), {{at, 1, 0, 0.8}, {at + 2, 1, 0, 0.7}});
    d.clap.insert(d.clap.end(), {{at + 1, 1, 0, 0.6}, {at + 3, 1, 0, 0.6}});
    for (int e = 0; e < 8; ++e) d.shaker.push_back({at + e * 0.5, 0.5, 0, e % 2 ? 0.8 : 0.5});
  }
  return d;
}

}  // namespace

Song menuSong() {
  Song song;
  song.bpm = 140;
  song.bars = 16;
  song.echoFeedback = 0.28;
  song.roomSize = 0.7;

  const std::vector<Chord> bars = progression();
  const std::vector<Note> melody = tune(0, kTune, kBeatsPerBar, 0.85);
  std::vector<Note> bellLine;
  for (const Note& n : melody)
    if (n.beat >= 8 * kBeatsPerBar) bellLine.push_back({n.beat, n.beats, n.midi + 12, 0.6});
  const Drums d = drums(song.bars);

  song.tracks = {
      {Voice::kFlute, 0.8, 0.1, 0.22, 0.3, 0.85, melody},
      {Voice::kBell, 0.32, -0.35, 0.3, 0.4, 1, bellLine},
      {Voice::kPluck, 0.55, -0.3, 0.06, 0.25, 0.8, offBeatChords(bars)},
      {Voice::kPad, 0.14, 0.25, 0, 0.4, 1, heldChords(bars)},
      {Voice::kBass, 0.7, 0, 0, 0.05, 0.9, bassLine(bars)},
      {Voice::kKick, 1.0, 0, 0, 0.05, 1, d.kick},
      {Voice::kClap, 0.8, 0.1, 0, 0.2, 1, d.clap},
      {Voice::kShaker, 0.28, 0.4, 0, 0.1, 1, d.shaker},
  };
  return song;
}

}  // namespace soundgen
