/*
 * Turns touches into strokes of the chosen tool or taps on the tray. onTouchesBegan handles the
 * two buttons that leave the scene, long enough moves go to the active tool's method and to
 * sounds_, and onTouchesEnded puts the stroke's effects back and, if no tool was used, offers the
 * point to tray_. ToolUsed tells a stroke from a tap, and IsLeaving keeps the tools idle once a
 * button is hit. The tray alone knows the active tool, so it is asked anew on each move.
 */
#include "Classes/salon/hair_salon.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "Classes/frame/corner_buttons.h"
#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"
#include "Classes/salon/draw_order.h"

namespace game {

using namespace salon;

namespace {

// Measured from the last move that counted, so slow drags add up: a finger creeping 4 units per
// event in a straight line is ignored at 4 and 8 and acts at 12. A touch that never gets this far
// remains a tap.
constexpr float kShortestMove = 10;
// The shampoo is only heard at the height of her head.
constexpr float kRubBottom = 370;
constexpr float kRubTop = 900;
constexpr float kHeightAfterSharing = 0.8f;

// The scene holds these systems by reference for every later stroke, so they must not be removed
// when they finish.
ParticleSystem& addParkedParticles(Node& stage, const char* file, int zOrder) {
  return AddParticle(stage, file, kParked, /*stopAtOnce=*/false, /*removeWhenFinished=*/false,
                     zOrder);
}

}  // namespace

std::unique_ptr<Scene> createHairSalonScene() { return HairSalon::createScene(); }

HairSalon::HairSalon()
    : Background(createSprite(*this, "HV_Background.png", kDesignCentre, kRoomZ)),
      face_(*this),
      suds_(*this),
      tray_(*this),
      hints_(*this),
      ToolProbe(createSprite(*this, "HV_Black_Dot.png", {650, 100}, kProbeZ)),
      ShampooHand(createSprite(*this, "HV_ShampooHand.png", kParked, kPropZ)),
      TowelOnFace(createSprite(*this, "HV_Towel_On_Face.png", kParked, kPropZ)),
      ShowerHead(createSprite(*this, "SV_Panel_Shower_Use.png", kParked, kPropZ)),
      ShowerParticle(addParkedParticles(*this, "ShowerI5.plist", kWaterZ)),
      DryerParticle(addParkedParticles(*this, "drier.plist", kToolZ)),
      MagicParticle(addParkedParticles(*this, "magic.plist", kToolZ)),
      hair_(*this),
      HomeButton(addHomeButton(*this, kHomeCorner, kWideScreenScaleX, kRoomZ)),
      NextButton(addNextButton(*this, {954, 723}, kWideScreenScaleX, kRoomZ)) {
  Background.setScaleY(1.1f);
  ShowerHead.setAnchor({1, 0.3f});

  whichLevel = kHairSalon;
  resetChoiceFlags();
  demoClass::ORVPromotion_HideMoreButton();
  demoClass::setMultiTouchOn(false);
  demoClass::ORVPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Glimmerwick : HairSalon");

  holdInputForOpening();
  // Touch_Enable normally runs 4 seconds in: start_Vocal fires at 1.5 and sets a further timer of
  // 2.5. This one calls it at 10 seconds in any case.
  after("Touch_Enable", 10, [this] { Touch_Enable(); });
  after("start_Vocal", 1.5f, [this] { start_Vocal(); });
  armBackKeyAfter(1);
}

void HairSalon::start_Vocal() {
  IntroVoiceId = audio().playEffect("IT'S TIME FOR THE HAIR TREATMENT.mp3");
  after("TouchEnable", 2.5f, [this] { TouchEnable(); });
}

void HairSalon::hideBtn() {
  HomeButton.setVisible(false);
  NextButton.setVisible(false);
}

void HairSalon::ShowBtn() {
  HomeButton.setVisible(true);
  NextButton.setVisible(true);
}

void HairSalon::Tap_Sound() { TapSound(); }

void HairSalon::leaveBy(Sprite& button, SceneFactory destination) {
  // Set first, because the touch goes on after this returns, and both the dryer and later moves
  // check the flag. The effects are stopped before Tap_Sound, which would otherwise be cut off
  // with them.
  IsLeaving = true;
  textures().dropUnused();
  audio().stopAllEffects();
  Tap_Sound();
  button.run(throb());
  leaveFor(destination);
}

Layer::Claim HairSalon::onTouchesBegan(Point finger) {
  TouchBeganPoint = LastMovePoint = finger;
  if (NextButton.box().contains(finger)) {
    parent()->cancelAllTimers();
    parent()->stopAllActions();
    stopAllActions();
    leaveBy(NextButton, createSpaScene);
  }
  if (HomeButton.box().contains(finger) && !HomeButton.isBusy()) {
    leaveBy(HomeButton, createChooserScene);
  }
  // The dryer is the one tool that works before the finger moves.
  if (!IsLeaving && tray_.active() == DryerActive) {
    // Begun on the press, so onTouchesEnded has to undo it with relax, stopLoop and keepStill even
    // when the finger never moved.
    face_.stopBlinking();
    face_.holdEyesShut();
    hair_.startFluttering();
    sounds_.startLoop(DryerActive);
  }
  return Claim::kShared;
}

void HairSalon::onTouchesMoved(Point finger) {
  if (distance(LastMovePoint, finger) < kShortestMove) return;
  LastMovePoint = finger;
  if (IsLeaving) return;

  // From here on the touch can no longer be a tap. The buttons return when the finger lifts, but
  // the hints stay off until ResetAllFlag runs for a newly chosen tool or page.
  ToolUsed = true;
  hideBtn();
  hints_.setOn(false);
  useTool(tray_.active(), finger);
  soundTool(tray_.active(), finger);
}

void HairSalon::useTool(ActiveTool tool, Point finger) {
  switch (tool) {
    case ShampooActive:
      return Shampoo_Method(finger);
    case TowelActive:
      return Towel_Method(finger);
    case ShowerActive:
      return Shower_Method(finger);
    case HairOilActive:
      return HairOilMethod(finger);
    case CombActive:
      return CombMethod(finger);
    case DryerActive:
      return BlowerMethod(finger);
    case ScissorActive:
      return SccisorMethod(finger);
    case TrimmerActive:
      return TrimmerMethod(finger);
    case StraightenerActive:
      return StraightMethod(finger);
    case CurlerActive:
      return CurlMethod(finger);
    case SoftCurlerActive:
      return SoftCurlMethod(finger);
    case RazorActive:
      return RazorMethod(finger);
    case ColorActive:
      return ColorMethod(finger);
  }
}

void HairSalon::soundTool(ActiveTool tool, Point finger) {
  // The tools of the first page cut her greeting short.
  if (tool <= ShowerActive) audio().stopEffect(IntroVoiceId);
  sounds_.remarkOn(tool);
  // Within one stroke the noise stops at y 360 and starts again at 380.
  if (tool == ShampooActive && (finger.y < kRubBottom || finger.y > kRubTop)) {
    sounds_.stopLoop();
  } else {
    sounds_.startLoop(tool);
  }
}

void HairSalon::onTouchesEnded(Point finger) {
  face_.relax();
  sounds_.stopLoop();
  ShowBtn();
  logInfo("Vec2(%0.2f*POSX, %0.2f*POSY);", finger.x, finger.y);
  tray_.putShowerBack();
  hair_.keepStill();
  parkProps();

  // Reads the flag and clears it for the next touch. A stroke that happens to end over the tray
  // therefore chooses nothing.
  if (std::exchange(ToolUsed, false)) return;
  const Tray::Change change = tray_.tap(finger);
  if (change == Tray::Change::kNone) return;
  ResetAllFlag();
  TapButtonSound();
  if (change == Tray::Change::kPageTurned) suds_.clear();
}

// A fresh start for the tool that has just been chosen.
void HairSalon::ResetAllFlag() {
  hair_.startDrying();
  hints_.setOn(true);
}

void HairSalon::parkProps() {
  for (Node* prop :
       std::initializer_list<Node*>{&ShampooHand, &TowelOnFace, &ShowerHead, &ShowerParticle,
                                    &DryerParticle, &MagicParticle, &ToolProbe}) {
    prop->setPosition(kParked);
  }
  ToolProbe.setScale(1);
}

void HairSalon::hideOnShare() {
  tray_.setArrowOpacity(0);
  face_.setHeight(1);
  // The unfitted roots go with the face at height 1; showOnShare goes back to the fitted ones.
  for (Strand* strand : hair_.strands()) strand->setPosition(strand->dictionaryRoot());
}

void HairSalon::showOnShare() {
  tray_.setArrowOpacity(255);
  face_.setHeight(kHeightAfterSharing);
  for (Strand* strand : hair_.strands()) {
    // Worked out from the dictionary's root and not from the current position, so repeated calls
    // do not add up. The lerp draws y towards the design centre: a root 100 above it ends up 80
    // above it.
    Point root = strand->fittedRoot();
    root.y = std::lerp(kDesignCentre.y, root.y, kHeightAfterSharing);
    strand->setPosition(root);
  }
}

}  // namespace game
