// What washing leaves in the hair: bubbles of foam and drops of water.
#pragma once

#include "Classes/frame/helpers.h"
#include "Classes/salon/strand.h"

namespace game::salon {

class Suds {
 public:
  explicit Suds(engine::Node& stage);

  void addBubble(engine::Point point);
  // Somewhere along a strand that hangs down. Drops in front keep trickling.
  void addDrop(const Strand& strand);

  // Each removes those that overlap `area`.
  void RemoveChildBubble(const engine::Rect& area);
  void RemoveChildDrop(const engine::Rect& area);
  void clear();

 private:
  engine::Node& DropBatch;
  engine::Node& BubbleBatch;
  // The first bubble comes with the first rub.
  PicturesShownLater pictures_;
};

}  // namespace game::salon
