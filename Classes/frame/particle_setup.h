// A scene's layer of sparkles: a small burst where something was chosen, or confetti from the top
// of the screen when an activity is finished.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace game {

class ParticleSetup : public engine::Layer {
 public:
  ParticleSetup();
  static std::unique_ptr<engine::Scene> createScene();
  static ParticleSetup& addTo(engine::Node& parent, int zOrder);

  // Arms a burst. One that is still pending keeps its time and takes the new kind and point.
  void ResetParticle(bool phaseComplete, engine::Point point, float delay);

 private:
  void ResetTimer();

  // Loaded with the scene: a burst often comes with the tap that leaves it, and would otherwise
  // wait for the next scene's pictures to be decoded.
  std::vector<std::shared_ptr<engine::Texture>> pictures_;
  bool phaseComplete_ = false;
  engine::Point point_;
};

}  // namespace game
