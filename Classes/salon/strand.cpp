/*
 * Keeps the whole state of a lock of hair in its sprite's transform and picture: cutting and
 * growing change the scale, styling swaps the texture, and wetness is read from the rotation. The
 * root comes from the dictionary, shifted by hand-set steps that differ for front and back
 * strands.
 */
#include "Classes/salon/strand.h"

#include <array>
#include <cmath>

#include "engine/engine.h"

namespace game::salon {

using namespace engine;

namespace {

struct Pictures {
  const char* resting;
  const char* blown;
};

constexpr std::array<Pictures, 3> kPictures{{
    {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"},
    {"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"},
    {"HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"},
}};

// A double, while length() is a float: 0.2f widens to slightly more than 0.2, so a strand of
// exactly that length does not yet count as short.
constexpr double kShortLength = 0.2;
constexpr float kStubScale = 0.04f;
constexpr float kWidestStub = 0.05f;
constexpr float kGrowthStep = 0.1f;
constexpr float kStraightDown = 180;

const Pictures& picturesOf(HairStrandType type) {
  // The enum starts at 1 and the array at 0, so kCurl, which is 2, reads entry 1.
  return kPictures[static_cast<std::size_t>(type) - 1];
}

// In both of these each step reads what the step before has left.
Point fitFrontRoot(Point root) {
  // A front root at (440, 430) passes the second and the last test and ends at (470, 485).
  if (root.y > 770) root.y -= 5;
  if (root.y > 270 && root.y < 440) root.y += 40;
  if (root.x > 580) root.x -= 26;
  if (root.x < 450) root = root + Point{30, 15};
  return root;
}

Point fitBackRoot(Point root) {
  if (root.x > 580) root.x -= 25;
  if (root.y < 450) root.y += 55;
  if (root.x > 270 && root.x < 510) root.x += 35;
  return root;
}

}  // namespace

Strand::Strand(Side side, Point dictionaryRoot)
    : Sprite(picturesOf(HairStrandType::kStraight).resting),
      side_(side),
      dictionaryRoot_(dictionaryRoot) {
  setAnchor({0.5f, isFront() ? 0.03f : 0.04f});
  setPosition(fittedRoot());
}

Point Strand::fittedRoot() const {
  return isFront() ? fitFrontRoot(dictionaryRoot_) : fitBackRoot(dictionaryRoot_);
}

bool Strand::isUnder(Point point) const {
  return Rect{0, 0, size().width, size().height}.contains(worldToLocal(point));
}

StrandLength Strand::cutRatio(Point point) const {
  // The distance is cut to whole units first: 100.7 from the root on a picture 400 high gives 100
  // / 400 = 0.25.
  return std::trunc(distance(root(), point)) / size().height;
}

bool Strand::isShort() const { return length() <= kShortLength; }
// Judged by width, since cutting changes the length alone. trimToStub sets both scales to 0.04,
// which is under this limit.
bool Strand::isStub() const { return scaleX() <= kWidestStub; }
void Strand::trimToStub() { setScale(kStubScale); }

void Strand::grow() {
  // A stub regains its full width at once, while its length goes from 0.04 to 0.14.
  setScale(1, length() + kGrowthStep);
  setVisible(true);
}

void Strand::setType(HairStrandType type) {
  type_ = type;
  setTexture(picturesOf(type).resting);
}

void Strand::flutter() {
  const Pictures& pictures = picturesOf(type_);
  // A random pace for each strand keeps the hair from flapping in step.
  const float secondsEach = 0.05f + 0.15f * dice().fraction();
  run(forever(animate({pictures.resting, pictures.blown}, secondsEach)));
}

// The exact comparison works because hangDown sets this very value; the slightest turn by
// startDrying ends it.
bool Strand::hangsDown() const { return rotation() == kStraightDown; }
void Strand::hangDown() { setRotation(kStraightDown); }

void Strand::startDrying() {
  if (hangsDown()) run(rotateTo(5, isFront() ? kStraightDown + 1 : kStraightDown - 1));
}

}  // namespace game::salon
