// The four tool buttons, the arrow beside each, and the tool that the child has picked from them.
// One button is usable at a time; the others look the same but do nothing.
#pragma once

#include <array>

#include "engine/sprite.h"

namespace game::styling {

enum class Tool { kNone, kComb, kPin, kRound, kDecorations };

class ToolRack {
 public:
  // The comb is usable first.
  explicit ToolRack(engine::Node& scene);

  Tool inHand() const { return SelectedTool; }
  bool isDragging() const { return inHand() != Tool::kNone && inHand() != Tool::kDecorations; }
  engine::Sprite& button(Tool tool) { return *slot(tool).ToolButton; }
  engine::Sprite& hint(Tool tool) { return *slot(tool).ToolHint; }
  // What is dragged. The decoration button has nothing to drag.
  engine::Sprite& sprite(Tool tool) { return *slot(tool).dragged; }

  // Picks up the usable tool whose button is under the finger, and returns it.
  Tool pickUp(engine::Point finger);
  // Shows the tool in hand at that place.
  void hold(engine::Point position);
  // Empties the hand.
  void putDown();
  // Empties the hand, locks that tool's button and points to the next tool's instead.
  void moveOnTo(Tool next);
  // Clears the buttons off the screen for good.
  void park();

 private:
  struct Slot {
    engine::Sprite* ToolButton = nullptr;
    engine::Sprite* ToolHint = nullptr;
    engine::Sprite* dragged = nullptr;
  };

  Slot& slot(Tool tool) { return slots_.at(static_cast<std::size_t>(tool) - 1); }
  void setUsable(Tool tool, bool usable);

  std::array<Slot, 4> slots_;
  Tool SelectedTool = Tool::kNone;
};

}  // namespace game::styling
