// A scene's layer of sparkles: a small burst where something was chosen, or confetti from the top
// of the screen when an activity is finished.
#pragma once

#include "engine/node.h"

namespace game {

class ParticleSetup : public engine::Layer {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  static ParticleSetup& addTo(engine::Node& parent, int zOrder);

  // Arms a burst. One that is still pending keeps its time and takes the new kind and point.
  void ResetParticle(bool phaseComplete, engine::Point point, float delay);

 private:
  void ResetTimer();

  bool phaseComplete_ = false;
  engine::Point point_;
};

}  // namespace game
