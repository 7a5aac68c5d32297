// Plays like a toddler who has got hold of the tablet: taps, scribbles, a second finger, the back
// key, and all that a host may do in between. Everything she does is a line of a replay script.
#pragma once

#include <ostream>
#include <string>

#include "engine/random.h"
#include "tools/replay/driver.h"

namespace random_play {

class Toddler {
 public:
  // Each line goes to `script` before it is carried out, so that a crash leaves it behind.
  Toddler(replay::Driver& game, std::uint64_t seed, std::ostream& script)
      : game_(game), dice_(seed), script_(script) {}

  // Throws `std::runtime_error` if input never comes back or a sound loops with no finger down.
  void play(long events);

 private:
  void gesture();
  void scribble();
  void interrupt();
  void checkAtRest();

  engine::Point anywhere();
  engine::Point somethingOnScreen();
  void touch(const char* phase, engine::Point point, int finger = 0);
  void pause(float longestSeconds);
  void perform(const std::string& line);

  replay::Driver& game_;
  engine::Random dice_;
  std::ostream& script_;
  long events_ = 0;
};

}  // namespace random_play
