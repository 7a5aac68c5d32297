// The building in its garden, with the title on its sign, on which both choosers hang their
// pictures.
#pragma once

#include <memory>
#include <vector>

#include "engine/sprite.h"

namespace game {

class ChooserFront {
 public:
  explicit ChooserFront(engine::Node& scene);
  // Its pictures, as it draws them, the backdrop first, for a screen that leads to a chooser to
  // load ahead.
  static std::vector<std::shared_ptr<engine::Texture>> loadPictures();

  // A touch on the title makes it say its name and dance, unless it is at it already.
  void touch(engine::Point finger);

 private:
  engine::Sprite* TitleSprite = nullptr;
};

}  // namespace game
