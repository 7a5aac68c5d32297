#include "Classes/dressup/doll.h"

#include "Classes/frame/helpers.h"

namespace game::dressup {

using catalogue::PartDesign;
using catalogue::WornPart;
using enum catalogue::WhenBare;

namespace {

constexpr Point EyeBallHome{628.8f, 660.7f};
// The lens goes this part of the way towards the finger.
constexpr float kGazeFactor = 0.0075f;

// A part reads: its flag, its items' pictures, its picture without an item, its place and z-order.
constexpr PartDesign kLensPart{
    &EyeBallFlag, {"DressEyeLanceUse_%d.png", 2}, "DressEyeLanceUse_1.png", kShown, EyeBallHome};
constexpr PartDesign kShadowPart{&EyeShadowFlag,
                                 {"DressEyeShadowUse_%d.png", 2},
                                 "DressEyeShadowUse_1.png",
                                 kHidden,
                                 {629, 668}};
constexpr PartDesign kBrowPart{
    &EyeBrowFlag, {"DressEyeBrowUse_%d.png", 2}, "Dress_Eyebro_D.png", kShown, {629, 675}};
constexpr PartDesign kLashPart{
    &EyeLashFlag, {"DressEyeLashUse_%d.png", 0}, "eye_lash_(D).png", kShown, {629, 655}};
constexpr PartDesign kLipPart{
    &LipFlag, {"DressLipsUse_%d.png", 1}, "Dressup_Lips.png", kShown, {628, 634}};
constexpr PartDesign kBlushPart{
    &BlushFlag, {"DressBlushUse_%d.png", 1}, "DressBlushUse_1.png", kHidden, {630, 635}};

constexpr PartDesign kDressPart{
    &DressFlag, {"DressDressUse_%d.png", 1}, "DressDressUse_0.png", kShown, {613, 361}, 3};
constexpr PartDesign kHairPart{
    &HairFlag, {"DressHairUse_%d.png", 0}, "DressHairUse_D.png", kShown, {628, 625}, 5};
constexpr PartDesign kEarringPart{&EaringFlag,
                                  {"DressEaringUse_%d.png", 1},
                                  "DressEaringUse_1.png",
                                  kHidden,
                                  {629.3f, 633.5f},
                                  6};
constexpr PartDesign kShoesPart{
    &ShoesFlag, {"DressShoesUse_%d.png", 1}, "DressShoesUse_0.png", kShown, {627, 83}};
constexpr PartDesign kNecklacePart{&NecklessFlag,
                                   {"DressNeckleshUse_%d.png", 1},
                                   "DressNeckleshUse_1.png",
                                   kHidden,
                                   {632, 586},
                                   4};
constexpr PartDesign kBraceletPart{
    &BracletFlag, {"DressBraslateUse_%d.png", 1}, "DressBraslateUse_1.png", kHidden, {728, 441}};
constexpr PartDesign kPursePart{
    &PurshFlag, {"DressPurshUse_%d.png", 1}, "DressPurshUse_1.png", kHidden, {519, 445}};
constexpr PartDesign kCrownPart{
    &CrownFlag, {"DressCrounUse_%d.png", 1}, "DressCrounUse_1.png", kHidden, {632, 722}, 5};

}  // namespace

Doll::Doll()
    : CharacterShadowSprite(createSprite(*this, "character_shadow.png", {625, 81})),
      WhitePartSprite(createSprite(*this, "DressWhitPart.png", {629, 659})),
      EyeBallSprite(WornPart::addTo(*this, kLensPart)),
      BodySprite(createSprite(*this, "Dress_Body.png", {590, 352})),
      FaceSprite(createSprite(*this, "Dress_Face.png", {628, 664})),
      EyeShadowSprite(WornPart::addTo(*this, kShadowPart)),
      EyeBrowSprite(WornPart::addTo(*this, kBrowPart)),
      EyeLashSprite(WornPart::addTo(*this, kLashPart)),
      LipSprite(WornPart::addTo(*this, kLipPart)),
      BlushSprite(WornPart::addTo(*this, kBlushPart)),
      DressSprite(WornPart::addTo(*this, kDressPart)),
      HairSprite(WornPart::addTo(*this, kHairPart)),
      EaringSprite(WornPart::addTo(*this, kEarringPart)),
      ShoesSprite(WornPart::addTo(*this, kShoesPart)),
      NecklessSprite(WornPart::addTo(*this, kNecklacePart)),
      BracletSprite(WornPart::addTo(*this, kBraceletPart)),
      PurshSprite(WornPart::addTo(*this, kPursePart)),
      CrownSprite(WornPart::addTo(*this, kCrownPart)) {
  setScaleX(kWideScreenScaleX);
  CharacterShadowSprite.setScale(0.4f);
  BracletSprite.setFlippedX(true);
  logInfo("Eye Brow == %d", EyeBrowFlag);
  logInfo("Eye Lash Flag %d", EyeLashFlag);
}

WornPart& Doll::part(DressCategory category) {
  const std::array byCategory{&HairSprite,  &DressSprite, &EaringSprite, &NecklessSprite,
                              &PurshSprite, &ShoesSprite, &CrownSprite,  &BracletSprite};
  return *byCategory.at(category - kHair);
}

void Doll::DoEyeRotation(Point finger) {
  EyeBallSprite.setPosition(EyeBallHome + (worldToLocal(finger) - EyeBallHome) * kGazeFactor);
}

void Doll::StopEyeRotation() { EyeBallSprite.setPosition(EyeBallHome); }

}  // namespace game::dressup
