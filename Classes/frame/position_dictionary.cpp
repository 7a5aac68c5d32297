/*
 * Reads positions by name from a property list, passing each name through entry so that a missing
 * one is logged and still gives something to read.
 */
#include "Classes/frame/position_dictionary.h"

#include "engine/log.h"

namespace game {

using namespace engine;

void PositionDictionary::load(std::string_view file) {
  file_ = file;
  root_ = PropertyList::load(file);
}

const PropertyList& PositionDictionary::entry(std::string_view name) const {
  const PropertyList& found = root_[name];
  // A string_view need not end in a null character, so it is copied before it is printed with %s.
  if (!found.exists()) logWarning("%s has no %s", file_.c_str(), std::string(name).c_str());
  return found;
}

Point PositionDictionary::positionOf(std::string_view object) const {
  const PropertyList& found = entry(object);
  return {found["PosX"].number(), found["PosY"].number()};
}

Point PositionDictionary::positionOf(std::string_view group, int index) const {
  const PropertyList& found = entry(group);
  // Index 3 reads the key "3" under both PosX and PosY.
  const std::string key = std::to_string(index);
  return {found["PosX"][key].number(), found["PosY"][key].number()};
}

// Only PosX is counted, so PosY must have the same keys.
int PositionDictionary::sizeOf(std::string_view group) const {
  return static_cast<int>(entry(group)["PosX"].size());
}

}  // namespace game
