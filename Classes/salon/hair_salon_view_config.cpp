#include "Classes/salon/hair_salon_view_config.h"

#include <string>

#include "Classes/frame/scenes.h"
#include "engine/log.h"

namespace game {
namespace {

using engine::Point;
using engine::PropertyList;

constexpr const char* kFile = "HairSalonConfig.plist";
constexpr std::string_view kFrontGroup = "FrontHair";
constexpr std::string_view kBackGroup = "BackHair";

const PropertyList& entry(std::string_view name) {
  const PropertyList& found = HairSalonViewConfig::SalonDictionary[name];
  if (!found.exists()) engine::logWarning("%s has no %s", kFile, std::string(name).c_str());
  return found;
}

Point strandRoot(std::string_view groupName, int index) {
  const PropertyList& group = entry(groupName);
  const std::string key = std::to_string(index);
  return {group["PosX"][key].number(), group["PosY"][key].number()};
}

int strandCount(std::string_view groupName) {
  return static_cast<int>(entry(groupName)["PosX"].size());
}

}  // namespace

PropertyList HairSalonViewConfig::SalonDictionary;

void HairSalonViewConfig::Initialize() { SalonDictionary = PropertyList::load(kFile); }

Point HairSalonViewConfig::PositionOfObject(std::string_view name) {
  const PropertyList& part = entry(name);
  return {part["PosX"].number(), part["PosY"].number()};
}

Point HairSalonViewConfig::PositionOfFrontHair(int index) { return strandRoot(kFrontGroup, index); }
Point HairSalonViewConfig::PositionOfBackHair(int index) { return strandRoot(kBackGroup, index); }
int HairSalonViewConfig::totalFrontHair() { return strandCount(kFrontGroup); }
int HairSalonViewConfig::totalBackHair() { return strandCount(kBackGroup); }

void prepareHairSalon() { HairSalonViewConfig::Initialize(); }

}  // namespace game
