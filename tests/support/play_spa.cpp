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
  for (float y = 230; y < 600; y += 2 * rowHeight) {
    path.insert(path.end(), {{380, y}, {660, y}, {660, y + rowHeight}, {380, y + rowHeight}});
  }
  return path;
}

void giveMask(Player& player, const Tool& brush) {
  use(player, brush, allOverTheFace(80));
  use(player, kShower, {kNose}, 1.6);
  use(player, kTowel, allOverTheFace(30));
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

}  // namespace spa

void playSpa(Player& player) {
  using namespace spa;
  player.wait(0.5);  // The first icons pop up.
  giveMask(player, kMudBrush);
  tapAndWait(player, kNextPage);
  giveMask(player, kBlackheadBrush);
  tapAndWait(player, kNextPage);
  giveCucumbers(player);
  tapAndWait(player, kNextPage);
  use(player, kPimpleRemover, allOverTheFace(50));
  use(player, kCottonBud, allOverTheFace(50));
  giveEyePatches(player);
  tapAndWait(player, kNextPage);
  use(player, kTweezers, {{400, 480}, {640, 480}});
  use(player, kSteamer, {kNose}, 2.1);
  giveNoseStrip(player);
  tapAndWait(player, kNextPage);
  use(player, kSpray, allOverTheFace(80));
  use(player, kGlowSponge, {kNose}, 2.1);
  use(player, kShinerSponge, {kNose}, 2.1);
}

}  // namespace testing_support
