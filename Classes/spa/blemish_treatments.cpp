/*
 * Takes eight small things off the face with a probe that follows the finger. Each treatment
 * places its probe in `move` and hands it to `workWith`, which calls the virtual `remove` for
 * whatever the probe meets and keeps one bit per item. Sprite, bit, hint and ring nudge share one
 * index, so their arrays must stay in the same order.
 */
#include "Classes/spa/blemish_treatments.h"

#include "Classes/frame/helpers.h"
#include "Classes/frame/image_change.h"

namespace game::spa {
namespace {

// The face is narrowed and the rings are not, so each is nudged towards the middle.
constexpr std::array<float, kBlemishCount> kRingNudges{5, 0, -8, 8, 7, 0, -8, -8};
constexpr Point kTweezersTip{-150, 50};

}  // namespace

bool BlemishTreatment::workWith(SpaToolId tool, const Sprite& probe) {
  room_.hand.inUse(tool).setZOrder(kWorkingToolZ);
  for (std::size_t i = 0; i < kBlemishCount; ++i) {
    if (removed_[i] || !probe.box().overlaps(blemishes_[i]->box())) continue;
    // The bit, not the sprite's position, keeps an item from being removed twice: a plucked hair
    // is still near the probe while it jumps.
    removed_[i] = true;
    room_.hints[i]->HideRoundHint();
    remove(*blemishes_[i]);
  }
  if (!removed_.all() || !finish()) return false;
  room_.hand.toolEnd(tool);
  room_.praise(kMaskCentre);
  return true;
}

void SpotTreatment::pickUp(SpaToolId tool, Point finger) {
  room_.face.EyeClose();
  // The ring of a spot that has gone is parked with it.
  for (std::size_t i = 0; i < kBlemishCount; ++i) {
    // The first pimple, at (462, 536), is ringed at (467, 536).
    room_.hints[i]->RoundHint(blemishes_[i]->position() + Point{kRingNudges[i], 0}, kHintDelay);
  }
  room_.hand.toolBegan(tool, finger);
}

void SpotTreatment::move(SpaToolId tool, Point finger) {
  room_.fineProbe.setPosition(finger + recipe_.tip);
  // True comes with the finishing call, so the next tool is unlocked then and not on every move.
  if (workWith(tool, room_.fineProbe) && recipe_.unlocks != kNoTool) {
    room_.panel.setState(recipe_.unlocks, kUsable);
  }
}

void SpotTreatment::remove(Sprite& spot) {
  audio().playEffect(recipe_.sound);
  // The burst reads the spot's position, so it has to come before the parking.
  AddParticle(room_.scene, kBurst, spot.position()).setZOrder(100);
  spot.setPosition(kParked);
}

void EyebrowTreatment::pickUp(SpaToolId tool, Point finger) {
  room_.face.EyeClose();
  room_.hand.toolBegan(tool, finger);
}

void EyebrowTreatment::move(SpaToolId tool, Point finger) {
  room_.hand.inUse(tool).setPosition(finger + kTweezersTip);
  room_.contactProbe.setPosition(finger + kTweezersTip);
  room_.face.EyeClose();
  workWith(tool, room_.contactProbe);
}

void EyebrowTreatment::remove(Sprite& hair) {
  Sprite& tweezers = room_.hand.inUse(kTweezers);
  // Hairs plucked in quick succession share one snap and one sound instead of restarting them.
  if (!tweezers.isBusy()) {
    audio().playEffect("tweezer.mp3");
    tweezers.run(sequence(CCImageChange("Phase5_eye_brow_animation_2.png", 0.1f),
                          CCImageChange(std::string(kOpenTweezers), 0.1f)));
  }
  hair.run(sequence(together(jumpBy(0.5f, {}, 70, 1), rotateBy(0.5f, 360)), moveBy(1, {0, -2000})));
}

}  // namespace game::spa
