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
  // The hand travels from one point to the other, or there and back, `times` times over.
  void OneWayHintAnimation(engine::Point from, engine::Point to, float seconds, int times);
  void TwoWayHintAnimation(engine::Point from, engine::Point to, float seconds, int times);

  void RoundHint(engine::Point point, float delay);
  void RoundHint_small(engine::Point point, float delay);
  void HideRoundHint();
  void RoundBlinkHint(engine::Point point, float delay);
  void HideRoundBlinkHint();

  // The wobble runs on the node itself, and stopping it stops all else that the node does.
  void setRotateEffect(engine::Node& node);
  void stopRotateEffect(engine::Node& node);

  // An endless pulse, and a single pop.
  void setScalingEffect(engine::Node& node);
  void setScalingEffect(engine::Node& node, float delay);
  void StopScalingEffect(engine::Node& node);
  void ToolPut(engine::Node& node);

 private:
  static void scale_start(engine::Node& node);
  void glideHand(engine::Point from, const engine::Action& way, int times);

  engine::Sprite& hand_;
  engine::Sprite& ring_;
  engine::Sprite& secondRing_;
};

}  // namespace game
