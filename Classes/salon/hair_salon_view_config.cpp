/*
 * Loads the salon's plist into one shared dictionary and answers every lookup from it. Initialize,
 * which prepareHairSalon calls, has to run before the first lookup.
 */
#include "Classes/salon/hair_salon_view_config.h"

#include "Classes/frame/scenes.h"

namespace game {

using engine::Point;

namespace {

// These must match the group names in the plist exactly; a group that is not found counts as
// having no strands.
constexpr std::string_view kFrontGroup = "FrontHair";
constexpr std::string_view kBackGroup = "BackHair";

}  // namespace

PositionDictionary HairSalonViewConfig::SalonDictionary;

void HairSalonViewConfig::Initialize() { SalonDictionary.load("HairSalonConfig.plist"); }

Point HairSalonViewConfig::PositionOfObject(std::string_view name) {
  return SalonDictionary.positionOf(name);
}

Point HairSalonViewConfig::PositionOfFrontHair(int index) {
  return SalonDictionary.positionOf(kFrontGroup, index);
}

Point HairSalonViewConfig::PositionOfBackHair(int index) {
  return SalonDictionary.positionOf(kBackGroup, index);
}

int HairSalonViewConfig::totalFrontHair() { return SalonDictionary.sizeOf(kFrontGroup); }
int HairSalonViewConfig::totalBackHair() { return SalonDictionary.sizeOf(kBackGroup); }

void prepareHairSalon() { HairSalonViewConfig::Initialize(); }

}  // namespace game
