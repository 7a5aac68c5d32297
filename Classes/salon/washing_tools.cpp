// The shampoo, the towel, the shower, the dryer and the hair oil.
#include <algorithm>

#include "Classes/salon/hair_salon.h"

namespace game {

using namespace salon;

namespace {

// From the finger.
constexpr Point kHandOffset{0, 50};
constexpr Point kShowerRoseOffset{-90, 115};
constexpr Point kSplashOffset{-120, 11};

constexpr float kSplashScale = 4;
constexpr Rect kKeptFreeOfDrops{230, 574, 308, 80};

// The bounds are strict: (101, 649) can foam, while (100, 649) and (101, 650) cannot.
constexpr bool canFoamAt(Point point) { return point.x > 100 && point.x < 1000 && point.y < 650; }

}  // namespace

void HairSalon::Shampoo_Method(Point finger) {
  face_.closeEyes();
  face_.holdEyesShut();

  const Point point = localToWorld(finger);
  ShampooHand.setPosition(point + kHandOffset);
  const auto isRubbed = [point](const Strand* strand) { return strand->isUnder(point); };
  // The bounds are tested first, so the strands are searched only where foam is allowed. One
  // bubble is added per call, however many strands lie under the point.
  if (canFoamAt(point) && std::ranges::any_of(hair_.FrontHair(), isRubbed)) suds_.addBubble(point);
}

void HairSalon::Towel_Method(Point finger) {
  // Moved first, because the box that wipes off bubbles and drops below is read from the new
  // position.
  TowelOnFace.setPosition(finger);
  hair_.drag(TouchBeganPoint, finger);
  suds_.RemoveChildBubble(TowelOnFace.box());
  suds_.RemoveChildDrop(TowelOnFace.box());
}

void HairSalon::Shower_Method(Point finger) {
  tray_.takeShowerOut();
  ShowerHead.setPosition(finger);
  logInfo("aaaaaaaaaaaa %d ", sounds_.LoopSoundArmed());

  ShowerParticle.setPosition(finger + kShowerRoseOffset);
  ToolProbe.setPosition(finger + kSplashOffset);
  ToolProbe.setScale(kSplashScale);
  const Rect splash = ToolProbe.box();

  suds_.RemoveChildBubble(splash);
  for (Strand* strand : hair_.strands()) {
    // A strand that already hangs is skipped, so it gets no further roll for a drop while the
    // water stays on it.
    if (!strand->canBeStyled() || strand->hangsDown() || !strand->box().overlaps(splash)) continue;
    strand->hangDown();
    if (dice().oneIn(3)) suds_.addDrop(*strand);
  }
  // Comes after the loop, so that a drop added there by this same call goes as well.
  suds_.RemoveChildDrop(kKeptFreeOfDrops);
  hair_.SetPreviousRotation();
}

void HairSalon::BlowerMethod(Point finger) {
  face_.closeEyes();
  DryerParticle.setPosition(finger);
  // The puffs go the way the hair does.
  if (const auto front = hair_.FrontHair(); front.size() > 1) {
    // Index 1 needs a second front strand. With fewer, the puffs keep the rotation they had.
    DryerParticle.setRotation(front[1]->rotation());
  }
  hair_.blowFrom(finger);
}

// Grows hair back, even where it was shaved off.
void HairSalon::HairOilMethod(Point finger) {
  face_.stopRandomExpressions();
  face_.Happy_Animation();

  MagicParticle.setPosition(finger);
  ToolProbe.setPosition(finger);
  const Rect oiled = ToolProbe.box();
  for (Strand* strand : hair_.strands()) {
    if (strand->length() >= Strand::kFullLength) continue;
    // The root counts as well, so that a strand too short to lie under the finger can still grow.
    if (strand->isUnder(finger) || oiled.contains(strand->root())) strand->grow();
  }
}

}  // namespace game
