// Where the girl's face parts and the roots of her hair lie in the salon. The positions are baked
// together with her pictures; whatever the dictionary lacks reads as (0, 0) or as no strands.
#pragma once

#include <string_view>

#include "Classes/frame/position_dictionary.h"

namespace game {

class HairSalonViewConfig {
 public:
  static void Initialize();

  static engine::Point PositionOfObject(std::string_view name);
  static engine::Point PositionOfFrontHair(int index);
  static engine::Point PositionOfBackHair(int index);
  static int totalFrontHair();
  static int totalBackHair();

  static PositionDictionary SalonDictionary;
};

}  // namespace game
