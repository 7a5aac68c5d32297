/*
 * Turns a table of steps into touches on the spa. Each step names its page, and the pages are
 * turned forward until that one is reached before its gestures run. The gestures share one path:
 * the finger goes down on a tool's icon, is led so that the tool's working end passes the given
 * points, and is lifted after an optional hold.
 */
#include "tests/support/play_spa.h"

namespace testing_support {
namespace spa {
namespace {

constexpr double kInputLock = 0.6;

}  // namespace

void tapAndWait(Player& player, Point point) {
  player.tap(point);
  player.wait(kInputLock);
}

Point carry(Player& player, const Tool& tool, const std::vector<Point>& path) {
  Point finger = tool.icon;
  player.game().down(finger);
  for (Point point : path) {
    // The reach is taken off so that the tool, not the finger, meets the point: to wet `kNose` at
    // (520, 360) with `kShower`, whose reach is (-50, 0), the finger goes to (570, 360).
    player.slide(finger, point - tool.reach, 20);
    finger = point - tool.reach;
  }
  return finger;
}

void use(Player& player, const Tool& tool, const std::vector<Point>& path, double holdSeconds) {
  const Point finger = carry(player, tool, path);
  player.wait(holdSeconds);
  player.game().up(finger);
  player.wait(kInputLock);
}

std::vector<Point> allOverTheFace(float rowHeight) {
  std::vector<Point> path;
  // Each round lays two rows, so the last one may pass 600: a row height of 80 starts rounds at
  // 230, 390 and 550 and ends at 630.
  for (float y = 230; y < 600; y += 2 * rowHeight) {
    path.insert(path.end(), {{380, y}, {660, y}, {660, y + rowHeight}, {380, y + rowHeight}});
  }
  return path;
}

void giveCucumbers(Player& player) {
  use(player, kLeftSlice, {kLeftEye});
  use(player, kRightSlice, {{kRightEye.x, 200}, kRightEye});
  use(player, kShower, {kRightEye});
}

void giveEyePatches(Player& player) {
  use(player, kLeftPatch, {kLeftEye});
  use(player, kRightPatch, {kRightEye});
}

void giveNoseStrip(Player& player) {
  use(player, kNoseStrip, {kNose});
  tapAndWait(player, kNose);
}

std::vector<Step> wholeTreatment() {
  const auto with = [](Tool tool, const std::vector<Point>& path, double holdSeconds = 0) {
    // Copies the tool and path, because the step runs long after the arguments of `with` are gone.
    return [=](Player& player) { use(player, tool, path, holdSeconds); };
  };
  return {
      {1, with(kMudBrush, allOverTheFace(80))},
      {1, with(kShower, {kNose, kRaisedShower, kNose}, 1.6)},
      {1, with(kTowel, allOverTheFace(30))},
      {2, with(kBlackheadBrush, allOverTheFace(80))},
      {2, with(kShower, {kNose, kRaisedShower, kNose}, 1.6)},
      {2, with(kTowel, allOverTheFace(30))},
      {3, giveCucumbers},
      {4, with(kPimpleRemover, allOverTheFace(50))},
      {4, with(kCottonBud, allOverTheFace(50))},
      {4, giveEyePatches},
      {5, with(kTweezers, {{400, 480}, {640, 480}})},
      {5, with(kSteamer, {kNose}, 2.1)},
      {5, giveNoseStrip},
      {6, with(kSpray, allOverTheFace(80))},
      {6, with(kGlowSponge, {kNose}, 2.1)},
      {6, with(kShinerSponge, {kNose}, 2.1)},
  };
}

void play(Player& player, const std::vector<Step>& steps) {
  player.wait(0.5);  // The first icons pop up.
  int page = 1;
  for (const Step& step : steps) {
    // The page is counted here, not read from the scene, and only grows. Steps therefore have to
    // be sorted by page and start from page 1.
    for (; page < step.page; ++page) tapAndWait(player, kNextPage);
    step.give(player);
  }
}

}  // namespace spa

void playSpa(Player& player) { spa::play(player, spa::wholeTreatment()); }

}  // namespace testing_support
