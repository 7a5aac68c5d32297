// Follows one drawing tool along its strokes. A stroke is drawn once a box beside the finger has
// passed over its points in order, in however many touches that takes.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace game::styling {

using Stroke = std::vector<engine::Point>;
using StrokePointList = std::vector<Stroke>;

class StrokeRecognizer {
 public:
  explicit StrokeRecognizer(StrokePointList strokes) : strokes_(std::move(strokes)) {}

  // How many strokes have been drawn.
  int count() const { return static_cast<int>(drawn_); }

  // Marks the points of the stroke under way that lie in `probeBox` and follow a marked one.
  // Returns whether there were any, new or marked before.
  bool mark(const engine::Rect& probeBox);
  // Goes on to the next stroke if this one has all its marks, and returns whether it did.
  bool finishStroke();

 private:
  StrokePointList strokes_;
  std::size_t drawn_ = 0;
  std::size_t marked_ = 0;  // Marks have no gaps, so a count tells them all.
};

}  // namespace game::styling
