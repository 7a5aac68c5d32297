// Most of a styling scene is laid out hidden and waits for its turn.
#pragma once

#include <string_view>

#include "Classes/frame/helpers.h"

namespace game::styling {

inline constexpr const char* kHintArrow = "Hint_arrow.1.png";

inline engine::Sprite& addHidden(engine::Node& parent, std::string_view file,
                                 engine::Point position, int zOrder = 0, float scale = 1) {
  engine::Sprite& sprite = createSprite(parent, file, position, zOrder);
  sprite.setScale(scale);
  sprite.setVisible(false);
  return sprite;
}

inline engine::Action showAfter(float seconds) {
  return sequence(engine::delay(seconds), engine::show());
}

}  // namespace game::styling
