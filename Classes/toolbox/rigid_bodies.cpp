/*
 * Gives nodes Box2D bodies, converting design units to metres on the way in. Boxes take their
 * outline from the node's scaled size, while named shapes come from the property lists loaded into
 * files_. A shape file therefore has to be added before its shapes are asked for. Nothing here
 * moves the nodes afterwards; a body's user data is the way back to its node.
 */
#include "Classes/toolbox/rigid_bodies.h"

#include "engine/log.h"

namespace game {

using namespace engine;

namespace {

// With 32 units to the metre, (64, 32) becomes (2, 1).
b2Vec2 toMetres(Point point) { return {point.x / kPixelsPerMetre, point.y / kPixelsPerMetre}; }

b2Body& addMovingBody(b2World& world, Node& node) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = toMetres(node.position());
  // The node's rotation is in degrees and turns the opposite way to Box2D's angle, so 90 becomes
  // minus half pi.
  definition.angle = -toRadians(node.rotation());
  // A bare address, so the node has to outlive any use of it through the body.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);
  return *world.CreateBody(&definition);
}

// Box2D aborts on a polygon that has no area or too many corners.
bool isUsable(const std::vector<b2Vec2>& corners) {
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
  // Sums the cross products round the outline, which gives twice the area. The sign depends on the
  // winding, hence the abs at the end. A square of 32 by 32 units is 1 square metre and gives 2 or
  // -2.
  float doubleArea = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Wraps round, so the last corner is checked against the first.
    const b2Vec2 next = corners[(i + 1) % corners.size()];
    if (b2Distance(corners[i], next) < b2_linearSlop) return false;
    doubleArea += b2Cross(corners[i], next);
  }
  return std::abs(doubleArea) > b2_linearSlop;
}

void addFixtures(b2Body& body, const PropertyList& shape, const std::string& name) {
  // One polygon serves all the pieces, because CreateFixture copies the shape it is given.
  b2PolygonShape polygon;
  b2FixtureDef fixture;
  fixture.shape = &polygon;
  fixture.density = std::abs(shape["density"].number(1));
  // Without an entry, Box2D's own default friction stays.
  fixture.friction = std::abs(shape["friction"].number(fixture.friction));
  fixture.restitution = shape["restitution"].number();

  const PropertyList& polygons = shape["polygons"];
  for (std::size_t piece = 0; piece < polygons.size(); ++piece) {
    const PropertyList& numbers = polygons.at(piece);
    std::vector<b2Vec2> corners;
    // An odd number left over at the end is ignored.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      corners.push_back(toMetres({numbers.at(i).number(), numbers.at(i + 1).number()}));
    }
    if (!isUsable(corners)) {
      logWarning("Piece %zu of the shape %s is no polygon", piece, name.c_str());
      // Only this piece is dropped. If all are, the body exists without any fixture.
      continue;
    }
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    body.CreateFixture(&fixture);
  }
}

}  // namespace

b2Body& AddBox(b2World& world, Node& node) {
  // SetAsBox wants half sizes, and a mirrored node has a negative scale, hence the abs. A width of
  // 64 at scale -0.5 gives 16 units, or 0.5 metres.
  const b2Vec2 half = toMetres({std::abs(node.size().width * node.scaleX()) / 2,
                                std::abs(node.size().height * node.scaleY()) / 2});
  b2PolygonShape box;
  // Keeps a node without width or height from making a box with no area.
  box.SetAsBox(b2Max(half.x, b2_linearSlop), b2Max(half.y, b2_linearSlop));
  b2Body& body = addMovingBody(world, node);
  body.CreateFixture(&box, 1);
  return body;
}

b2Body& AddWall(b2World& world, Point from, Point to) {
  // A default definition is a static body at the origin, so the edge can use world coordinates
  // directly.
  const b2BodyDef fixed;
  b2EdgeShape edge;
  edge.SetTwoSided(toMetres(from), toMetres(to));
  b2Body& body = *world.CreateBody(&fixed);
  body.CreateFixture(&edge, 0);
  return body;
}

void ShapeLibrary::AddGB2ShapeFile(std::string_view file) {
  files_.insert(files_.begin(), PropertyList::load(file));  // A later file wins.
}

b2Body* ShapeLibrary::AddBodyUsingShapes(b2World& world, Node& node,
                                         const std::string& shape) const {
  for (const PropertyList& file : files_) {
    // Files are searched from the newest to the oldest, and the body is made only once the shape
    // is found, so a miss leaves the world unchanged.
    if (!file[shape].exists()) continue;
    b2Body& body = addMovingBody(world, node);
    addFixtures(body, file[shape], shape);
    return &body;
  }
  logWarning("No shape is named %s", shape.c_str());
  return nullptr;
}

}  // namespace game
