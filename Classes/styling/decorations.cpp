/*
 * Builds a hidden side panel with one icon per set and, for each set, a hidden layer of ornaments
 * to lie over the hair. openPanel reveals panel and icons, iconAt turns a touch into a set's
 * index, and wear shows that set's layer. The visibility of the layers is the sole record of what
 * is worn, and isWorn reads it back.
 */
#include "Classes/styling/decorations.h"

#include <memory>

#include "Classes/styling/props.h"
#include "engine/log.h"

namespace game::styling {

using namespace engine;

namespace {

constexpr int kPanelZ = 5;
constexpr int kIconZ = 6;
constexpr int kSetZ = 10;

struct IconLayout {
  Point position;
  float scale;
};

constexpr IconLayout kIcons[] = {
    {{922, 624}, 1}, {{922, 480}, 0.7f}, {{922, 324}, 0.7f}, {{922, 180}, 1}};

}  // namespace

Decorations::Decorations(Node& scene, const Sets& sets)
    : DecorationPanel(addHidden(scene, "Panel_SIDE.png", {920, 390}, kPanelZ)) {
  for (std::size_t k = 0; k < kSetCount; ++k) {
    const std::string picture = format("Hair_DecorateUse%zu.png", k + 1);
    DecorationIcon[k] = &addHidden(scene, picture, kIcons[k].position, kIconZ, kIcons[k].scale);

    // All ornaments of a set hang from one node, so a single visibility flag puts the whole set on
    // or off.
    DecorationLayer[k] = &scene.addChild(std::make_unique<Node>(), kSetZ);
    DecorationLayer[k]->setVisible(false);
    for (const Piece& piece : sets[k].pieces) {
      Sprite& ornament = createSprite(*DecorationLayer[k], picture, piece.position);
      ornament.setScale(sets[k].scale);
      ornament.setRotation(piece.rotation);
    }
  }
}

void Decorations::openPanel() {
  const Action appear = showAfter(0.6f);
  for (Sprite* icon : DecorationIcon) icon->run(appear);
  DecorationPanel.run(appear);
}

std::optional<std::size_t> Decorations::iconAt(Point finger) const {
  for (std::size_t k = 0; k < kSetCount; ++k) {
    // The icons stand in place from the start, so without the visibility test a touch there would
    // pick a set before the panel opens.
    if (DecorationIcon[k]->isVisible() && DecorationIcon[k]->box().contains(finger)) return k;
  }
  return std::nullopt;
}

void Decorations::wear(std::size_t set) {
  for (std::size_t k = 0; k < kSetCount; ++k) DecorationLayer[k]->setVisible(k == set);
}

}  // namespace game::styling
