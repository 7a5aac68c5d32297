/*
 * Lays 24 fixed boxes over the face and counts how many of them a probe has met since the last
 * `rearm`.
 */
#include "Classes/spa/coverage.h"

namespace game::spa {
namespace {

constexpr Point kMarkerPoints[] = {
    {428, 513}, {464, 539}, {509, 566}, {571, 533}, {614, 501}, {523, 497}, {521, 442}, {518, 384},
    {477, 355}, {427, 361}, {389, 364}, {400, 324}, {432, 282}, {501, 249}, {571, 258}, {621, 300},
    {644, 349}, {658, 415}, {569, 354}, {620, 355}, {442, 311}, {588, 306}, {513, 535}, {542, 506},
};

}  // namespace

Coverage::Coverage() {
  // A temporary sprite that only lends its size: it is moved from point to point, and just the
  // boxes are kept.
  Sprite shape("pimplyeDumy.png");
  for (Point point : kMarkerPoints) {
    shape.setPosition(point);
    markers_.push_back({shape.box()});
  }
}

void Coverage::rearm() {
  for (CoverageMarker& marker : markers_) marker.hit = false;
  hits_ = 0;
}

void Coverage::mark(const Rect& probe) {
  for (CoverageMarker& marker : markers_) {
    // A marker counts once until it is rearmed, so `hits_` stops exactly at the number of markers.
    if (marker.hit || !marker.box.overlaps(probe)) continue;
    marker.hit = true;
    ++hits_;
  }
}

}  // namespace game::spa
