// The game's one transition: a picture with a round hole closes in on the centre, the scenes swap
// behind it, and it opens out again.
#pragma once

#include "engine/scene_manager.h"

namespace game {

class TransitionRoundFade : public engine::Transition {
 public:
  static constexpr const char* kPicture = "CCTransitionRoundFade.png";

  TransitionRoundFade(float seconds, std::unique_ptr<engine::Scene> incoming);
};

}  // namespace game
