/*
 * Makes the title's sprite, its flourish and its spoken name, with the picture fixed to English.
 */
#include "Classes/frame/title.h"

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "engine/engine.h"

namespace game {

using namespace engine;

Sprite& addTitle(Node& parent, Point position, int zOrder) {
  return createSprite(parent, format("MS_Title%d.png", kEnglish), position, zOrder);
}

Action titleFlourish(float scale) {
  // The pulse takes 0.5 s each way, so the sum is 1 + 1.5 + 1 seconds.
  return sequence(pulse(0.5f, 0, scale), rotateTo(0.5f, -5), rotateTo(0.5f, 5), rotateTo(0.5f, 0),
                  delay(1));
}

void sayTitle() { audio().playEffect("GLIMMERWICK.mp3"); }

}  // namespace game
