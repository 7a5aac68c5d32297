/*
 * Swaps a tool between its icon on the panel and a larger sprite in the scene. `toolBegan` hides
 * the icon and brings the sprite to the finger; `toolEnd` sends the sprite back and shows the icon
 * again. Probes and emitters are registered as props, so that finishing a tool parks them all.
 */
#include "Classes/spa/hand.h"

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr float kWayBackSeconds = 0.5f;

}  // namespace

Hand::Hand(Node& scene, ToolPanel& panel) : scene_(scene), panel_(panel) {
  for (const Tool& tool : kTools) {
    // Containers get no sprite here, so `inUse` must not be asked for one.
    if (tool.state == kContainer) continue;
    Sprite& sprite = createSprite(scene, tool.inUse.file, kParked, tool.inUse.zOrder);
    sprite.setAnchor(tool.inUse.anchor);
    sprite.setScaleX(tool.inUse.scaleX);
    inUse_[tool.id] = &sprite;
  }
}

void Hand::toolBegan(SpaToolId tool, Point finger, bool tap) {
  TapSound(tap);
  currentTool_ = tool;
  Sprite& sprite = inUse(tool);
  sprite.stopAllActions();  // Paging away and back offers a tool whose way back is still to come.
  sprite.setPosition(finger);
  sprite.setZOrder(sprite.zOrder());
  panel_.icon(tool).setScale(0);
}

void Hand::toolEnd(SpaToolId tool, bool finish, float wait) {
  // With `kNoTool` nothing travels back, but the cleaning up below still happens.
  if (tool != kNoTool) {
    Sprite& icon = panel_.icon(tool);
    inUse(tool).run(
        sequence(delay(wait), moveTo(kWayBackSeconds, icon.position()), place(kParked)));
    // With a wait of 1.5 seconds the sprite arrives and is parked after 2, just when the icon pops
    // back.
    icon.run(sequence(delay(wait + kWayBackSeconds), scaleTo(0, 1)));
  }
  if (!finish) return;
  // A parked probe no longer lies where the tool left it, so it cannot go on meeting things there.
  for (Node* prop : props_) prop->setPosition(kParked);
  audio().stopEffect(toolSound_);
  letGo();
}

Sprite& Hand::addProbe(std::string_view file, int zOrder) {
  Sprite& probe = createSprite(scene_, file, kParked, zOrder);
  props_.push_back(&probe);
  return probe;
}

Node& Hand::addEmitter(std::string_view file, int zOrder) {
  return *props_.emplace_back(&AddParticle(scene_, file, kParked, false, false, zOrder));
}

void Hand::playStrokeSound(std::string_view file, float seconds) {
  // Stays set until the timer fires, so callers that check `isSoundBusy` do not pile up strokes.
  soundBusy_ = true;
  toolSound_ = audio().playEffect(file);
  scene_.after("startSound", seconds, [this, stroke = toolSound_] { startSound(stroke); });
}

// By now another tool may be sounding, so only the stroke's own sound is stopped.
void Hand::startSound(SoundId stroke) {
  soundBusy_ = false;
  audio().stopEffect(stroke);
}

void TapSound(bool tap) {
  if (tap) TapButtonSound();
}

}  // namespace game::spa
