// A step for a sprite's sequences that swaps its picture.
#pragma once

#include <string>

#include "engine/action.h"

namespace game {

// Lasts `delay` seconds and then shows `file`, which the sprite holds, busy, for another 0.1 s.
engine::Action CCImageChange(std::string file, float delay = 0);

}  // namespace game
