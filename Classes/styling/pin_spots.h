// The pieces of hair that each want a pin, with the arrows that point at those still without one.
#pragma once

#include <vector>

#include "engine/sprite.h"

namespace game::styling {

class PinSpots {
 public:
  // A piece swells to `popScale` when it takes its pin.
  PinSpots(engine::Node& scene, float popScale);

  void add(engine::Sprite& piece, engine::Point hintPosition, float hintRotation = 0);

  // Pins the first free piece that the pin's tip touches.
  void pinAt(engine::Point tip);
  bool allPinned() const;
  void setHintsVisible(bool visible);

 private:
  struct Spot {
    engine::Sprite* piece;
    engine::Sprite* PinHint;
    bool PinPlaced = false;
  };

  engine::Node& scene_;
  engine::Sprite& ToolProbe;
  float popScale_;
  std::vector<Spot> spots_;
};

}  // namespace game::styling
