// Positions read from a property list. A name leads to "PosX" and "PosY": numbers for one object,
// or dictionaries from "0", "1"... to numbers for a group. What is lacking is logged and reads as
// (0, 0) or as an empty group.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/geometry.h"
#include "engine/property_list.h"

namespace game {

class PositionDictionary {
 public:
  PositionDictionary() = default;
  explicit PositionDictionary(engine::PropertyList root) : root_(std::move(root)) {}

  void load(std::string_view file);

  engine::Point positionOf(std::string_view object) const;
  engine::Point positionOf(std::string_view group, int index) const;
  int sizeOf(std::string_view group) const;

 private:
  const engine::PropertyList& entry(std::string_view name) const;

  std::string file_ = "the position dictionary";
  engine::PropertyList root_;
};

}  // namespace game
