// The side panel with its four ornaments, and the set of each that the finished hair can wear.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/sprite.h"

namespace game::styling {

class Decorations {
 public:
  static constexpr std::size_t kSetCount = 4;

  struct Piece {
    engine::Point position;
    float rotation = 0;
  };
  struct Set {
    float scale;
    std::vector<Piece> pieces;
  };
  using Sets = std::array<Set, kSetCount>;

  Decorations(engine::Node& scene, const Sets& sets);

  void openPanel();
  // The set whose icon is under the finger, once the panel has opened.
  std::optional<std::size_t> iconAt(engine::Point finger) const;
  bool isWorn(std::size_t set) const { return DecorationLayer[set]->isVisible(); }
  // Takes off whichever set was worn before.
  void wear(std::size_t set);

 private:
  engine::Sprite& DecorationPanel;
  std::array<engine::Sprite*, kSetCount> DecorationIcon{};
  std::array<engine::Node*, kSetCount> DecorationLayer{};
};

}  // namespace game::styling
