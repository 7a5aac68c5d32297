#include "Classes/frame/image_change.h"

#include "engine/node.h"

namespace game {

using namespace engine;

Action CCImageChange(std::string file, float delay) {
  // The change runs as an action of its own, which outlasts this step.
  const Action change = sequence(engine::delay(delay), animate({std::move(file)}, 0.1f));
  return tween(delay, [change](Node& sprite) {
    sprite.run(change);
    return [](float /*progress*/) {};
  });
}

}  // namespace game
