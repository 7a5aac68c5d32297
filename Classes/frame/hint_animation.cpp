/*
 * Drives one hand and two rings that are made once, kept hidden, and reused for every hint.
 * Showing a hint goes through `standAt`, which drops the sprite's previous actions, so a new hint
 * replaces the old one; hiding goes through `park`. The wobble and pulse effects need none of
 * these sprites and run on whatever node the caller passes.
 */
#include "Classes/frame/hint_animation.h"

#include "Classes/frame/game_scene.h"
#include "Classes/frame/helpers.h"

namespace game {
namespace {

constexpr int kRingZOrder = 100000;
constexpr Point kHandOffset{50, -50};  // A travelling hand has its fingertip on the way.

Sprite& addHiddenHint(Node& layer, std::string_view file, Point place) {
  Sprite& hint = createSprite(layer, file, place);
  hint.setOpacity(0);
  return hint;
}

void park(Sprite& hint) {
  // Stopped first, or a running glide or fade would go on changing the position and opacity set
  // below.
  hint.stopAllActions();
  hint.setPosition({10000, 100000});
  hint.setOpacity(0);
}

void standAt(Sprite& hint, Point point) {
  hint.stopAllActions();
  hint.setRotation(0);
  // A finished glide ends in `hide()`, which fading in alone would not undo.
  hint.setVisible(true);
  hint.setPosition(point);
}

// The ring waits at the point, unseen, until the delay is over.
void revealRing(Sprite& ring, Point point, float seconds, const Action& then) {
  standAt(ring, point);
  // Scale 0 hides the ring even if an earlier hint left it opaque, so `then` has to give it a
  // size.
  ring.setScale(0);
  ring.setZOrder(kRingZOrder);
  ring.run(sequence(delay(seconds), fadeIn(0.01f), then));
}

}  // namespace

// The sprites can be added to `*this` this early because the `Layer` base is already built.
HintAnimation::HintAnimation()
    : hand_(addHiddenHint(*this, "Common_Indication_Hand.png", {1000000, 1000000})),
      ring_(addHiddenHint(*this, "Indication2.png", {1000000, 1000000})),
      secondRing_(addHiddenHint(*this, "Indication2.png", kParked)) {
  ring_.setScaleX(kWideScreenScaleX);
}

std::unique_ptr<Scene> HintAnimation::createScene() { return sceneWith<HintAnimation>(); }

void HintAnimation::BlinkHint(Point point, float delay) {
  // Comes first because it stops all actions, which would cancel the delayed scaling. The blink
  // runs from the start at scale 0, so with a delay of 1 s the hand appears just as its first
  // fade-out begins.
  BlinkHint(point);
  hand_.setScale(0);
  hand_.run(sequence(engine::delay(delay), scaleTo(0, 1)));
}

void HintAnimation::BlinkHint(Point point) {
  standAt(hand_, point);
  // One blink lasts 1.5 s: 0.5 in, 0.5 held, 0.3 out, 0.2 away.
  hand_.run(forever(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f))));
}

void HintAnimation::HideHint() { park(hand_); }

void HintAnimation::OneWayHintAnimation(Point from, Point to, float seconds, int times) {
  glideHand(from, moveTo(seconds, to + kHandOffset), times);
}

void HintAnimation::TwoWayHintAnimation(Point from, Point to, float seconds, int times) {
  glideHand(from, sequence(moveTo(seconds, to + kHandOffset), moveTo(seconds, from + kHandOffset)),
            times);
}

void HintAnimation::glideHand(Point from, const Action& way, int times) {
  standAt(hand_, from + kHandOffset);
  // A delayed blink that was cut short may have left the hand at scale 0.
  hand_.setScale(1);
  // Each round starts again from the offset point: for {100, 300} that is {150, 250}. Hiding the
  // hand at the end conceals its jump back.
  hand_.run(repeat(sequence(place(from + kHandOffset), show(), together(fadeIn(0.2f), way), hide()),
                   times));
}

void HintAnimation::RoundHint(Point point, float delay) {
  revealRing(ring_, point, delay, scaleTo(0, 0.5f));
}

void HintAnimation::RoundHint_small(Point point, float delay) {
  revealRing(ring_, point, delay, forever(pulse(0.5f, 0.1f, 0.4f)));
}

void HintAnimation::HideRoundHint() { park(ring_); }

void HintAnimation::RoundBlinkHint(Point point, float delay) {
  const auto blinking = [](const Action& first, const Action& second) {
    // The ring is still at scale 0 here, so it is sized before it starts to blink.
    return sequence(scaleTo(0, 0.7f), forever(sequence(first, second)));
  };
  revealRing(ring_, point, delay, blinking(fadeOut(0.5f), fadeIn(0.5f)));
  // The second ring runs in opposite phase at the same point, one fading in as the other fades
  // out. `revealRing` has just made it opaque, hence the instant fade-out first.
  revealRing(secondRing_, point, delay,
             sequence(fadeOut(0), blinking(fadeIn(0.5f), fadeOut(0.5f))));
}

// Needed after `RoundBlinkHint`, as `HideRoundHint` parks only the first ring.
void HintAnimation::HideRoundBlinkHint() {
  park(ring_);
  park(secondRing_);
}

void HintAnimation::setRotateEffect(Node& node) {
  node.setRotation(0);
  node.run(forever(sequence(rotateTo(0.4f, 5), rotateTo(0.4f, -5))));
}

void HintAnimation::stopRotateEffect(Node& node) {
  node.stopAllActions();
  node.setRotation(0);
}

void HintAnimation::setScalingEffect(Node& node) {
  // Stopping first keeps a repeated call from stacking one endless pulse on another.
  StopScalingEffect(node);
  scale_start(node);
}

void HintAnimation::setScalingEffect(Node& node, float delay) {
  // The wait runs on the node, so that it cannot outlive it.
  node.setScale(1);
  // `scale_start` is static, so the waiting callback does not depend on this layer still existing.
  node.run(sequence(engine::delay(delay), callWithNode(scale_start)));
}

void HintAnimation::scale_start(Node& node) { node.run(forever(pulse(0.3f, 1.1f))); }

void HintAnimation::StopScalingEffect(Node& node) {
  node.stopAllActions();
  node.setScale(1);
}

void HintAnimation::ToolPut(Node& node) {
  node.stopAllActions();
  // A squash and a stretch that end at scale 1 after 0.3 s.
  node.run(sequence(scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 0.9f, 1.1f), scaleTo(0.1f, 1)));
}

}  // namespace game
