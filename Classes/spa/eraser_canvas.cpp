#include "Classes/spa/eraser_canvas.h"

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
  const Point step = (point - lastStampPoint_) * (1 / length);
  target_.paint([&](DrawList& list) {
    for (int i = 0; i < static_cast<int>(length); ++i) {
      stamp_.setPosition(lastStampPoint_ + step * static_cast<float>(i) + offset);
      stamp_.drawTree(list);
    }
  });
  lastStampPoint_ = point;
}

}  // namespace game::spa
