/*
 * Advances through a list of strokes, counting the points reached in the current one.
 */
#include "Classes/styling/stroke_recognizer.h"

#include <algorithm>

#include "engine/log.h"

namespace game::styling {

bool StrokeRecognizer::mark(const engine::Rect& probeBox) {
  if (drawn_ == strokes_.size()) return false;
  const Stroke& stroke = strokes_[drawn_];
  bool any = false;
  // The bound grows with marked_, so one box over points 0 and 1 marks both, while point 2 alone
  // counts for nothing until 1 is marked.
  for (std::size_t k = 0; k < stroke.size() && k <= marked_; ++k) {
    if (!probeBox.contains(stroke[k])) continue;
    engine::logInfo("HairMarked %zu", k);
    marked_ = std::max(marked_, k + 1);
    any = true;
  }
  return any;
}

bool StrokeRecognizer::finishStroke() {
  if (drawn_ == strokes_.size() || marked_ < strokes_[drawn_].size()) return false;
  marked_ = 0;
  ++drawn_;
  return true;
}

}  // namespace game::styling
