/*
 * Runs a looping demonstration with one hand sprite and a timer on the stage. The timer is never
 * stopped: ShowHint simply returns while HintsOn is false, so a hint can come up to 6 seconds
 * after setOn(true).
 */
#include "Classes/salon/hints.h"

#include "Classes/frame/game_scene.h"
#include "Classes/frame/helpers.h"
#include "Classes/salon/draw_order.h"

namespace game::salon {
namespace {

constexpr float kInterval = 6;
constexpr Point kStart{183, 398};
constexpr Point kEnd{756, 587};
constexpr Point kFingertip{0, 50};
constexpr const char* kBurst = "TapPartical.plist";

}  // namespace

Hints::Hints(Node& stage)
    : stage_(stage),
      SalonHintHand(createSprite(stage, "HV_HairSalonHand.png", kParked, kPropZ)),
      burstPicture_(ParticleSystem::pictureOf(kBurst)) {
  SalonHintHand.setScale(0.7f);
  SalonHintHand.setRotation(20);
  stage.every("ShowHint", kInterval, [this] { ShowHint(); });
  ShowHint();
}

void Hints::setOn(bool on) {
  HintsOn = on;
  SalonHintHand.stopAllActions();
  SalonHintHand.setPosition(kParked);
}

void Hints::ShowHint() {
  if (!HintsOn) return;
  const Action burst = call([this] { ParticleOnHint(); });
  // The blink and the move take about 1.8 seconds, well within the interval. fadeIn(0) is needed
  // because the previous run ended with the hand faded out.
  SalonHintHand.run(sequence(place(kStart), fadeIn(0), blink(0.8f, 3), burst, moveTo(1, kEnd),
                             burst, fadeOut(0)));
}

void Hints::ParticleOnHint() {
  AddParticle(stage_, kBurst, SalonHintHand.position() + kFingertip,
              /*stopAtOnce=*/false, /*removeWhenFinished=*/true, kHintBurstZ);
}

}  // namespace game::salon
