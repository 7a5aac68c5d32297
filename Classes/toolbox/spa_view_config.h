// Positions for the spa from "SpaConfig.plist", for a layout that is kept outside the code.
#pragma once

#include "Classes/frame/position_dictionary.h"

namespace game {

class SpaViewConfig {
 public:
  static void Initialize() { positions_.load("SpaConfig.plist"); }

  static engine::Point PositionOfObject(std::string_view name) {
    return positions_.positionOf(name);
  }
  static engine::Point PositionOfPimple(int index) {
    return positions_.positionOf("Pimple", index);
  }
  static engine::Point PositionOfEyebrow(int index) {
    return positions_.positionOf("EyebrowHair", index);
  }
  static int totalPimple() { return positions_.sizeOf("Pimple"); }
  static int totalEyebrowhair() { return positions_.sizeOf("EyebrowHair"); }

 private:
  static inline PositionDictionary positions_;
};

}  // namespace game
