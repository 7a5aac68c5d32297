/*
 * Runs the tools that come last, each with its own test for being done. Steam and sponges need an
 * unbroken hold on the face, timed by a scene timer that `move` starts and cancels. The nose strip
 * needs two touches: it sticks during a drag and comes off with a tap. The spray counts coverage
 * markers, which are rearmed together with the canvas snapshot.
 */
#include "Classes/spa/finishing_treatments.h"

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr float kHoldSeconds = 2;
// The same hint rings the seventh spot in the pimple treatments.
constexpr std::size_t kNoseHint = 6;
constexpr Point kSprayReach{35, 172};
constexpr int kSprayHits = 10;

}  // namespace

HoldTreatment::HoldTreatment(Room& room, const HoldRecipe& recipe)
    : Treatment(room, {recipe.tool}),
      recipe_(recipe),
      particles_(room.hand.addEmitter(recipe.particles, recipe.particleZ)) {}

void HoldTreatment::move(SpaToolId tool, Point finger) {
  particles_.setPosition(finger + Point{0, recipe_.particleHeight});
  if (room_.hand.inUse(tool).box().overlaps(room_.faceZone())) {
    room_.face.EyeClose();
    // A pending timer keeps its due time, so the seconds count from the first move on the face.
    room_.scene.after(recipe_.completion, kHoldSeconds, [this] { complete(); });
  } else {
    // Time on the face is not saved up: after 1.5 seconds and a slip off it, the full two seconds
    // are due again.
    room_.scene.cancelTimer(recipe_.completion);
  }
}

void HoldTreatment::complete() {
  room_.hand.toolEnd(recipe_.tool);
  if (finish()) room_.praise(kDesignCentre);
}

void SteamTreatment::pickUp(SpaToolId tool, Point finger) {
  room_.hand.toolBegan(tool, finger);
  room_.hand.loopSound(recipe_.sound);
}

void SteamTreatment::move(SpaToolId tool, Point finger) {
  room_.hand.inUse(tool).setZOrder(kWorkingToolZ);
  HoldTreatment::move(tool, finger);
}

void SpongeTreatment::pickUp(SpaToolId tool, Point finger) {
  room_.hand.loopSound(recipe_.sound);
  room_.hand.toolBegan(tool, finger);
  clearFace_();
}

NoseStripTreatment::NoseStripTreatment(Room& room)
    : Treatment(room, {kNoseStrip}),
      strip_(room.hand.inUse(kNoseStrip)),
      dirt_(*room.face.noseDirt),
      hint_(*room.hints[kNoseHint]) {}

void NoseStripTreatment::pickUp(SpaToolId tool, Point finger) {
  room_.hand.toolBegan(tool, finger);
  if (dirt_.isVisible()) hint_.RoundHint(dirt_.position(), kHintDelay);
}

void NoseStripTreatment::move(SpaToolId /*tool*/, Point finger) {
  strip_.setPosition(finger + Point{0, 60});
  // The dirt's visibility doubles as the record of whether the nose is still to be done.
  if (!dirt_.isVisible() || !strip_.box().overlaps(dirt_.box())) return;
  strip_.run(moveTo(0.2f, dirt_.position() + Point{0, -25}));
  // From here the strip waits for `touchBegan`, which ignores taps until this is set.
  stuck_ = true;
  room_.hand.letGo();
  hint_.HideRoundHint();
  hint_.BlinkHint(dirt_.position() + Point{10, -50}, kHintDelay);
  hint_.setZOrder(30);
}

void NoseStripTreatment::touchBegan(Point finger) {
  if (!stuck_ || !strip_.box().contains(finger)) return;
  audio().playEffect("tape release.mp3");
  // Cleared at once, so that a second tap on the departing strip does nothing.
  stuck_ = false;
  hint_.HideHint();
  room_.sparkle(dirt_.position());
  room_.voice.RandomVocal();
  room_.hand.toolEnd(kNoseStrip, /*finish=*/true, 0.2f);
  dirt_.setVisible(false);
  finish();
}

void NoseStripTreatment::abandon() {
  strip_.setPosition(kParked);
  stuck_ = false;
  hint_.HideHint();
}

SprayTreatment::SprayTreatment(Room& room) : Treatment(room, {kSpray}) {
  // The mist is a child of the bottle and so follows it without any code in `move`.
  Node& mist = AddParticle(room.hand.inUse(kSpray), "SprayBottle.plist", {55, 180});
  mist.setScale(0.5f);
  mist.setRotation(60);
}

void SprayTreatment::pickUp(SpaToolId tool, Point finger) {
  room_.hand.toolBegan(tool, finger);
  // Markers are rearmed only along with a new snapshot. If the spray is put down halfway and
  // picked up again, its hits still count.
  if (room_.canvas.reset()) room_.coverage.rearm();
}

void SprayTreatment::move(SpaToolId tool, Point finger) {
  Sprite& probe = room_.contactProbe;
  if (room_.faceZone().overlaps(probe.box()) && !room_.hand.isSoundBusy()) {
    room_.face.EyeClose();
    room_.hand.playStrokeSound("spray.mp3", 0.31f);
  }
  probe.setPosition(finger + kSprayReach);
  room_.coverage.mark(probe.box());
  // Nine hits followed by a move that meets two markers give 11, which must pass too.
  if (room_.coverage.hits() < kSprayHits) return;  // One move can hit several markers.
  room_.hand.toolEnd(tool);
  // Clearing also asks for a new snapshot, so the next `pickUp` rearms the markers. Otherwise the
  // old hits would end the next use on its first move.
  room_.canvas.clear();
  if (finish()) room_.praise(room_.sprayOverlay.position());
}

}  // namespace game::spa
