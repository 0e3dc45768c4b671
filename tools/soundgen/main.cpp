// sweet-soundgen: synthesizes every sound of the game from nothing but
// arithmetic and writes each as OUT/sounds/NAME.wav (16-bit PCM, 44.1 kHz;
// effects mono, music stereo). Seeded noise makes every run write the same
// bytes.
//
//   sweet-soundgen --out DIR
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "effects.h"
#include "music.h"
#include "wav.h"

namespace {

using Channels = std::vector<soundgen::Samples>;

template <soundgen::Samples (*Make)()>
Channels mono() {
  return {Make()};
}

template <soundgen::Song (*Score)()>
Channels stereo() {
  soundgen::Stereo s = soundgen::renderLoop(Score());
  return {std::move(s.left), std::move(s.right)};
}

struct Sound {
  const char* name;  // as the game asks for it
  Channels (*make)();
};

// Music first: the loops take longest, so they start before the effects.
const Sound kSounds[] = {
    {"snd_startMenuBackgroundMusicLoop", stereo<soundgen::menuSong>},
    {"snd_gamePlayBackgroundMusic", stereo<soundgen::levelSong>},
    {"snd_levelButtonPressed", mono<soundgen::levelButtonPressed>},
    {"snd_inGameMenuButtons", mono<soundgen::inGameMenuButtons>},
    {"snd_touchClick", mono<soundgen::touchClick>},
    {"snd_wrongPart", mono<soundgen::wrongPart>},
    {"snd_successfulCircle", mono<soundgen::successfulCircle>},
    {"snd_bonusSound", mono<soundgen::bonusSound>},
    {"snd_extraLife", mono<soundgen::extraLife>},
    {"snd_hand", mono<soundgen::hand>},
    {"snd_iceBegin", mono<soundgen::iceBegin>},
    {"snd_iceEnd", mono<soundgen::iceEnd>},
    {"snd_nextLevel", mono<soundgen::nextLevel>},
    {"snd_gameOver", mono<soundgen::gameOver>},
};

void usage(std::ostream& os) {
  os << "usage: sweet-soundgen --out DIR\n"
        "  synthesizes every sound of the game into DIR/sounds/NAME.wav\n";
}

std::filesystem::path parse(int argc, char** argv) {
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out") {
      if (i + 1 >= argc) throw std::invalid_argument("--out needs a value");
      out = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      std::exit(0);
    } else {
      throw std::invalid_argument("unknown argument '" + arg + "'");
    }
  }
  if (out.empty()) throw std::invalid_argument("--out is required");
  return out;
}

void makeOne(const Sound& s, const std::filesystem::path& dir) {
  soundgen::writeWav(dir / (std::string(s.name) + ".wav"), s.make());
}

// Every sound is independent, so each is made on its own thread; the
// errors come back through the futures, the first one wins.
void generate(const std::filesystem::path& out) {
  const std::filesystem::path dir = out / "sounds";
  std::filesystem::create_directories(dir);
  std::vector<std::future<void>> jobs;
  for (const Sound& s : kSounds) jobs.push_back(std::async(std::launch::async, makeOne, s, dir));
  std::string failure;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    try {
      jobs[i].get();
    } catch (const std::exception& e) {
      if (failure.empty()) failure = std::string(kSounds[i].name) + ": " + e.what();
    }
  }
  if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    generate(parse(argc, argv));
  } catch (const std::invalid_argument& e) {
    std::cerr << "sweet-soundgen: " << e.what() << "\n";
    usage(std::cerr);
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "sweet-soundgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
