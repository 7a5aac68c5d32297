// Squash-and-stretch effects for something that has just been chosen.
#pragma once

#include "engine/node.h"

namespace game {

class MyEffect {
 public:
  // Each ends at scale 1, whatever scale the node had.
  static void ShakingJelly(engine::Node& node, float step, float delay);
  static void BouncingJelly(engine::Node& node, float step, float delay);
  static void SmartJelly(engine::Node& node, float riseSeconds, float squashSeconds);
  static void SimpleJelly(engine::Node& node, float step);
};

}  // namespace game
