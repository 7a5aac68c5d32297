/*
 * Lays slices and patches on the eyes and takes them off again. A carried piece settles by itself
 * as soon as it meets a free eye, and the hand lets go of it. Slices then wait for the shower,
 * whose probe sets off `washOff`; patches start `soak` when the second one lands. Flags per side
 * record what lies where, and `abandon` clears them and parks the sprites, so both must change
 * together.
 */
#include "Classes/spa/eye_treatments.h"

#include <algorithm>

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr PerSide<SpaToolId> kSlices{kLeftSlice, kRightSlice};
constexpr PerSide<InUse> kSlicePictures{kLeftSliceInUse, kRightSliceInUse};
constexpr PerSide<Point> kSlicePlaces{{{444, 340}, {598, 340}}};

struct Patch {
  Point hint;
  Point place;
  float rotation;
};
constexpr PerSide<Patch> kPatches{{{{444, 361}, {449, 330}, -2}, {{596, 361}, {582, 328}, 4}}};

constexpr float kSettleSeconds = 0.2f;
constexpr float kSoakSeconds = 1.5f;

// Whatever is not a left tool counts as right, so pass only slices or patches.
Side sideOf(SpaToolId tool) { return tool == kLeftSlice || tool == kLeftEyePatch ? kLeft : kRight; }
bool both(const PerSide<bool>& sides) { return sides[kLeft] && sides[kRight]; }

}  // namespace

CucumberTreatment::CucumberTreatment(Room& room)
    : Treatment(room, {kLeftSlice, kRightSlice, kCucumberShower}) {
  for (Side side : kSides) {
    const InUse& picture = kSlicePictures[side];
    Sprite& slice = createSprite(room.scene, picture.file, kSlicePlaces[side], picture.zOrder);
    slice.setAnchor(picture.anchor);
    slice.setScaleX(picture.scaleX);
    slice.setVisible(false);
    fallingSlices_[side] = &slice;
  }
}

void CucumberTreatment::pickUp(SpaToolId tool, Point finger) {
  if (tool == kCucumberShower) {
    room_.hand.toolBegan(tool, finger);
    room_.aimShower(finger, kShowerReach);
    room_.hand.loopSound(kShowerSound);
  } else {
    audio().playEffect("Cucumber pick out.mp3");
    // The slice has a sound of its own, so the tap sound is left out.
    room_.hand.toolBegan(tool, finger, /*tap=*/false);
  }
}

void CucumberTreatment::move(SpaToolId tool, Point finger) {
  if (tool != kCucumberShower) return carrySlice(tool);
  room_.aimShower(finger, kShowerReach);
  if (showerMeetsSlice()) washOff();
}

void CucumberTreatment::abandon() {
  // `slicePlaced_` is left alone, because `washOff` calls this and reads it afterwards.
  eyeCovered_ = {};
  for (SpaToolId slice : kSlices) room_.hand.inUse(slice).setPosition(kParked);
}

void CucumberTreatment::carrySlice(SpaToolId slice) {
  Sprite& sprite = room_.hand.inUse(slice);
  sprite.setZOrder(500);
  for (Side eye : kSides) {
    // An eye that is already covered takes no second slice; the loop goes on to the other eye.
    if (eyeCovered_[eye] || !room_.face.eyeballs[eye]->box().overlaps(sprite.box())) continue;
    sprite.setZOrder(27);
    audio().playEffect("Cucumber put.mp3");
    sprite.run(moveTo(kSettleSeconds, kSlicePlaces[eye]));
    eyeCovered_[eye] = true;
    // Covering goes by eye, but use goes by slice. The left slice laid on the right eye sets
    // `eyeCovered_[kRight]` and `slicePlaced_[kLeft]`.
    slicePlaced_[sideOf(slice)] = true;
    room_.hand.letGo();
    room_.face.EyeClose();
    return;
  }
}

bool CucumberTreatment::showerMeetsSlice() const {
  return std::ranges::any_of(kSides, [this](Side eye) {
    return eyeCovered_[eye] && room_.showerProbe.box().overlaps(room_.face.eyeballs[eye]->box());
  });
}

// Stand-ins slide off the face, while the slices themselves are back on the plate in a moment.
void CucumberTreatment::washOff() {
  for (Side side : kSides) {
    const Point rest = kSlicePlaces[side];
    if (eyeCovered_[side]) {
      // The left one drops from (444, 340) to (444, -200), hides, and returns to its place unseen,
      // ready for the next wash.
      fallingSlices_[side]->run(
          sequence(show(), delay(0.3f), moveTo(0.3f, {rest.x, -200}), hide(), place(rest)));
    }
    // Not finishing keeps the shower in hand, since only the slices go back here.
    room_.hand.toolEnd(kSlices[side], /*finish=*/false);
  }
  abandon();
  room_.face.EyeOpen();
  // `finish` is asked only when both slices have been used. After a wash with just one, the tally
  // starts again from nothing.
  if (both(slicePlaced_) && finish()) {
    room_.praise(room_.face.skin->position());
  } else {
    slicePlaced_ = {};
  }
}

void EyePatchTreatment::pickUp(SpaToolId tool, Point finger) {
  const Side side = sideOf(tool);
  room_.hints[side]->RoundHint(kPatches[side].hint, kHintDelay);
  room_.hand.toolBegan(tool, finger);
}

void EyePatchTreatment::move(SpaToolId tool, Point /*finger*/) {
  const Side side = sideOf(tool);
  Sprite& patch = room_.hand.inUse(tool);
  // Once a patch is on, further moves must not replay its sound or start it moving again.
  if (patched_[side] || !room_.face.eyelashes[side]->box().overlaps(patch.box())) return;
  audio().playEffect("tape apply.mp3");
  room_.hints[side]->HideRoundHint();
  patched_[side] = true;
  patch.setRotation(kPatches[side].rotation);
  patch.run(moveTo(kSettleSeconds, kPatches[side].place));
  room_.hand.letGo();
  if (both(patched_)) soak();
}

void EyePatchTreatment::soak() {
  patched_ = {};
  // Both patches wait 1.5 seconds before their way back, the same delay after which the dark
  // circles below start to fade.
  for (SpaToolId patch : tools()) room_.hand.toolEnd(patch, /*finish=*/true, kSoakSeconds);
  if (!finish()) return;
  Sprite& darkCircles = *room_.face.darkCircles;
  darkCircles.run(sequence(delay(kSoakSeconds), fadeOut(0.2f)));
  room_.sparkle(darkCircles.position(), 0.7f);
  room_.voice.RandomVocal();
}

void EyePatchTreatment::abandon() {
  patched_ = {};
  for (SpaToolId patch : tools()) room_.hand.inUse(patch).setPosition(kParked);
}

}  // namespace game::spa
