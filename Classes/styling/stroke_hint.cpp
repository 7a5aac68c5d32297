/*
 * Pairs an arrow with a looping progress bar and shows or hides the two together, at once or after
 * a delay.
 */
#include "Classes/styling/stroke_hint.h"

#include <initializer_list>
#include <memory>

namespace game::styling {

using namespace engine;

namespace {

constexpr int kBarZ = 7;
constexpr const char* kShowTimer = "show";

}  // namespace

StrokeHint::StrokeHint(Node& scene, const Look& look, const Place& place)
    : arrow_(scene.add<Sprite>(look.arrow)),
      bar_(scene.addChild(std::make_unique<ProgressBar>(look.bar, look.fill), kBarZ)) {
  for (Node* part : std::initializer_list<Node*>{&arrow_, &bar_}) {
    part->setPosition(place.position);
    part->setRotation(place.rotation);
    part->setScale(look.scale);
  }
  bar_.run(forever(progressFromTo(place.sweepSeconds, 0, 100)));
  setVisible(false);
}

void StrokeHint::show() { setVisible(true); }

void StrokeHint::showAfter(float seconds) {
  // The timer holds a copy of the hint, whose references lead to the same nodes, so it still works
  // if a vector moves the original.
  arrow_.after(kShowTimer, seconds, [hint = *this]() mutable { hint.show(); });
}

void StrokeHint::hide() {
  // Otherwise a waiting timer would bring back the hint of a stroke already drawn.
  arrow_.cancelTimer(kShowTimer);
  setVisible(false);
}

void StrokeHint::setVisible(bool visible) {
  arrow_.setVisible(visible);
  bar_.setVisible(visible);
}

}  // namespace game::styling
