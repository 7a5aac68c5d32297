// Shows the child where to act, with a pointing hand or a ring, and which choice is the current
// one, with a wobble.
#pragma once

#include "engine/sprite.h"

namespace game {

class HintAnimation : public engine::Layer {
 public:
  HintAnimation();
  static std::unique_ptr<engine::Scene> createScene();

  engine::Sprite& ring() { return ring_; }

  void BlinkHint(engine::Point point, float delay);
  void BlinkHint(engine::Point point);
  void HideHint();

  void RoundHint(engine::Point point, float delay);
  void HideRoundHint();

  // The wobble runs on the node itself, and stopping it stops all else that the node does.
  void setRotateEffect(engine::Node& node);
  void stopRotateEffect(engine::Node& node);

 private:
  engine::Sprite& hand_;
  engine::Sprite& ring_;
  engine::Sprite& secondRing_;
};

}  // namespace game
