/*
 * Keeps the hair pieces that need a pin, each with a pulsing arrow, and marks a piece as pinned
 * when a small invisible probe at the pin's tip overlaps it.
 */
#include "Classes/styling/pin_spots.h"

#include <algorithm>

#include "Classes/frame/game_scene.h"
#include "Classes/styling/props.h"

namespace game::styling {

PinSpots::PinSpots(Node& scene, float popScale)
    : scene_(scene),
      ToolProbe(addHidden(scene, "CloseNormal.png", kParked, 0, 0.3f)),
      popScale_(popScale) {}

void PinSpots::add(Sprite& piece, Point hintPosition, float hintRotation) {
  constexpr float kHintScale = 0.8f;
  Sprite& hint = addHidden(scene_, kHintArrow, hintPosition, 0, kHintScale);
  hint.setRotation(hintRotation);
  hint.run(forever(pulse(0.5f, 0.7f, kHintScale)));
  spots_.push_back({&piece, &hint});
}

void PinSpots::pinAt(Point tip) {
  ToolProbe.setPosition(tip);
  for (auto& [piece, hint, placed] : spots_) {
    // A pinned piece is passed over, so it cannot block a free one that it overlaps.
    if (placed || !piece->box().overlaps(ToolProbe.box())) continue;
    placed = true;
    piece->run(pulse(0.2f, popScale_, piece->scaleX()));
    // Moved away rather than hidden, because setHintsVisible shows the arrows of pinned pieces
    // too.
    hint->setPosition(kParked);
    return;
  }
}

// True as well when no piece has been added.
bool PinSpots::allPinned() const { return std::ranges::all_of(spots_, &Spot::PinPlaced); }

void PinSpots::setHintsVisible(bool visible) {
  for (Spot& spot : spots_) spot.PinHint->setVisible(visible);
}

}  // namespace game::styling
