/*
 * Stacks the close-up face from fixed pictures and worn parts, each worn part built from a
 * constant design that ties it to its choice flag. The scene asks `part` for the piece that a
 * category changes, and moves the lens with the finger through `Eye_Rotate` and `StopEyeRotation`.
 * The initialisers run in the header's member order, which is also the stacking order, so moving a
 * member there changes what covers what.
 */
#include "Classes/makeup/face.h"

#include "Classes/frame/helpers.h"

namespace game::makeup {

using catalogue::PartDesign;
using catalogue::WornPart;
using enum catalogue::WhenBare;

namespace {

constexpr Point EyeBallHome{513, 419};
// A finger here leaves the lens at home; elsewhere the lens goes this part of the way with it.
constexpr Point kGazeOrigin{312, 770};
// A finger at (512, 370) is (200, -400) from the origin, which shifts the lens by (1.5, -3) to
// (514.5, 416).
constexpr float kGazeFactor = 0.0075f;

// A part reads: its flag, its items' pictures, its picture without an item, and its place.
constexpr PartDesign kLensPart{
    &EyeBallFlag, {"MakeUseLance%d.png", 1}, "MakeUseLance0.png", kShown, EyeBallHome};
constexpr PartDesign kBrowPart{
    &EyeBrowFlag, {"MakeUseBrow%d.png", 1}, "MU_Eyabrow.png", kShown, {512, 488}};
constexpr PartDesign kBlushPart{
    &BlushFlag, {"MakeUseBlus%d.png", 1}, "MakeUseBlus0.png", kHidden, {513, 310}};
constexpr PartDesign kLipPart{
    &LipFlag, {"MakeUseLips%d.png", 1}, "Lipssstick_Use_(D).png", kShown, {510, 305}};
constexpr PartDesign kShadowPart{
    &EyeShadowFlag, {"MakeUseShadow%d.png", 1}, "MakeUseShadow1.png", kHidden, {513, 446}};
constexpr PartDesign kLashPart{
    &EyeLashFlag, {"MakeUseLash%d.png", 0}, "Eye_Lash_Use_(D).png", kShown, {513, 394.5f}};
constexpr PartDesign kHairPart{
    &HairFlag, {"MakeUseHair%d.png", 1}, "MakeUseHair0.png", kShown, {510, 267}};
constexpr PartDesign kEarringPart{
    &EaringFlag, {"MakeUseEaring%d.png", 1}, "MakeUseEaring0.png", kHidden, {510, 299}};

}  // namespace

Face::Face()
    : WhitePartSprite(createSprite(*this, "MakeUpWhitPArt.png", {518, 405})),
      EyeBallSprite(WornPart::addTo(*this, kLensPart)),
      CharacterSprite(createSprite(*this, "MakeUP_Chara.png", {513, 384})),
      EyeBrowSprite(WornPart::addTo(*this, kBrowPart)),
      BlushSprite(WornPart::addTo(*this, kBlushPart)),
      LipSprite(WornPart::addTo(*this, kLipPart)),
      EyeShadowSprite(WornPart::addTo(*this, kShadowPart)),
      EyeLashSprite(WornPart::addTo(*this, kLashPart)),
      HairSprite(WornPart::addTo(*this, kHairPart)),
      EaringSprite(WornPart::addTo(*this, kEarringPart)) {
  // Scaling the layer widens all its parts together, so their positions stay in unscaled
  // coordinates.
  setScaleX(kWideScreenScaleX);
}

WornPart& Face::part(MakeUpCategory category) {
  // Indexed by the value of `MakeUpCategory`, so this order must follow the enum and not the
  // stacking order. `at` throws for a value outside the eight entries.
  const std::array byCategory{&HairSprite,      &EyeBallSprite, &BlushSprite,   &EyeLashSprite,
                              &EyeShadowSprite, &LipSprite,     &EyeBrowSprite, &EaringSprite};
  return *byCategory.at(category);
}

void Face::Eye_Rotate(Point finger) {
  // Worked out from home each time and not from the lens's present place, so repeated moves don't
  // add up.
  EyeBallSprite.setPosition(EyeBallHome + (finger - kGazeOrigin) * kGazeFactor);
}

void Face::StopEyeRotation() { EyeBallSprite.setPosition(EyeBallHome); }

void Face::random_EyeAction() {
  // Either side is equally likely: the lens goes to x 508 or 518, waits and comes home, four
  // seconds in all.
  const Point aside{dice().oneIn(2) ? -5.0f : 5.0f, 0};
  EyeBallSprite.run(
      sequence(moveTo(0.5f, EyeBallHome + aside), delay(3), moveTo(0.5f, EyeBallHome)));
}

}  // namespace game::makeup
