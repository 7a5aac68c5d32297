/*
 * Starts ready-made actions on nodes and returns at once; the motion itself plays out over later
 * frames. Both pulses go through startPulse, whose tag keeps a second pulse from stacking on the
 * first.
 */
#include "Classes/toolbox/moves.h"

#include "Classes/frame/helpers.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTapActionTag = 555;

void startPulse(Node& node, const Action& pulsing) {
  if (!node.runsActionTagged(kPulseActionTag)) node.run(pulsing.tagged(kPulseActionTag));
}

}  // namespace

void ScaleInOutEffect(Node& node) { startPulse(node, forever(pulse(0.5f, 1.1f))); }

void ScaleInOutEffect(Node& node, float delay) {
  // Read before the delay begins. A node at 0.8 swings between 0.8 and 0.9.
  const float x = node.scaleX();
  const float y = node.scaleY();
  startPulse(node,
             sequence(engine::delay(delay),
                      forever(sequence(scaleTo(0.5f, x + 0.1f, y + 0.1f), scaleTo(0.5f, x, y)))));
}

// Ends at scale 1, whatever scale the node had before.
void TapEffect(Node& node) {
  node.run(sequence(easeBackOut(scaleTo(0.2f, 1.1f)), easeBackOut(scaleTo(0.2f, 1)))
               .tagged(kTapActionTag));
}

void MoveToPositionEffect(Node& node, Point position, float delay) {
  node.run(sequence(engine::delay(delay), easeBackOut(moveTo(0.5f, position))));
}

void ToolBackToPositionEffect(Node& tool, Node& icon, Point position, float seconds) {
  tool.run(sequence(easeSineOut(moveTo(seconds, position)), hide()));
  // Waits exactly as long as the tool travels, so the icon appears as the tool vanishes.
  icon.run(sequence(delay(seconds), show()));
}

bool isObjectIntersect(Point point, const Node& node, const Node& other) {
  // The box of `other` in its own space; box and point are both taken to world space to be
  // compared.
  const Rect own{0, 0, other.size().width, other.size().height};
  return other.toWorld().apply(own).contains(node.localToWorld(point));
}

}  // namespace game
