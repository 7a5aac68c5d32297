// The hair that the bow and the curls start from: a tangle, over which the comb lays five smooth
// strands that can then be moved about one by one.
#pragma once

#include <array>

#include "engine/sprite.h"

namespace game::styling {

class LooseHair {
 public:
  static constexpr int kStrandCount = 5;

  explicit LooseHair(engine::Node& character);

  // From 1. A strand turns and shrinks about its root.
  engine::Sprite& strand(int number) { return *HairStrand.at(number - 1); }

  // Shows what comb stroke `count`, from 1 to 4, has smoothed.
  void layStrands(int count);
  // Does away with the tangle and slides each strand sideways by its distance.
  void brushOut(const std::array<float, kStrandCount>& distances);

 private:
  engine::Sprite* HairFrame = nullptr;
  std::array<engine::Sprite*, kStrandCount> HairStrand{};
};

}  // namespace game::styling
