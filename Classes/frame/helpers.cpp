/*
 * Small building blocks for scenes: they create a sprite or particle system under a parent, load
 * textures ahead, and supply the common pulse and click sounds.
 */
#include "Classes/frame/helpers.h"

#include "engine/engine.h"

namespace game {

using namespace engine;

Sprite& createSprite(Node& parent, std::string_view file, Point position, int zOrder) {
  // The parent takes ownership, so the returned reference is good only while the child lives.
  Sprite& sprite = parent.addChild(std::make_unique<Sprite>(file), zOrder);
  sprite.setPosition(position);
  return sprite;
}

PicturesShownLater loadPictures(std::initializer_list<std::string_view> files) {
  PicturesShownLater pictures;
  for (const std::string_view file : files) pictures.push_back(textures().get(file));
  return pictures;
}

ParticleSystem& AddParticle(Node& parent, std::string_view file, Point position, bool stopAtOnce,
                            bool removeWhenFinished, int zOrder) {
  ParticleSystem& system = parent.addChild(std::make_unique<ParticleSystem>(file), zOrder);
  system.setPosition(position);
  system.setRemoveWhenFinished(removeWhenFinished);
  // Emission is stopped only after the system has been placed and set up.
  if (stopAtOnce) system.stopEmitting();
  return system;
}

Action pulse(float secondsEach, float to, float rest) {
  return sequence(scaleTo(secondsEach, to), scaleTo(secondsEach, rest));
}

// Takes 0.4 s and ends at scale 1, not at the scale the node had: one resting at 0.5 is left at 1.
void ScaleInOutEffectOnce(Node& node) { node.run(pulse(0.2f, 1.1f).tagged(kPulseActionTag)); }

void TapSound() { audio().playEffect("Other button.mp3"); }
void TapButtonSound() { audio().playEffect("Tap Button.mp3"); }

}  // namespace game
