/*
 * Makes the corner buttons as sprites narrowed on x alone, and the looping action that makes one
 * throb.
 */
#include "Classes/frame/corner_buttons.h"

#include "Classes/frame/helpers.h"

namespace game {
namespace {

Sprite& narrowed(Sprite& button, float scaleX) {
  button.setScaleX(scaleX);
  return button;
}

}  // namespace

Sprite& addHomeButton(Node& parent, Point position, float scaleX, int zOrder) {
  return narrowed(createSprite(parent, "Setting_2_11.png", position, zOrder), scaleX);
}

Sprite& addNextButton(Node& parent, Point position, float scaleX, int zOrder) {
  return narrowed(createSprite(parent, "Setting_next.png", position, zOrder), scaleX);
}

Action throb(float shrinkSeconds, float growSeconds) {
  // One round lasts 0.5 s by default and ends at 0.85 by 1, whatever `scaleX` the button was made
  // with.
  return forever(
      sequence(scaleTo(shrinkSeconds, 0.75f, 0.9f), scaleTo(growSeconds, kWideScreenScaleX, 1)));
}

}  // namespace game
