// Masks are painted by erasing. The finished mask lies on the face from the start, under this
// snapshot of the bare face, and shows through wherever the brush has rubbed the snapshot out.
#pragma once

#include "Classes/frame/game_scene.h"
#include "engine/render_target.h"

namespace game::spa {

class EraserCanvas {
 public:
  EraserCanvas(Node& scene, Node& background, Node& face);

  // Takes the snapshot if one is wanted, and says whether it did.
  bool reset();
  void clear();
  // Keeps the holes for now, but has the next `reset` start afresh.
  void wantSnapshot() { wantsSnapshot_ = true; }

  void beginStroke(Point point) { lastStampPoint_ = point; }
  // Erases along the line from the last point. The stamp is `offset` away from that line.
  void strokeTo(Point point, Point offset);

 private:
  RenderTarget& target_;
  Node& background_;
  Node& face_;
  Sprite stamp_{"White_Dot.png"};  // Only ever drawn into the canvas, so not part of the scene.
  Point lastStampPoint_;
  bool wantsSnapshot_ = true;
};

}  // namespace game::spa
