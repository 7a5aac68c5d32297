// The building in its garden, with the title on its sign, on which both choosers hang their
// pictures.
#pragma once

#include "engine/sprite.h"

namespace game {

class ChooserFront {
 public:
  explicit ChooserFront(engine::Node& scene);

  // A touch on the title makes it say its name and dance, unless it is at it already.
  void touch(engine::Point finger);

 private:
  engine::Sprite* TitleSprite = nullptr;
};

}  // namespace game
