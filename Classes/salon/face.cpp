/*
 * Draws the salon face as a layer of sprites and animates it mainly by swapping their textures.
 * Named timers on the stage drive it: one blinks, one rolls for a chance expression, and one holds
 * the eyes shut by closing them in each frame. Callers stop these separately, and `relax` brings
 * back the normal state. An expression changes just the brows and lips, and a delayed action on
 * the stage restores the normal ones.
 */
#include "Classes/salon/face.h"

#include <array>

#include "Classes/frame/game_scene.h"
#include "Classes/frame/helpers.h"
#include "Classes/salon/draw_order.h"
#include "Classes/salon/hair_salon_view_config.h"

namespace game::salon {

namespace {

constexpr const char* kEyesOpen = "HV_Character_EyeAnimation2.png";
constexpr const char* kEyesShut = "HV_Character_EyeAnimation1.png";
constexpr const char* kNormalLips = "HV_Lips_Normal.png";
constexpr const char* kPoutingLips = "HV_Lips_Angry.png";
constexpr const char* kHappyBrows = "HV_Eyebrow_Happy.png";
constexpr const char* kHappyLips = "HV_Lips_Happy.png";
constexpr const char* kAngryBrows = "HV_Eyebrow_Angry.png";
constexpr const char* kSadBrows = "HV_Eyebrow_Sad.png";
constexpr const char* kNormalBrows = "HV_Eyebrow_Normal.png";

constexpr Face::Expression kHappy{kHappyBrows, kHappyLips};
constexpr Face::Expression kAngry{kAngryBrows, kPoutingLips};
constexpr Face::Expression kSad{kSadBrows, kPoutingLips};
constexpr Face::Expression kNormal{kNormalBrows, kNormalLips};
// Every face that she pulls. She blinks with `kEyesShut`.
constexpr std::array kExpressions{kHappy, kAngry, kSad, kNormal};

constexpr const char* kBlinkTimer = "EyeAnimation";
constexpr const char* kShutTimer = "closeEyes";
constexpr const char* kExpressionTimer = "Random_Animation";

constexpr float kIdleInterval = 3;
constexpr float kBlinkStep = 0.15f;
constexpr float kExpressionSeconds = 1;
constexpr float kGigglePause = 3;

}  // namespace

// `addPart` uses `CharacterLayer`, so the layer must stay declared ahead of the sprites. The parts
// share one z-order, which leaves their stacking to the order in which they are added.
Face::Face(Node& stage)
    : stage_(stage),
      CharacterLayer(stage.addChild(std::make_unique<Layer>(), kFaceZ)),
      CharacterEyeWhitePart(addPart("MakeUpWhitPArt.png", "Character_EyeWhitePart")),
      CharacterEyeLance(addPart("MakeUseLance0.png", "Character_EyeLance1")),
      CharacterBody(addPart("MakeUP_Chara.png", "Character_Body")),
      CharacterEyeBrow(addPart("MU_Eyabrow.png", "Character_EyeBrow")),
      CharacterLips(addPart(kNormalLips, "Character_Lips")),
      CharacterEyeLash(addPart("salon_eyeani_1.png", "Character_EyeLash")),
      CharacterEyeAnimation(addPart(kEyesOpen, "Character_EyeAnimation")) {
  // Four expressions give eight entries and the shut eyes a ninth. The pouting lips are listed
  // twice, for angry and for sad, so the nine entries cover eight pictures.
  for (const Expression& expression : kExpressions) {
    for (const char* picture : {expression.brows, expression.lips}) {
      expressions_.push_back(textures().get(picture));
    }
  }
  expressions_.push_back(textures().get(kEyesShut));
  CharacterEyeWhitePart.setScaleY(1.1f);
  CharacterLayer.setScaleX(kWideScreenScaleX);
  // This starts the expression timer but not the blinking, which waits for the first
  // `Random_Animation` or for `relax`.
  openEyes();
}

Sprite& Face::addPart(const char* picture, const char* key) {
  return createSprite(CharacterLayer, picture, HairSalonViewConfig::PositionOfObject(key), kFaceZ);
}

void Face::closeEyes() {
  CharacterEyeLash.setVisible(false);
  CharacterEyeAnimation.setTexture(kEyesShut);
}

void Face::openEyes() {
  stage_.every(kExpressionTimer, kIdleInterval, [this] { Random_Animation(); });
  CharacterEyeLash.setVisible(true);
  CharacterEyeAnimation.setTexture(kEyesOpen);
}

void Face::holdEyesShut() {
  // One call wouldn't last: a blink under way ends by showing the lashes and the open eyes again.
  stage_.everyFrame(kShutTimer, [this] { closeEyes(); });
}

void Face::startBlinking() {
  stage_.every(kBlinkTimer, kIdleInterval, [this] { EyeAnimation(); });
}

void Face::stopBlinking() { stage_.cancelTimer(kBlinkTimer); }
void Face::stopRandomExpressions() { stage_.cancelTimer(kExpressionTimer); }

void Face::relax() {
  // The shut timer has to go first, or the next frame would close the eyes that `openEyes` has
  // just opened.
  stage_.cancelTimer(kShutTimer);
  openEyes();
  startBlinking();
}

void Face::EyeAnimation() {
  // The two actions keep step. The lashes are hidden from 0.15 to 0.30 seconds, just while the
  // second of the three pictures, the shut eyes, is showing.
  CharacterEyeLash.run(sequence(delay(kBlinkStep), hide(), delay(kBlinkStep), show()));
  CharacterEyeAnimation.run(animate({kEyesOpen, kEyesShut, kEyesOpen}, kBlinkStep));
}

void Face::Random_Animation() {
  // Each expression has one chance in ten, so seven rolls in ten leave her face as it is.
  const int roll = dice().below(10);
  if (roll == 0) Happy_Animation();
  if (roll == 1) Angry_Animation();
  if (roll == 2) Sad_Animation();
  // Every roll starts the blink timer, even after `stopBlinking`, as long as the expression timer
  // runs.
  startBlinking();
}

void Face::Happy_Animation() {
  wearBriefly(kHappy);
  // The guard keeps giggles at least three seconds apart. A chance roll brings one about once in
  // thirty: one in ten for the happy face, then one in three here.
  if (dice().oneIn(3) && !HappySoundGuard) {
    HappySoundGuard = true;
    stage_.after("funhappySoundON", kGigglePause, [this] { funhappySoundON(); });
    audio().playEffect("GIRL EXPRESSION.mp3");
  }
}

void Face::Angry_Animation() { wearBriefly(kAngry); }
void Face::Sad_Animation() { wearBriefly(kSad); }
void Face::Normal_Animation() { wear(kNormal); }

void Face::wear(const Expression& expression) {
  CharacterEyeBrow.setTexture(expression.brows);
  CharacterLips.setTexture(expression.lips);
}

// Each call restarts the one-second wait. If she turns angry at 0 and sad at 0.6, the sad face
// lasts until 1.6; without the stop, the angry face's ending would cut it off at 1.0. The stop
// ends any action run on the stage itself, so other actions belong on other nodes.
void Face::wearBriefly(const Expression& expression) {
  wear(expression);
  stage_.stopAllActions();  // Its only action is the end of the expression before.
  stage_.run(sequence(delay(kExpressionSeconds), call([this] { Normal_Animation(); })));
}

}  // namespace game::salon
