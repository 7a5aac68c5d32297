/*
 * Turns seeded random numbers into replay script lines and runs each one against the driver as
 * soon as it is made. Gestures choose their points from the sprites that the game would draw at
 * that moment, or from the whole design area, and pass through perform(), which writes, runs and
 * counts the line. After some gestures, and once more at the end, the game is given time to come
 * to rest, which works because by then each finger put down has been lifted again.
 */
#include "tools/random_play/toddler.h"

#include <array>
#include <map>
#include <stdexcept>

#include "engine/engine.h"
#include "tools/replay/script.h"

namespace random_play {
namespace {

using engine::format;
using engine::Point;

constexpr int kLongestLockSeconds = 8;
constexpr float kLargestControl = 300;
constexpr float kCornerButtonRow = 660;
constexpr std::array kBannerTexts{"99", "99", "99", "89", "84", "", "-3", "tall", "99999999999"};

}  // namespace

void Toddler::play(long events) {
  // The count is looked at only between gestures, so a run may go past `events` by the rest of its
  // last gesture.
  while (events_ < events) {
    gesture();
    if (dice_.oneIn(25)) checkAtRest();
  }
  checkAtRest();
}

void Toddler::gesture() {
  if (dice_.oneIn(40)) {
    interrupt();
  } else if (dice_.oneIn(2)) {
    scribble();
  } else {
    const Point point = dice_.oneIn(8) ? anywhere() : somethingOnScreen();
    touch("down", point);
    touch("up", point);
  }
  if (dice_.oneIn(2)) pause(1.2f);
}

void Toddler::scribble() {
  Point finger = somethingOnScreen();
  touch("down", finger);
  for (int legs = 1 + dice_.below(8); legs > 0; --legs) {
    // Mostly over the girl, who is in the middle of every scene.
    const Point target =
        dice_.oneIn(3) ? somethingOnScreen() : engine::kDesignCentre * 0.5f + anywhere() * 0.45f;
    for (int steps = 1 + dice_.below(8); steps > 0; --steps) {
      // Going 1/steps of what is left makes equal moves and ends on the target: with 4 steps it
      // goes 1/4, 1/3, 1/2 and then all of the rest, each a quarter of the leg.
      finger = finger + (target - finger) * (1 / static_cast<float>(steps));
      touch("move", finger);
    }
    // Finger 0 is still down here, so the interruption falls in the middle of a drag, which then
    // goes on regardless.
    if (dice_.oneIn(60)) interrupt();
    if (dice_.oneIn(20)) pause(5);
  }
  touch("up", finger);
}

void Toddler::interrupt() {
  switch (dice_.below(6)) {
    case 0:
      touch("down", somethingOnScreen(), 1);
      touch("move", anywhere(), 1);
      return touch("up", anywhere(), 1);
    case 1:
      return perform("lose");
    case 2:
      return perform("back");
    case 3:
      perform("background");
      pause(1);
      return perform("foreground");
    case 4:
      return perform(format("banner %s", kBannerTexts.at(dice_.below(kBannerTexts.size()))));
    default:
      const int width = 200 + dice_.below(1800);
      return perform(format("resize %dx%d", width, 200 + dice_.below(1000)));
  }
}

void Toddler::checkAtRest() {
  // Each round runs 6 frames, so 80 rounds make up the 8 seconds allowed. If input is locked and a
  // sound loops too, the sound is the one reported.
  for (int tenths = 0; !engine::input().isDelivering() || !game_.loops().empty(); ++tenths) {
    if (tenths < 10 * kLongestLockSeconds) {
      perform("wait 0.1");
    } else if (game_.loops().empty()) {
      throw std::runtime_error("input does not come back");
    } else {
      throw std::runtime_error(game_.loops().front() + " does not stop");
    }
  }
}

Point Toddler::anywhere() {
  constexpr float kOverhang = 20;
  return {dice_.fraction() * (engine::kDesignSize.width + 2 * kOverhang) - kOverhang,
          dice_.fraction() * (engine::kDesignSize.height + 2 * kOverhang) - kOverhang};
}

Point Toddler::somethingOnScreen() {
  // One of each picture, or she would do little but poke at hair. The top corners lead out of an
  // activity, and are mostly left alone so that she gets deep into it.
  const bool leaveCornersAlone = !dice_.oneIn(12);
  std::map<std::string, Point> targets;
  for (const replay::Sighting& sprite : game_.sprites()) {
    const Point centre = sprite.box.centre();
    // The height counts from the bottom, so this passes over everything centred in the top 108 of
    // 768 units.
    if (sprite.box.width > kLargestControl || (leaveCornersAlone && centre.y > kCornerButtonRow)) {
      continue;
    }
    // The first of a file is always kept, and each later one replaces it half of the time. Of
    // three, the last is chosen in 1/2 of cases and the others in 1/4 each.
    if (targets.emplace(sprite.file, centre).second || dice_.oneIn(2))
      targets[sprite.file] = centre;
  }
  if (targets.empty()) return anywhere();
  return std::next(targets.begin(), dice_.below(static_cast<int>(targets.size())))->second;
}

void Toddler::touch(const char* phase, Point point, int finger) {
  perform(format("%s %.1f %.1f %d", phase, point.x, point.y, finger));
}

void Toddler::pause(float longestSeconds) {
  perform(format("wait %.2f", dice_.fraction() * longestSeconds));
}

void Toddler::perform(const std::string& line) {
  script_ << line << '\n' << std::flush;
  // None of the commands used here prints anything, so passing the script as the output adds no
  // other lines to it.
  replay::runLine(line, game_, script_);
  if (!line.starts_with("wait")) ++events_;
}

}  // namespace random_play
