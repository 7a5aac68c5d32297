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
constexpr PartDesign kLens{
    &EyeBallFlag, {"DressEyeLanceUse_%d.png", 2}, "DressEyeLanceUse_1.png", kShown, EyeBallHome};

constexpr std::array<PartDesign, 5> kMakeUpParts{{
    {&EyeShadowFlag,
     {"DressEyeShadowUse_%d.png", 2},
     "DressEyeShadowUse_1.png",
     kHidden,
     {629, 668}},
    {&EyeBrowFlag, {"DressEyeBrowUse_%d.png", 2}, "Dress_Eyebro_D.png", kShown, {629, 675}},
    {&EyeLashFlag, {"DressEyeLashUse_%d.png", 0}, "eye_lash_(D).png", kShown, {629, 655}},
    {&LipFlag, {"DressLipsUse_%d.png", 1}, "Dressup_Lips.png", kShown, {628, 634}},
    {&BlushFlag, {"DressBlushUse_%d.png", 1}, "DressBlushUse_1.png", kHidden, {630, 635}},
}};

struct OutfitPart {
  DressCategory category;
  PartDesign design;
};

// Of two parts with one z-order, the later is in front.
constexpr std::array<OutfitPart, catalogue::kCategoryCount> kOutfit{{
    {kDress,
     {&DressFlag, {"DressDressUse_%d.png", 1}, "DressDressUse_0.png", kShown, {613, 361}, 3}},
    {kHair, {&HairFlag, {"DressHairUse_%d.png", 0}, "DressHairUse_D.png", kShown, {628, 625}, 5}},
    {kEarrings,
     {&EaringFlag,
      {"DressEaringUse_%d.png", 1},
      "DressEaringUse_1.png",
      kHidden,
      {629.3f, 633.5f},
      6}},
    {kShoes, {&ShoesFlag, {"DressShoesUse_%d.png", 1}, "DressShoesUse_0.png", kShown, {627, 83}}},
    {kNecklace,
     {&NecklessFlag,
      {"DressNeckleshUse_%d.png", 1},
      "DressNeckleshUse_1.png",
      kHidden,
      {632, 586},
      4}},
    {kBracelet,
     {&BracletFlag, {"DressBraslateUse_%d.png", 1}, "DressBraslateUse_1.png", kHidden, {728, 441}}},
    {kPurse, {&PurshFlag, {"DressPurshUse_%d.png", 1}, "DressPurshUse_1.png", kHidden, {519, 445}}},
    {kCrown,
     {&CrownFlag, {"DressCrounUse_%d.png", 1}, "DressCrounUse_1.png", kHidden, {632, 722}, 5}},
}};

}  // namespace

Doll::Doll() {
  setScaleX(kWideScreenScaleX);
  addFigure();
  addMakeUp();
  addOutfit();
}

void Doll::addFigure() {
  createSprite(*this, "character_shadow.png", {625, 81}).setScale(0.4f);
  createSprite(*this, "DressWhitPart.png", {629, 659});
  EyeBallSprite = &WornPart::addTo(*this, kLens);
  createSprite(*this, "Dress_Body.png", {590, 352});
  createSprite(*this, "Dress_Face.png", {628, 664});
}

void Doll::addMakeUp() {
  logInfo("Eye Brow == %d", EyeBrowFlag);
  logInfo("Eye Lash Flag %d", EyeLashFlag);
  for (const PartDesign& design : kMakeUpParts) WornPart::addTo(*this, design);
}

void Doll::addOutfit() {
  for (const auto& [category, design] : kOutfit) {
    parts_.at(category - kHair) = &WornPart::addTo(*this, design);
  }
  part(kBracelet).setFlippedX(true);
}

void Doll::DoEyeRotation(Point finger) {
  EyeBallSprite->setPosition(EyeBallHome + (worldToLocal(finger) - EyeBallHome) * kGazeFactor);
}

void Doll::StopEyeRotation() { EyeBallSprite->setPosition(EyeBallHome); }

}  // namespace game::dressup
