// Hidden markers all over the face, which tell how much of it a brush or the spray has reached.
#pragma once

#include <vector>

#include "Classes/frame/game_scene.h"

namespace game::spa {

class Coverage {
 public:
  Coverage();

  void rearm();
  // Counts each armed marker that `probe` meets.
  void mark(const Rect& probe);
  int hits() const { return hits_; }
  bool isComplete() const { return hits_ == std::ssize(markers_); }

 private:
  struct CoverageMarker {
    Rect box;
    bool hit = false;
  };

  std::vector<CoverageMarker> markers_;
  int hits_ = 0;
};

}  // namespace game::spa
