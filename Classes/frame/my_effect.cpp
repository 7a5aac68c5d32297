/*
 * Builds each effect as a single sequence of scale steps for the node to run.
 */
#include "Classes/frame/my_effect.h"

namespace game {

using namespace engine;

namespace {

// Five equal steps, so a step of 0.1 takes 0.5 s in all.
Action shake(float step) {
  return sequence(scaleTo(step, 1.2f), scaleTo(step, 1, 1.2f), scaleTo(step, 1.2f, 1),
                  scaleTo(step, 1, 1.2f), scaleTo(step, 1));
}

}  // namespace

void MyEffect::ShakingJelly(Node& node, float step, float delay) {
  // The parameter hides the function of the same name, hence the engine:: prefix.
  node.run(sequence(engine::delay(delay), shake(step)));
}

void MyEffect::BouncingJelly(Node& node, float step, float delay) {
  // The hop has no net movement, so the node lands where it stood.
  node.run(sequence(engine::delay(delay), scaleTo(step, 1.2f, 0.9f), scaleTo(step, 0.85f, 1),
                    jumpBy(2 * step, {}, 25, 1), scaleTo(step, 1)));
}

void MyEffect::SmartJelly(Node& node, float riseSeconds, float squashSeconds) {
  // The squash runs first, although its time is the last argument.
  node.run(sequence(scaleTo(squashSeconds, 1, 0.4f), easeBackOut(scaleTo(riseSeconds, 1))));
}

void MyEffect::SimpleJelly(Node& node, float step) { node.run(shake(step)); }

}  // namespace game
