/*
 * Plants the strands, gives them their first style, and then turns or animates them for the
 * salon's tools. Front strands fill the start of one list and back strands the rest, and the style
 * tables address each group by index within it. `blowFrom` sets both direction and layering, while
 * `drag` turns the strands under the finger. Each strand also remembers a rotation, which has to
 * be refreshed once a new style or a drag has settled it.
 */
#include "Classes/salon/hair.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Classes/salon/draw_order.h"
#include "Classes/salon/hair_salon_view_config.h"
#include "engine/log.h"

namespace game::salon {

using namespace engine;

namespace {

using enum HairStrandType;

constexpr int kMostStrandsInGroup = 300;
constexpr Color kBlonde{255, 208, 26};
// Blowing from here once, before the style is set, layers the front strands.
constexpr Point kFirstGust{283, 1003};

// One look for the strands `first` to `last` of a group, both included: {23, 25} covers three
// strands.
struct StyleRow {
  std::size_t first;
  std::size_t last;
  float rotation;
  StrandLength length;
  HairStrandType type;
};

constexpr float kFringe = 190.375031f;
constexpr float kSweptLeft = -120.022247f;
constexpr float kOutToTheRight = 91.218864f;

constexpr StyleRow kFrontStyle[] = {
    {0, 8, -90, 1, kCurl},
    {9, 13, kFringe, 0.313019f, kStraight},
    {14, 22, kFringe, 0.413019f, kStraight},
    {23, 25, kFringe, 0.373019f, kStraight},
    {26, 26, kFringe, 0.313019f, kStraight},
    {27, 35, kOutToTheRight, 1, kCurl},
    {36, 39, -90, 1, kCurl},
    {40, 40, kSweptLeft, 0.143767f, kStraight},
    {41, 41, kSweptLeft, 0.138227f, kStraight},
    {42, 42, kSweptLeft, 0.124377f, kStraight},
    {43, 43, kSweptLeft, 0.104986f, kStraight},
    {44, 44, kSweptLeft, 0.196676f, kStraight},
    {45, 46, kSweptLeft, 0.191136f, kStraight},
    {47, 47, kSweptLeft, 0.188366f, kStraight},
    {48, 55, kSweptLeft, 0.191136f, kCurl},
    {56, 61, kOutToTheRight, 1, kCurl},
    {62, 94, kFringe, 0.104986f, kStraight},
};

// Strands 23 to 26 stay as the first gust left them.
constexpr StyleRow kBackStyle[] = {
    {0, 7, -90, 1, kCurl},           {8, 8, -89.999985f, 1, kCurl},
    {9, 9, -90.000015f, 1, kCurl},   {10, 12, -90, 1, kCurl},
    {13, 13, -89.999985f, 1, kCurl}, {14, 16, -90, 1, kCurl},
    {17, 17, -90.000015f, 1, kCurl}, {18, 20, -90, 1, kCurl},
    {21, 21, -89.999985f, 1, kCurl}, {22, 22, -90, 1, kCurl},
    {27, 49, 90, 1, kCurl},          {50, 50, 91, 1, kCurl},
    {51, 53, 89, 1, kCurl},
};

// Rows that reach past the end of the group are cut short, so a smaller head of hair is harmless.
// A strand that no row names keeps what it had; in front that means index 95 and above.
void applyStyle(std::span<const StyleRow> style, std::span<Strand* const> group) {
  for (const StyleRow& row : style) {
    for (std::size_t i = row.first; i <= row.last && i < group.size(); ++i) {
      group[i]->setRotation(row.rotation);
      group[i]->setLength(row.length);
      group[i]->setType(row.type);
    }
  }
}

// From "the way to the source, clockwise from the right" to "away from it, clockwise from above".
constexpr float changingAngleAccordingToCoordinateSystem(float degrees) { return degrees + 270; }

}  // namespace

Hair::Hair(Node& stage) {
  using Config = HairSalonViewConfig;
  // The front group goes in first and is counted before the back one is added, because `FrontHair`
  // and `BackHair` split the list at that count.
  plant(stage, Strand::Side::kFront, Config::totalFrontHair(), Config::PositionOfFrontHair);
  FrontHairCount = strands_.size();
  plant(stage, Strand::Side::kBack, Config::totalBackHair(), Config::PositionOfBackHair);
  // The style overwrites the rotations of the strands it names but leaves z-orders alone, so the
  // layering from this gust stays. After the style, the gust could turn the styled strands again.
  blowFrom(kFirstGust);
  SetDefaultHait();
}

void Hair::plant(Node& stage, Strand::Side side, int count, Point (*rootOf)(int)) {
  if (count > kMostStrandsInGroup) {
    // Logged before the count is cut, so that the message gives the number asked for.
    logWarning("only %d of a group's %d strands are used", kMostStrandsInGroup, count);
    count = kMostStrandsInGroup;
  }
  for (int i = 0; i < count; ++i) {
    strands_.push_back(&stage.addChild(std::make_unique<Strand>(side, rootOf(i)), kRoomZ));
  }
}

void Hair::SetDefaultHait() {
  applyStyle(kFrontStyle, FrontHair());
  applyStyle(kBackStyle, BackHair());
  for (Strand* strand : strands_) strand->setColor(kBlonde);
  // Comes last so that the remembered rotations are those of the finished style.
  SetPreviousRotation();
}

std::vector<Strand*> Hair::visibleUnder(Point point) const {
  std::vector<Strand*> found;
  for (Strand* strand : strands_) {
    if (strand->isVisible() && strand->isUnder(point)) found.push_back(strand);
  }
  return found;
}

std::vector<Strand*> Hair::touchedAt(Point point) const {
  std::vector<Strand*> found = visibleUnder(point);
  // Stubs are dropped here, so the comb passes over them; the trimmer uses `visibleUnder` and
  // still finds them.
  std::erase_if(found, [](const Strand* strand) { return strand->isStub(); });
  return found;
}

void Hair::blowFrom(Point source) {
  for (Strand* strand : strands_) {
    if (strand->canBeStyled()) {
      // With the source straight to the right, the bearing is 0 and the rotation 270, which points
      // left. With it straight above, the bearing is 90 and the rotation 180, which points down.
      // Results lie between 90 and 450 and aren't wrapped to one turn.
      const Point way = source - strand->root();
      const float bearing = toDegrees(std::atan2(way.y, way.x));
      strand->setRotation(changingAngleAccordingToCoordinateSystem(-bearing));
    }
    // A front strand rooted 300 from the source gets z-order 1500, and one at 500 gets 1300, so
    // the nearer lies on top. Beyond 1799 the depth would fall below the face's, and the strand
    // keeps its old z-order. Strands that can't be styled are still layered.
    const float depth = kNearestStrandZ - distance(strand->root(), source);
    if (strand->isFront() && depth >= kFaceZ) strand->setZOrder(static_cast<int>(depth));
  }
}

void Hair::drag(Point start, Point finger) {
  const Point way = finger - start;
  // With x passed first, the angle runs clockwise from straight up: a drag to the right gives 90
  // and one upwards 0. No movement at all also gives 0.
  const float angle = toDegrees(std::atan2(way.x, way.y));
  bool allRemembered = false;
  for (Strand* strand : touchedAt(finger)) {
    strand->dragTo(angle);
    strand->rememberRotation();
    // The others can only be out of date, after the dryer, until the first strand is caught.
    if (!std::exchange(allRemembered, true)) SetPreviousRotation();
  }
}

void Hair::SetPreviousRotation() {
  for (Strand* strand : strands_) strand->rememberRotation();
}

void Hair::startFluttering() {
  for (Strand* strand : strands_) {
    // Stubs are left out of the flutter, whereas `startDrying` goes to all strands, stubs and
    // hidden ones included.
    if (!strand->isStub()) strand->flutter();
  }
}

void Hair::startDrying() {
  for (Strand* strand : strands_) strand->startDrying();
}

void Hair::keepStill() {
  // Ends whatever action a strand is running, not just the flutter or the drying.
  for (Strand* strand : strands_) strand->stopAllActions();
}

}  // namespace game::salon
