/*
 * Runs a mask through brush, shower and towel, with `coat_` saying how much mask there is to wash.
 * pickUp() and move() sort each touch by tool, while update() fades the overlay frame by frame.
 * Work under way lives in `coat_`, the overlay and the room's shared canvas, coverage and drops.
 * Finished steps live in flags that abandon() leaves alone.
 */
#include "Classes/spa/mask_treatment.h"

namespace game::spa {
namespace {

// Has to divide 255, because update() waits for an opacity of exactly 0: 255 / 3 gives 85 frames
// of fading, and the frame after them ends the wash.
constexpr int kWashPerFrame = 3;
// A shower held up here wets the face, with or without a mask on it.
constexpr Rect kWettingZone{580, 500, 200, 200};

Rect at(Point finger, const Rect& box) {
  return {finger.x + box.x, finger.y + box.y, box.width, box.height};
}

// Returns true once per flag and sets it. Where a caller joins it with `&&` it comes last, so the
// flag stays untouched while the other condition fails.
bool firstTime(bool& happened) { return !std::exchange(happened, true); }

}  // namespace

MaskTreatment::MaskTreatment(Room& room, const MaskRecipe& recipe, MaskOverlay& overlay,
                             Sprite& dirt)
    : Treatment(room, {recipe.brush, recipe.shower, recipe.towel}),
      recipe_(recipe),
      overlay_(overlay),
      dirt_(dirt) {}

void MaskTreatment::pickUp(SpaToolId tool, Point finger) {
  if (tool == recipe_.brush) pickUpBrush(finger);
  if (tool == recipe_.shower) {
    room_.hand.loopSound(kShowerSound);
    room_.aimShower(finger, kShowerReach);
  }
  room_.hand.toolBegan(tool, finger);
}

void MaskTreatment::move(SpaToolId tool, Point finger) {
  if (tool == recipe_.brush) brush(finger);
  if (tool == recipe_.shower) shower(finger);
  if (tool == recipe_.towel) towel(finger);
}

void MaskTreatment::abandon() {
  removeMask();
  dryFace();
}

void MaskTreatment::pickUpBrush(Point finger) {
  dryFace();
  room_.canvas.beginStroke(finger + recipe_.bristles);
  overlay_.setVisible(true);
  // The overlay is already visible by now, so both a continued coat and a new one show.
  if (!room_.canvas.reset()) return;  // The coat that was begun goes on.
  coat_ = Coat::kNone;
  overlay_.setOpacity(255);
  room_.coverage.rearm();
}

void MaskTreatment::brush(Point finger) {
  Sprite& probe = room_.contactProbe;
  if (room_.faceZone().overlaps(probe.box()) && !room_.hand.isSoundBusy()) {
    room_.hand.playStrokeSound("Mask Spread.mp3", 1.02f);
  }
  room_.face.EyeClose();
  probe.setPosition(finger + recipe_.bristles);
  room_.canvas.strokeTo(probe.position(), recipe_.stampOffset);

  const int earlierHits = room_.coverage.hits();
  room_.coverage.mark(probe.box());
  // One move can cover several spots, and each gets its own log line. A stroke that hits none
  // leaves `coat_` alone, and at kNone the shower has nothing to wash.
  for (int hit = earlierHits + 1; hit <= room_.coverage.hits(); ++hit) {
    coat_ = Coat::kPartial;
    logInfo("%s %d", recipe_.hitLogLabel, hit);
  }
  if (room_.coverage.isComplete()) finishCoat();
}

void MaskTreatment::finishCoat() {
  coat_ = Coat::kComplete;
  room_.hand.toolEnd(recipe_.brush);
  room_.canvas.clear();
  // A later coat ends here, without sparkle or praise.
  if (!firstTime(applied_)) return;
  room_.sparkle(overlay_.position());
  room_.face.EyeOpen();
  if (recipe_.guided) {
    room_.voice.cue(Voice::Cue::kGoodJob, 1.0f);
  } else {
    room_.voice.RandomVocal();
  }
}

void MaskTreatment::shower(Point finger) {
  if (recipe_.guided && firstTime(askedForShower_)) {
    room_.voice.hush();
    room_.voice.cue(Voice::Cue::kShowerPlease, 0);
  }
  room_.aimShower(finger, {-50, 0});
  const bool wetting = room_.showerProbe.box().overlaps(kWettingZone);
  if (wetting || recipe_.guided) room_.face.EyeClose();
  if (!wetting) return;
  room_.drops.wet();
  // Under a complete coat the towel stays as it is until finishWash() has taken the mask off.
  if (coat_ != Coat::kComplete) room_.panel.setState(recipe_.towel, kUsable);
}

// The wash goes by frames and not by moves, so a shower that is held still works too.
void MaskTreatment::update() {
  if (room_.hand.currentTool() != recipe_.shower || coat_ == Coat::kNone) return;
  if (!room_.showerProbe.box().overlaps(overlay_.box())) return;
  if (overlay_.opacity() == 0) return finishWash();
  overlay_.setOpacity(overlay_.opacity() - kWashPerFrame);
  room_.canvas.wantSnapshot();
  if (recipe_.guided) logInfo("Opacity is == %d", overlay_.opacity() - kWashPerFrame);
}

void MaskTreatment::finishWash() {
  // Has to come before removeMask(), which resets `coat_`. Washing off a partial coat leaves
  // `washed_` false and the dirt in place.
  if (coat_ == Coat::kComplete && firstTime(washed_)) {
    dirt_.setVisible(false);
    room_.praise(overlay_.position());
    // Cuts short the random line that praise() has just started, so the recipe's own line is
    // heard.
    room_.voice.say(recipe_.washedLine);
  }
  removeMask();
  room_.panel.setState(recipe_.towel, kUsable);
  room_.face.EyeClose();
  room_.drops.wet();
  room_.hand.toolEnd(recipe_.shower);
}

void MaskTreatment::towel(Point finger) {
  if (recipe_.guided && firstTime(askedForTowel_)) room_.voice.cue(Voice::Cue::kWipeTheFace, 0);
  if (room_.faceZone().overlaps(at(finger, recipe_.towelRubs)) && !room_.hand.isSoundBusy()) {
    room_.face.EyeClose();
    room_.hand.playStrokeSound("towel RUB.mp3", 0.7f);
  }
  room_.drops.wipe(at(finger, recipe_.towelWipes));
  if (!room_.drops.allWiped()) return;
  // A full wipe counts even if no mask was worn, so isDone() asks for `washed_` as well.
  towelled_ = true;
  dryFace();
  room_.praise(overlay_.position());
  room_.hand.toolEnd(recipe_.towel);
}

void MaskTreatment::removeMask() {
  coat_ = Coat::kNone;
  overlay_.setVisible(false);
  overlay_.setOpacity(0);
}

// Drops and lock change together: dry drops do not count as wiped, so a towel rubbed over a dry
// face could not finish.
void MaskTreatment::dryFace() {
  room_.drops.dry();
  room_.panel.setState(recipe_.towel, kLocked);
}

}  // namespace game::spa
