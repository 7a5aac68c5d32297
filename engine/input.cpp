/*
 * Follows one finger from landing to lifting and hands it to layers in their own coordinates.
 * Landing walks the layers front to back and records those that claim the touch; moves and the end
 * go only to them. A lost touch is played as an ordinary end at a far point.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/scene_manager.h"

namespace engine {
namespace {

// Off screen, and nowhere near the places where scenes park their props.
constexpr Point kLostTouchPoint{-4000, -7000};

}  // namespace

bool Input::isDelivering() const {
  return enabled_ && scenes_.running() && !scenes_.isSwitching() && !scenes_.isPaused();
}

void Input::touchDown(Point point, int finger) {
  if (touching_ && finger != finger_) return;
  touchLost();  // The same finger cannot land twice: its end has gone missing.
  touching_ = true;
  finger_ = finger;
  if (!isDelivering()) return;
  for (Layer* layer : layersFrontToBack(*scenes_.running())) {
    if (!layer->isRunning()) continue;
    const Layer::Claim claim = layer->onTouchesBegan(layer->worldToLocal(point));
    // A handler may take its own layer out of the scene. forget() has then already run, so
    // recording the layer now would leave a stale pointer.
    if (claim != Layer::Claim::kNone && layer->isRunning()) claimants_.push_back(layer);
    if (claim == Layer::Claim::kExclusive) break;
  }
}

void Input::touchMoved(Point point, int finger) {
  if (touching_ && finger == finger_) deliver(&Layer::onTouchesMoved, point);
}

void Input::touchUp(Point point, int finger) {
  if (!touching_ || finger != finger_) return;
  deliver(&Layer::onTouchesEnded, point);
  claimants_.clear();
  touching_ = false;
}

void Input::touchLost() { touchUp(kLostTouchPoint, finger_); }

void Input::backKey() {
  if (!isDelivering()) return;
  for (Layer* layer : layersFrontToBack(*scenes_.running())) {
    if (layer->isRunning()) layer->onBackKey();
  }
}

void Input::forget(const Node& node) { std::erase(claimants_, &node); }

void Input::deliver(void (Layer::*handler)(Point), Point point) {
  if (!isDelivering()) return;
  // A copy, because a handler that removes a layer makes forget() erase from `claimants_` during
  // the walk.
  for (Layer* layer : std::vector(claimants_)) {
    if (layer->isRunning()) (layer->*handler)(layer->worldToLocal(point));
  }
}

}  // namespace engine
