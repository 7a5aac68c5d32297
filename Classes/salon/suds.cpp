#include "Classes/salon/suds.h"

#include "Classes/frame/helpers.h"
#include "Classes/salon/draw_order.h"
#include "engine/engine.h"

namespace game::salon {

using namespace engine;

namespace {

// Swells and then shrinks to `smallScale`, at a pace of its own.
Action randomPulse(float smallScale) {
  const float swelling = 0.3f + 0.3f * dice().fraction();
  const float shrinking = 0.3f + 0.3f * dice().fraction();
  return sequence(scaleTo(swelling, 0.9f), scaleTo(shrinking, smallScale));
}

Point randomPointBelowRoot(const Strand& strand) {
  return strand.root() - Point{0, dice().fraction() * strand.size().height};
}

Sprite& sprout(Node& batch, const char* picture, Point point) {
  Sprite& sprite = createSprite(batch, picture, point);
  sprite.setScale(0);
  return sprite;
}

constexpr const char* kBubble = "HV_ShampooBubble.png";
constexpr const char* kDrop = "HV_sprywater.png";

// As many as cover all of her front hair, measured. A new one then replaces the oldest, so that
// rubbing on and on costs no more than covering her once.
constexpr std::size_t kMostBubbles = 500;

void wipe(Node& batch, const Rect& area) {
  batch.removeChildren([&area](const Node& child) { return child.box().overlaps(area); });
}

}  // namespace

Suds::Suds(Node& stage)
    : DropBatch(stage.addChild(std::make_unique<Node>(), kDropZ)),
      BubbleBatch(stage.addChild(std::make_unique<Node>(), kBubbleZ)),
      pictures_(loadPictures({kBubble, kDrop})) {}

void Suds::addBubble(Point point) {
  if (BubbleBatch.childCount() >= kMostBubbles) BubbleBatch.children().front()->removeFromParent();
  sprout(BubbleBatch, kBubble, point).run(forever(randomPulse(0.7f)));
}

void Suds::addDrop(const Strand& strand) {
  Sprite& drop = sprout(DropBatch, kDrop, randomPointBelowRoot(strand));
  const Action pulse = randomPulse(dice().fraction());
  if (!strand.isFront()) {
    drop.run(pulse);
    return;
  }
  const Point trickle{0, -(2 + 3 * dice().fraction())};
  const auto seconds = static_cast<float>(pulse.duration());
  drop.run(forever(pulse));
  drop.run(forever(sequence(moveBy(seconds, trickle), place(randomPointBelowRoot(strand)))));
}

void Suds::RemoveChildBubble(const Rect& area) { wipe(BubbleBatch, area); }
void Suds::RemoveChildDrop(const Rect& area) { wipe(DropBatch, area); }

void Suds::clear() {
  BubbleBatch.removeAllChildren();
  DropBatch.removeAllChildren();
}

}  // namespace game::salon
