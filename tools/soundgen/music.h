// A small sequencer for the game's looping music: tracks of notes in beats,
// rendered into a buffer exactly one loop long. A note that rings past the
// loop's end wraps round into its start, and the echo and the room run over
// the loop twice, so the last sample flows into the first as if the piece
// went on: the game can loop it with no click and no gap.
#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace soundgen {

enum class Voice { kBell, kMarimba, kPluck, kPad, kBass, kFlute, kKick, kClap, kShaker };

struct Note {
  double beat = 0;   // from the start of the loop
  double beats = 1;  // how long it is held
  double midi = 60;
  double velocity = 0.8;
};

struct Track {
  Voice voice = Voice::kPluck;
  double gain = 1;
  double pan = 0;       // -1 left .. 1 right
  double echo = 0;      // send to the ping-pong echo
  double room = 0;      // send to the reverb
  double legato = 0.9;  // how much of its length a note is held
  std::vector<Note> notes;
};

struct Song {
  double bpm = 120;
  int bars = 8;
  int beatsPerBar = 4;
  double echoBeats = 0.75;  // a dotted eighth: echoes fall between the notes
  double echoFeedback = 0.3;
  double roomSize = 0.75;
  double roomLevel = 1;
  double peakDb = -6;  // music sits under the effects
  std::vector<Track> tracks;
};

// The loop at the song's peak level.
Stereo renderLoop(const Song& song);
// The loop as mixed, before its level is set: to compare tracks' shares.
Stereo mixLoop(const Song& song);

// Writing music as text (note names as midiOf reads them).
// "F3 A3 C4" as MIDI numbers.
std::vector<double> pitches(std::string_view names);
// A bar's harmony: the bass's root and the voicing the chords play.
struct Chord {
  double root = 48;
  std::vector<double> tones;
};
Chord chord(std::string_view root, std::string_view tones);
// A tune as "NAME:BEATS" tokens ("E5:1 G5:.5 r:.5" with r a rest), laid
// from startBeat on. A "|" marks a bar line and throws unless the tune has
// really reached one, which catches a miscounted bar at build time.
std::vector<Note> tune(double startBeat, std::string_view text, int beatsPerBar,
                       double velocity = 0.8);

// The two loops of the game, as scores for renderLoop.
Song menuSong();   // main menu and map: cheerful, light
Song levelSong();  // the levels: calm and friendly, under the effects

}  // namespace soundgen
