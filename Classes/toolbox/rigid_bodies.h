// Box2D bodies for nodes. Everything here is given in design units; the world works in metres.
#pragma once

#include <box2d/box2d.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/property_list.h"

namespace game {

inline constexpr float kPixelsPerMetre = 32;

// A moving box of the node's size and place. Its user data points to the node.
b2Body& AddBox(b2World& world, engine::Node& node);
b2Body& AddWall(b2World& world, engine::Point from, engine::Point to);

// Outlines by name. A shape file is a property list of names, each with "density", "friction",
// "restitution" and "polygons": arrays of x, y, x, y... for convex pieces of 3 to 8 corners.
class ShapeLibrary {
 public:
  void AddGB2ShapeFile(std::string_view file);
  // A moving body at the node's place, or null if no file holds that shape.
  b2Body* AddBodyUsingShapes(b2World& world, engine::Node& node, const std::string& shape) const;

 private:
  std::vector<engine::PropertyList> files_;
};

}  // namespace game
