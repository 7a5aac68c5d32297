// The hand that shows, every few seconds, how to drag a tool across the hair.
#pragma once

#include <memory>

#include "engine/sprite.h"

namespace game::salon {

class Hints {
 public:
  // Shows the first hint at once.
  explicit Hints(engine::Node& stage);

  // Either way the hint under way ends. The timer keeps its own rhythm.
  void setOn(bool on);

 private:
  void ShowHint();
  void ParticleOnHint();

  engine::Node& stage_;
  engine::Sprite& SalonHintHand;
  // Loaded with the hand rather than at its first burst, which would hold that frame up.
  std::shared_ptr<engine::Texture> burstPicture_;
  bool HintsOn = true;
};

}  // namespace game::salon
