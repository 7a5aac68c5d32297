/*
 * Builds the girl's face from sprites and runs her eyes. The constructor stacks features,
 * blemishes and an upper eye layer, then starts a repeating blink timer. `EyeClose` stops that
 * timer and `EyeOpen` starts it again, so a tool can hold the eyes shut. Every change of the eyes
 * goes through `setEyesShut`, which needs the sprites of the eye layer to exist.
 */
#include "Classes/spa/face.h"

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr std::string_view kBlinkTimer = "eyeBlinkOpen";

// clang-format off
constexpr std::array<Point, kBlemishCount> kPimplePoints{{
    {462, 536}, {513, 480}, {590, 516}, {402, 365}, {439, 281}, {532, 252}, {609, 300}, {608, 352},
}};
constexpr std::array<Point, kBlemishCount> kHairPoints{{
    {466, 483}, {441, 490}, {424, 482}, {454, 474}, {560, 481}, {569, 467}, {618, 482}, {595, 489},
}};
// clang-format on

Layer& addNarrowLayer(Node& scene, int zOrder) {
  Layer& layer = scene.addChild(std::make_unique<Layer>(), zOrder);
  layer.setScaleX(kWideScreenScaleX);
  return layer;
}

}  // namespace

Face::Face(Node& scene) : layer(addNarrowLayer(scene, 10)), scene_(scene) {
  addFeatures();
  addBlemishes();
  addEyeLayer();
  // The hair hangs on the scene and not on the narrowed layer, so it needs the same narrowing
  // itself.
  createSprite(scene, "phase5_hair_defult.png", {499.5f, 550}, 20).setScaleX(kWideScreenScaleX);
  setEyesShut(false);
  blinkSlowly();
}

void Face::addFeatures() {
  createSprite(layer, "phase5_body.png", {512, 164}, 1);
  createSprite(layer, "phase5_eyeBack_L.png", {447, 404}, 1);
  createSprite(layer, "phase5_eyeBack_R.png", {588, 404}, 1);
  eyeballs = {&createSprite(layer, "Phase5_Eyeball_left.png", {443, 420}, 1),
              &createSprite(layer, "Phase5_Eyeball_right.png", {592, 420}, 1)};
  skin = &createSprite(layer, "phase5_face.png", {512, 438}, 1);
  createSprite(layer, "phase5_eyebrow.png", {517, 478}, 5);
}

void Face::addBlemishes() {
  darkCircles = &createSprite(layer, "phase5_eye_blackag.png", {524, 417}, 5);
  blackheads = &createSprite(layer, "phase5_face-dot.png", {524, 391}, 6);
  dirt = &createSprite(layer, "phase5_dirty-mask.png", {527, 389}, 6);
  noseDirt = &createSprite(layer, "phase5_nose_dirty_mask.png", {520, 357}, 6);
  constexpr std::size_t kHairsPerBrow = kBlemishCount / 2;
  for (std::size_t i = 0; i < kBlemishCount; ++i) {
    // A mark shares its point with a pimple and lies below it, so it is left behind when the
    // pimple goes.
    pimpleMarks[i] = &createSprite(layer, "phase5_pimple_dot.png", kPimplePoints[i], 6);
    // One z-order up, so that all the marks are one draw call and all the pimples another.
    pimples[i] = &createSprite(layer, "phase5_pimple.png", kPimplePoints[i], 7);
    // The first four hairs are left and the rest right, each numbered from 1: index 5 gives
    // `eye_brow_hair_R2.png`.
    const std::string hair =
        format("eye_brow_hair_%c%zu.png", i < kHairsPerBrow ? 'L' : 'R', i % kHairsPerBrow + 1);
    eyebrowHairs[i] = &createSprite(layer, hair, kHairPoints[i], 2);
  }
}

// Lashes and lids lie above the masks and the water, so they have a layer of their own.
void Face::addEyeLayer() {
  // Narrowed just like the face layer, so that coordinates in both mean the same place on screen.
  Layer& eyes = addNarrowLayer(scene_, 20);
  eyelashes = {&createSprite(eyes, "phase5_eyeleshL.png", {436, 419}),
               &createSprite(eyes, "phase5_eyeleshR.png", {600, 419})};
  closedLids_ = {&createSprite(eyes, "ph5_Eye_2_L.png", {436, 417}),
                 &createSprite(eyes, "ph5_Eye_2_R.png", {602, 417})};
}

void Face::EyeOpen() {
  setEyesShut(false);
  blinkEvery(3.0f);
}

// The timer has to stop, because a blink ends by showing open eyes.
void Face::EyeClose() {
  setEyesShut(true);
  scene_.cancelTimer(kBlinkTimer);
}

// Sets only the pace and leaves the lids as they are, unlike `EyeOpen`.
void Face::blinkSlowly() { blinkEvery(4.0f); }

void Face::blinkEvery(float seconds) {
  scene_.every(kBlinkTimer, seconds, [this] { eyeBlinkOpen(); });
}

// Starts a blink by shutting the eyes; `eyeBlinkClose` ends it by opening them a tenth of a second
// later.
void Face::eyeBlinkOpen() {
  setEyesShut(true);
  scene_.after("eyeBlinkClose", 0.1f, [this] { eyeBlinkClose(); });
}

// On each side either the lid or the lashes show, never both.
void Face::setEyesShut(bool shut) {
  for (Side side : kSides) {
    closedLids_[side]->setVisible(shut);
    eyelashes[side]->setVisible(!shut);
  }
}

}  // namespace game::spa
