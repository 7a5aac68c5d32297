// Ready-made pulses and moves, and a hit test across layers.
#pragma once

#include "engine/node.h"

namespace game {

// Endless pulses. A node that pulses already is left alone.
void ScaleInOutEffect(engine::Node& node);
void ScaleInOutEffect(engine::Node& node, float delay);  // About the scale that the node has now.
void TapEffect(engine::Node& node);

void MoveToPositionEffect(engine::Node& node, engine::Point position, float delay);
// Takes a tool home, where it hides and its icon on the panel shows again.
void ToolBackToPositionEffect(engine::Node& tool, engine::Node& icon, engine::Point position,
                              float seconds);

// Whether `point`, in the space of `node`, lies on `other`, whatever parents the two have.
bool isObjectIntersect(engine::Point point, const engine::Node& node, const engine::Node& other);

}  // namespace game
