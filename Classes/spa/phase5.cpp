/*
 * Routes touches and frames to the treatments. A touch that lands on a usable icon goes to the
 * treatment registered for that tool in `treatmentOf_`, later moves follow the tool in hand, and
 * lifting the finger sends the tool back and blocks input for a moment. Turning a page abandons
 * what is under way in all treatments, while their finished steps count on towards viewDone().
 */
#include "Classes/spa/phase5.h"

#include <algorithm>

#include "Classes/frame/corner_buttons.h"
#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/setting_panel.h"
#include "Classes/spa/blemish_treatments.h"
#include "Classes/spa/eye_treatments.h"
#include "Classes/spa/finishing_treatments.h"
#include "Classes/spa/mask_treatment.h"

namespace game {

using namespace spa;

std::unique_ptr<Scene> createSpaScene() { return Phase5::createScene(); }

Phase5::Phase5() {
  resetChoiceFlags();
  demoClass::ORVPromotion_ShowHomeScreenPopup(false);
  TouchOn();
  GoogleAnalytics::sendScreen("Glimmerwick : Spa View");
  addTreatments();
  Menu_NExtbtn();

  after("EntrySound", 1.0f, [this] { room_.voice.EntrySound(); });
  armBackKeyAfter(2.0f);
  // Treatments work on the face with a tool in hand, and the look is done when they all are.
  everyFrame(
      "update",
      [this] {
        for (const auto& treatment : treatments_) treatment->update();
      },
      [this] { return room_.hand.currentTool() == kNoTool; });
  everyFrame(
      "viewDone", [this] { viewDone(); },
      [this] { return !std::ranges::all_of(treatments_, &Treatment::isDone); });
}

// `treatments_` owns the object and `treatmentOf_` only points at it. The pointers survive growth
// of the vector, because the vector moves the unique_ptr and not the treatment. If two treatments
// list the same tool, the one added last gets it.
template <typename T, typename... Args>
void Phase5::addTreatment(Args&&... args) {
  treatments_.push_back(std::make_unique<T>(room_, std::forward<Args>(args)...));
  for (SpaToolId tool : treatments_.back()->tools()) treatmentOf_[tool] = treatments_.back().get();
}

// Every tool that can become usable needs a treatment here, since onTouchesBegan() follows its
// `treatmentOf_` entry without a null check. Containers need none, as toolAt() does not return
// them.
void Phase5::addTreatments() {
  Face& face = room_.face;
  const auto clearFace = [this] { resetAllInNextPrev(); };
  addTreatment<MaskTreatment>(kMudMask, room_.mudOverlay, *face.dirt);
  addTreatment<MaskTreatment>(kBlackheadMask, room_.blackheadOverlay, *face.blackheads);
  addTreatment<CucumberTreatment>();
  addTreatment<SpotTreatment>(kPimples, face.pimples);
  addTreatment<SpotTreatment>(kPimpleMarks, face.pimpleMarks);
  addTreatment<EyePatchTreatment>();
  addTreatment<EyebrowTreatment>();
  addTreatment<SteamTreatment>();
  addTreatment<NoseStripTreatment>();
  addTreatment<SprayTreatment>();
  addTreatment<SpongeTreatment>(kGlow, clearFace);
  addTreatment<SpongeTreatment>(kShine, clearFace);
}

// --- Touches.

Layer::Claim Phase5::onTouchesBegan(Point finger) {
  pressCornerButtons(finger);
  if (const int step = room_.panel.pageStepAt(finger)) turnPage(step);
  if (const SpaToolId tool = room_.panel.toolAt(finger); tool != kNoTool) {
    treatmentOf_[tool]->pickUp(tool, finger);
    hideBtn();
  }
  // Runs after pickUp(), so a treatment finds the new tool already in its picked-up state.
  for (const auto& treatment : treatments_) treatment->touchBegan(finger);
  return Claim::kShared;
}

void Phase5::onTouchesMoved(Point finger) {
  const SpaToolId tool = room_.hand.currentTool();
  logInfo("number is %d", tool);
  // The entry for kNoTool is null, so this has to come before the lookups. It also ends a drag
  // whose tool was finished halfway, for example by a completed coat.
  if (tool == kNoTool) return;
  room_.hand.inUse(tool).setPosition(finger);
  treatmentOf_[tool]->move(tool, finger);
}

void Phase5::onTouchesEnded(Point finger) {
  Touch_Method(0.5f);  // As long as a tool takes to get back to the panel.
  room_.face.EyeOpen();
  ShowBtn();
  for (HintAnimation* hint : room_.hints) hint->HideRoundHint();
  for (const auto& treatment : treatments_) treatment->touchEnded();
  // Reads the hand only after touchEnded(), so a treatment that calls letGo() there keeps its tool
  // lying where it is.
  room_.hand.toolEnd(room_.hand.currentTool());
  ++m;
  logInfo("{%2.0f,%2.0f},", finger.x, finger.y);
}

void Phase5::Touch_Method(float seconds) {
  TouchOff();
  // Without this an earlier, shorter wait could switch input back on too soon. A call for 0.5 s
  // followed 0.3 s later by one for 0.4 s brings input back at 0.7 s, not at 0.5 s.
  cancelTimer("TouchOn");
  after("TouchOn", seconds, [this] { TouchOn(); });
}

void Phase5::Touch_End_MovingSprite(Sprite& sprite, Point point) {
  Touch_Method(0.4f);
  // The glide takes 0.3 s, inside the 0.4 s without input. The z-order drops only at the end, so
  // the sprite keeps its old layer on the way.
  sprite.run(sequence(moveTo(0.3f, point), callWithNode([](Node& node) { node.setZOrder(1); })));
}

void Phase5::Hide_setting() {
  if (settingSV) settingSV->HideSettingPanel();
}

void Phase5::Show_setting() {
  if (settingSV) settingSV->ShowSettingPanel();
}

// --- Pages and progress.

void Phase5::turnPage(int step) {
  room_.face.EyeOpen();
  spa::TapSound(true);
  resetAllInNextPrev();
  room_.panel.turnPage(step);
}

// Only what is under way is lost. Finished steps stay finished.
void Phase5::resetAllInNextPrev() {
  room_.face.blinkSlowly();
  room_.canvas.clear();
  room_.coverage.rearm();
  for (const auto& treatment : treatments_) treatment->abandon();
}

void Phase5::viewDone() {
  if (!std::ranges::all_of(treatments_, &Treatment::isDone)) return;
  // The ending plays once: without this the timer would start the line and the pulse again.
  cancelTimer("viewDone");
  room_.particles.ResetParticle(true, {}, 0.5f);
  room_.voice.say("MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH .mp3");
  nextButton_->run(forever(pulse(0.3f, 1.1f)));
}

// --- The ways out.

void Phase5::Menu_NExtbtn() {
  // hideBtn(), ShowBtn() and pressCornerButtons() use both pointers unchecked, so the constructor
  // has to call this before touches arrive.
  homeButton_ = &addHomeButton(*this, kHomeCorner, kWideScreenScaleX, 3000);
  nextButton_ = &addNextButton(*this, {955, 713}, kWideScreenScaleX, 3000);
}

void Phase5::hideBtn() {
  homeButton_->setVisible(false);
  nextButton_->setVisible(false);
}

void Phase5::ShowBtn() {
  homeButton_->setVisible(true);
  nextButton_->setVisible(true);
}

void Phase5::pressCornerButtons(Point finger) {
  if (nextButton_->box().contains(finger)) {
    leaveBy(*nextButton_, throb(), createHairSelectionScene);
  }
  // Only the home button has to be idle. The next button may be running the endless pulse from
  // viewDone() when it is pressed.
  if (homeButton_->box().contains(finger) && !homeButton_->isBusy()) {
    leaveBy(*homeButton_, pulse(0.2f, 0.9f), createChooserScene);
  }
}

void Phase5::leaveBy(Sprite& button, const Action& press, SceneFactory destination) {
  // Comes before the tap sound, which would otherwise be silenced too.
  audio().stopAllEffects();
  spa::TapSound(true);
  button.run(press);
  leaveFor(destination);
}

}  // namespace game
