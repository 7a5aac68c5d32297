#include "Classes/spa/eraser_canvas.h"

#include <cmath>

namespace game::spa {

EraserCanvas::EraserCanvas(Node& scene, Node& background, Node& face)
    : target_(scene.addChild(std::make_unique<RenderTarget>(), 15)),
      background_(background),
      face_(face) {
  stamp_.setScale(2);
  stamp_.setBlend(kEraserBlend);
}

bool EraserCanvas::reset() {
  if (!wantsSnapshot_) return false;
  wantsSnapshot_ = false;
  target_.clear();
  // Drawn without the scene's own transform: a banner squeezes the canvas along with the rest.
  target_.paint([this](DrawList& list) {
    background_.drawTree(list);
    face_.drawTree(list);
  });
  return true;
}

void EraserCanvas::clear() {
  target_.clear();
  wantSnapshot();
}

void EraserCanvas::strokeTo(Point point, Point offset) {
  const float length = distance(lastStampPoint_, point);
  if (length <= 1) return;  // The start is kept, so that a slow drag adds up.
  const Point first = lastStampPoint_ + offset;
  const Point travel = (point - lastStampPoint_) * ((std::floor(length) - 1) / length);
  // The stamp is due at every whole unit of the way. All those squares together cover no more than
  // the first, the last and the band that their diagonal sweeps, which is far less to fill.
  const Transform band{.xAxis = travel * (1 / stamp_.box().width),
                       .yAxis = {travel.x * travel.y < 0 ? 1.0f : -1.0f, 1},
                       .origin = first + travel * 0.5f};
  target_.paint([&](DrawList& list) {
    stamp_.drawTree(list, {.origin = first});
    stamp_.drawTree(list, band);
    stamp_.drawTree(list, {.origin = first + travel});
  });
  lastStampPoint_ = point;
}

}  // namespace game::spa
