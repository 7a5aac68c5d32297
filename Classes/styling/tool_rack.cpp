/*
 * Sets out four tool buttons from one table, each with a swaying arrow, and tracks which tool is
 * in hand. pickUp turns a touch into SelectedTool, and hold, putDown and moveOnTo then act on that
 * tool. They need a tool with a dragged picture in hand, because they look up its slot and picture
 * without checking. A button's opacity doubles as its lock.
 */
#include "Classes/styling/tool_rack.h"

#include "Classes/frame/game_scene.h"
#include "Classes/styling/props.h"

namespace game::styling {
namespace {

// A button's state is its opacity.
enum ToolButtonLock { kLocked = 254, kUsable = 255 };

constexpr int kHintZ = 10;
constexpr int kDraggedZ = 20;

struct ToolLayout {
  Tool tool;
  const char* dragged;
  Point button;
  Point hint;
  float bob;
};

// Where two buttons overlap, the earlier row wins, since pickUp stops at the first hit.
constexpr ToolLayout kTools[] = {
    {Tool::kComb, "use_Comb.png", {796, 640}, {670, 653}, 5},
    {Tool::kPin, "use_Pin.png", {857, 465}, {730, 462}, 5},
    {Tool::kRound, "use_round_tool.png", {902, 291}, {772, 293}, 5},
    {Tool::kDecorations, nullptr, {919, 119}, {802, 116}, 6},
};

}  // namespace

ToolRack::ToolRack(Node& scene) {
  for (const ToolLayout& layout : kTools) {
    // Bound by reference, so the assignments below fill the slot itself.
    auto& [button, hint, dragged] = slot(layout.tool);
    const std::string picture = format("HairButton%d.png", static_cast<int>(layout.tool));
    button = &createSprite(scene, picture, layout.button);
    button->setScaleX(kWideScreenScaleX);

    hint = &addHidden(scene, kHintArrow, layout.hint, kHintZ);
    hint->setRotation(-80);
    // The comb's arrow, for example, sways between x 670 and 675, 0.3 seconds each way.
    const Point out = layout.hint + Point{layout.bob, 0};
    hint->run(forever(sequence(moveTo(0.3f, out), moveTo(0.3f, layout.hint))));

    if (layout.dragged) dragged = &addHidden(scene, layout.dragged, kParked, kDraggedZ);
    // Comes after button and hint are filled in, as it follows both pointers.
    setUsable(layout.tool, layout.tool == Tool::kComb);
  }
}

Tool ToolRack::pickUp(Point finger) {
  for (const ToolLayout& layout : kTools) {
    const Sprite& candidate = button(layout.tool);
    if (candidate.opacity() == kUsable && candidate.box().contains(finger)) {
      return SelectedTool = layout.tool;
    }
  }
  return Tool::kNone;
}

void ToolRack::hold(Point position) {
  sprite(SelectedTool).setVisible(true);
  sprite(SelectedTool).setPosition(position);
}

void ToolRack::putDown() {
  sprite(SelectedTool).setVisible(false);
  SelectedTool = Tool::kNone;
}

void ToolRack::moveOnTo(Tool next) {
  // Must come before putDown, which resets SelectedTool to kNone, a value that has no slot.
  setUsable(SelectedTool, false);
  putDown();
  setUsable(next, true);
}

void ToolRack::park() {
  for (Slot& each : slots_) {
    each.ToolHint->setVisible(false);
    each.ToolButton->setPosition(kParked);
  }
}

void ToolRack::setUsable(Tool tool, bool usable) {
  button(tool).setOpacity(usable ? kUsable : kLocked);
  hint(tool).setVisible(usable);
}

}  // namespace game::styling
