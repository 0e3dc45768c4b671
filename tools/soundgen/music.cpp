/*
 * Turns a score into one loop of stereo sound, and reads the compact text that scores are written
 * in. mixLoop renders each track to a mono bus on its own thread, then pans the buses into the mix
 * and gathers two mono sends. The echo has to run before the reverb, because its output joins the
 * reverb's send as well as the mix. The buses, sends and mix share one length, so they add sample
 * by sample; renderLoop sets the final level last.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "instruments.h"
#include "space.h"

namespace soundgen {

namespace {

Samples play(Voice voice, const Note& n, double held, std::uint64_t seed) {
  const double hz = hzOf(n.midi);
  const double v = n.velocity;
  switch (voice) {
    case Voice::kBell:
      // A bell takes a decay time, not a hold, so twice the hold is used within limits: 0.2 s
      // still rings with 0.6, while 0.5 s gives 1.0.
      return bell(hz, std::clamp(held * 2, 0.6, 2.0), v);
    case Voice::kMarimba:
      return marimba(hz, v);
    case Voice::kPluck:
      return pluck(hz, held, v, 0.5);
    case Voice::kPad:
      return pad(hz, held, v);
    case Voice::kBass:
      return bass(hz, held, v);
    case Voice::kFlute:
      return flute(hz, held, v);
    case Voice::kKick:
      return kick(v);
    case Voice::kClap:
      return clap(v, seed);
    case Voice::kShaker:
      return shaker(v, seed);
  }
  return {};
}

// Adds a note into the loop; whatever runs past the end lands at the start.
void addWrapped(Samples& loop, const Samples& note, std::size_t at) {
  // The modulo is taken per sample, so a note longer than the whole loop goes round more than
  // once.
  for (std::size_t i = 0; i < note.size(); ++i) loop[(at + i) % loop.size()] += note[i];
}

// Noise percussion gets fresh noise for every hit, so no two sound alike.
bool differsEachHit(Voice v) { return v == Voice::kClap || v == Voice::kShaker; }

Samples renderTrack(const Track& track, std::size_t trackIndex, double secondsPerBeat,
                    std::size_t length) {
  Samples bus(length, 0.0f);
  // A loop repeats the same notes (pitch, length and strength) over and
  // over; each is rendered once and reused.
  std::map<std::tuple<double, double, double>, Samples> rendered;
  for (std::size_t i = 0; i < track.notes.size(); ++i) {
    const Note& n = track.notes[i];
    const double held = n.beats * secondsPerBeat * track.legato;
    const std::size_t at = samplesIn(n.beat * secondsPerBeat) % length;
    if (differsEachHit(track.voice)) {
      // Seeds depend only on track and note index, so runs repeat exactly: track 5, hit 2 gives
      // 500017. Tracks keep apart up to 100003 notes each.
      addWrapped(bus, play(track.voice, n, held, trackIndex * 100003 + i), at);
      continue;
    }
    // The voice is not in the key because the map belongs to a single track. Doubles are compared
    // exactly, which works since equal beats go through the same arithmetic.
    auto [it, fresh] = rendered.try_emplace({n.midi, held, n.velocity});
    if (fresh) it->second = play(track.voice, n, held, 0);
    addWrapped(bus, it->second, at);
  }
  return bus;
}

void addScaled(Samples& to, const Samples& from, double gain) {
  for (std::size_t i = 0; i < to.size(); ++i) to[i] += static_cast<float>(from[i] * gain);
}

}  // namespace

Stereo renderLoop(const Song& song) {
  Stereo mix = mixLoop(song);
  normalise(mix, song.peakDb);
  return mix;
}

Stereo mixLoop(const Song& song) {
  const double secondsPerBeat = 60 / song.bpm;
  const std::size_t length = samplesIn(song.bars * song.beatsPerBar * secondsPerBeat);

  // Tracks are independent until they are mixed, so each renders on its own core.
  std::vector<std::future<Samples>> rendering;
  for (std::size_t t = 0; t < song.tracks.size(); ++t)
    rendering.push_back(std::async(std::launch::async, renderTrack, std::cref(song.tracks[t]), t,
                                   secondsPerBeat, length));

  Stereo mix{Samples(length, 0.0f), Samples(length, 0.0f)};
  Samples echoSend(length, 0.0f);
  Samples roomSend(length, 0.0f);
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    // Collected in track order, not finishing order, so the float sums come out the same on every
    // run.
    const Samples bus = rendering[t].get();
    // Pan -1 gives angle 0, all left; pan 0 gives about 0.707 on both sides. The squares of the
    // two gains add up to 1.
    const double angle = (track.pan + 1) * kPi / 4;  // constant power
    addScaled(mix.left, bus, track.gain * std::cos(angle));
    addScaled(mix.right, bus, track.gain * std::sin(angle));
    addScaled(echoSend, bus, track.gain * track.echo);
    addScaled(roomSend, bus, track.gain * track.room);
  }

  PingPong echo(song.echoBeats * secondsPerBeat, song.echoFeedback, 3500);
  const Stereo echoes = runLooped(echoSend, echo);
  for (std::size_t i = 0; i < length; ++i) {
    mix.left[i] += echoes.left[i];
    mix.right[i] += echoes.right[i];
    roomSend[i] += 0.5f * (echoes.left[i] + echoes.right[i]);  // echoes sit in the room too
  }

  Reverb room(song.roomSize, 0.5);
  const Stereo wet = runLooped(roomSend, room);
  addScaled(mix.left, wet.left, song.roomLevel);
  addScaled(mix.right, wet.right, song.roomLevel);
  return mix;
}

namespace {

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Comparing used with the size catches trailing characters: "1.5x" stops after 3 of 4 and throws.
// An empty word passes that test, 0 against 0, and is refused by beats <= 0.
double beatsOf(std::string_view word) {
  std::size_t used = 0;
  const std::string s(word);
  double beats = 0;
  try {
    beats = std::stod(s, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != s.size() || beats <= 0) throw std::invalid_argument("not a length: '" + s + "'");
  return beats;
}

}  // namespace

Chord chord(std::string_view root, std::string_view tones) {
  return {midiOf(root), pitches(tones)};
}

std::vector<double> pitches(std::string_view names) {
  std::vector<double> out;
  for (std::string_view w : words(names)) out.push_back(midiOf(w));
  return out;
}

std::vector<Note> tune(double startBeat, std::string_view text, int beatsPerBar, double velocity) {
  std::vector<Note> out;
  double at = startBeat;
  for (std::string_view w : words(text)) {
    if (w == "|") {
      const double inBar = std::fmod(at - startBeat, beatsPerBar);
      // Summed fractions may land a hair under a full bar, where fmod returns nearly beatsPerBar
      // instead of 0, so both ends count as on the line.
      if (std::fabs(inBar) > 1e-9 && std::fabs(inBar - beatsPerBar) > 1e-9)
        throw std::invalid_argument("a bar line " + std::to_string(inBar) + " beats into a bar");
      continue;
    }
    const std::size_t colon = w.find(':');
    if (colon == std::string_view::npos)
      throw std::invalid_argument("a note needs a length: '" + std::string(w) + "'");
    const double beats = beatsOf(w.substr(colon + 1));
    // A rest adds no note but still moves the time on: in "E5:1 r:.5 G5:1" the G5 starts at beat
    // 1.5.
    if (w.substr(0, colon) != "r") out.push_back({at, beats, midiOf(w.substr(0, colon)), velocity});
    at += beats;
  }
  return out;
}

}  // namespace soundgen
