// The drops that a shower leaves trickling down the face, for a towel to wipe away.
#pragma once

#include <vector>

#include "Classes/frame/game_scene.h"

namespace game::spa {

class WaterDrops {
 public:
  explicit WaterDrops(Node& scene);

  // Shows the dry drops. Those that were wiped stay away until the face has been dried.
  void wet();
  void wipe(const Rect& cloth);
  bool allWiped() const;
  void dry();

 private:
  enum class State { kDry, kWet, kWiped };
  struct Drop {
    Sprite* sprite;
    State state = State::kDry;

    void vanish(State newState);
  };

  std::vector<Drop> drops_;
};

}  // namespace game::spa
