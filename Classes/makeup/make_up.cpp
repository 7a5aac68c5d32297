/*
 * Runs the make-up scene: it builds the bar, the panels, the face and the corner buttons, then
 * shares each finger event among them. A press works the buttons, arrows and categories, and a
 * move turns the eyes. Thumbnails answer when the finger lifts, and a hit ends in `tryOn`, which
 * changes the face and may schedule a spoken line. The handlers use the child pointers without
 * null checks, so the constructor has to set them all.
 */
#include "Classes/makeup/make_up.h"

#include <utility>

#include "Classes/frame/corner_buttons.h"
#include "Classes/frame/helpers.h"

namespace game {

using namespace makeup;

namespace {

enum ZOrder { kFaceZ = 1, kBarZ = 2, kFlyingPictureZ = 5, kParticleZ = 1000 };

constexpr float kCornerButtonScaleX = 0.9f;
// Further right the finger is on the panels, and she stops watching it.
constexpr float kGazeLimitX = 850;

}  // namespace

std::unique_ptr<Scene> createMakeUpScene() { return MakeUp::createScene(); }

MakeUp::MakeUp() : CatalogueScene("Glimmerwick : MakeUp", kMakeUp, kParticleZ) {
  after("Start_Vocal", 1, Start_Vocal);
  // A lock that starts before this timer has fired ends with it.
  SettouchEnableWithDuration(3.05f);
  Touch_Enable();

  createSprite(*this, "MakeupBackgro.png", kDesignCentre);
  // The bar comes before the panels because `CreateSidePannel` reads `BottomLayer` to put the hint
  // on the hair button.
  CreateBottomPannel();
  CreateSidePannel();
  CreateCharacter();
  Menu_NExtbtn();
}

void MakeUp::CreateBottomPannel() {
  BottomLayer = &addChild(std::make_unique<CategoryBar>(), kBarZ);
}

void MakeUp::CreateSidePannel() {
  for (const Category& category : kCategories) addPanel(kPanelStyle, category.panel);
  HintObj.setRotateEffect(BottomLayer->CategoryBtn[kHair]);
}

void MakeUp::CreateCharacter() {
  FaceLayer = &addChild(std::make_unique<Face>(), kFaceZ);
  // A child of the scene and not of the face layer, so the face's horizontal scale doesn't reach
  // it.
  createSprite(*this, "Eye_Liner.png", {512, 396});
}

void MakeUp::Menu_NExtbtn() {
  HomeButton = &addHomeButton(*this, kHomeCorner, kCornerButtonScaleX);
  NextButton = &addNextButton(*this, {829, 714}, kCornerButtonScaleX);
}

void MakeUp::Start_Vocal() {
  audio().playEffect("I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3");
}

Layer::Claim MakeUp::onTouchesBegan(Point finger) {
  if (NextButton->box().contains(finger)) pressNext();
  if (HomeButton->box().contains(finger) && !HomeButton->isBusy()) pressHome();
  if (BottomLayer->turnPageAt(finger)) {
    Tap_Sound();
    SettouchEnableWithDuration(catalogue::kTapLockSeconds);
  }
  chooseCategoryAt(finger);
  // This is the inherited method; the bar's method of the same name has already had its turn
  // above.
  turnPageAt(finger);
  return Claim::kShared;
}

void MakeUp::onTouchesMoved(Point finger) {
  logTouchPoint(finger);
  // Past the limit the lens keeps its last position until the finger comes back or lifts.
  if (finger.x <= kGazeLimitX) FaceLayer->Eye_Rotate(finger);
}

void MakeUp::onTouchesEnded(Point finger) {
  FaceLayer->StopEyeRotation();
  logInfo("Vec2(%0.0f*POSX,%0.0f*POSY)", finger.x, finger.y);
  watchForFinale();
  if (const auto item = pressThumbAt(finger)) tryOn(*item);
}

void MakeUp::pressNext() {
  audio().stopAllEffects();
  Tap_Sound();
  NextButton->run(throb());
  leaveFor(createDressUpScene);
  audio().stopAllEffects();
}

void MakeUp::chooseCategoryAt(Point finger) {
  const std::optional<int> pressed = BottomLayer->CategoryBtn.entryAt(finger);
  for (int index = 0; index < catalogue::kCategoryCount; ++index) {
    // An empty `pressed` equals no index, so a miss does nothing. Pressing the category that is
    // already showing does nothing either, which keeps its vocal from starting over.
    if (index == pressed && index != category()) {
      audio().stopAllEffects();
      Tap_Sound();
      audio().playEffect(format("makeup_vocal%d.mp3", index));
      showCategory(index, BottomLayer->CategoryBtn);
    }
    logInfo("Selevted Panel == %d", SelectedPannel);
  }
}

void MakeUp::tryOn(int item) {
  // The category index doubles as the enum value, so `kCategories` and `Face::part` have to keep
  // the same order.
  const auto kind = static_cast<MakeUpCategory>(category());
  catalogue::WornPart& part = FaceLayer->part(kind);
  markCategoryUsed();
  Tap_Sound();
  // A second tap on the worn item removes it. With item 4 on, tapping 4 takes it off without
  // praise, while tapping 5 puts 5 on in its place. Both count as using the category.
  if (part.item() == item) {
    takeOff(part);
    return;
  }
  putOn(part, item, kCategories.at(kind).flourish);
  // `note` runs at once and the line follows a second later, so `PlayVocal` goes by the flags as
  // they stand by then.
  if (praise_.note(kind, item)) after("PlayVocal", 1, [this] { praise_.PlayVocal(); });
  if (kind == kEyeLens) logInfo("eyaball Flag == %d", EyeBallFlag);
  if (kind == kEyeBrows) logInfo("Eye Brow == %d", EyeBrowFlag);
}

void MakeUp::celebrate() {
  ParticleObj.ResetParticle(true, {}, 0);
  audio().playEffect("WOW I AM READY .mp3");
  // Pulses without end between scales (0.85, 0.9) and (0.9, 1), 0.3 seconds each way; the larger
  // end is the button's normal size.
  NextButton->run(
      forever(sequence(scaleTo(0.3f, 0.85f, 0.9f), scaleTo(0.3f, kCornerButtonScaleX, 1))));
}

void MakeUp::isAllToolosHide(bool hide) {
  for (Sprite* control : BottomLayer->CategoryBtn.controls()) control->setVisible(!hide);
  for (const catalogue::ItemPanel* panel : SidePannel) {
    for (Sprite* control : panel->Thumb.controls()) control->setVisible(!hide);
  }
}

void MakeUp::setCatalogueVisible(bool visible) {
  BottomLayer->setVisible(visible);
  for (catalogue::ItemPanel* panel : SidePannel) panel->setVisible(visible);
}

void MakeUp::SelectImgEffect(std::string_view picture, Point from, Point to, float seconds) {
  // One pointer tracks the flight, so an earlier picture has to go before the pointer is
  // overwritten, or nothing here could remove it.
  RemoveSelected();
  flyingPicture_ = &createSprite(*this, picture, from, kFlyingPictureZ);
  flyingPicture_->run(sequence(moveTo(seconds, to), call([this] { RemoveSelected(); })));
}

void MakeUp::RemoveSelected() {
  // The pointer is cleared as it is read, so a further call finds null and does nothing.
  if (flyingPicture_) std::exchange(flyingPicture_, nullptr)->removeFromParent();
}

}  // namespace game
