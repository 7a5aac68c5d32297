// The buttons in the top corners of an activity: home, and on to the next activity.
#pragma once

#include "Classes/frame/game_scene.h"

namespace game {

inline constexpr Point kHomeCorner{56, 714};

Sprite& addHomeButton(Node& parent, Point position, float scaleX, int zOrder = 0);
Sprite& addNextButton(Node& parent, Point position, float scaleX, int zOrder = 0);

// The endless throb of a button that has been pressed, or that is the way onward.
Action throb(float shrinkSeconds = 0.2f, float growSeconds = 0.3f);

}  // namespace game
