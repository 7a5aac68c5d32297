// The game's title, which the main menu and the chooser both show and which says its name.
#pragma once

#include "engine/sprite.h"

namespace game {

engine::Sprite& addTitle(engine::Node& parent, engine::Point position, int zOrder);
// Shrinks away, comes back to `scale`, rocks and rests: 3.5 s in all.
engine::Action titleFlourish(float scale);
void sayTitle();

}  // namespace game
