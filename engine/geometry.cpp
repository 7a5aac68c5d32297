/*
 * Builds a transform from position, rotation and scale, and carries points and boxes through it,
 * or a point back.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::of(Point position, float degrees, float scaleX, float scaleY) {
  if (degrees == 0) return {{scaleX, 0}, {0, scaleY}, position};
  const float cosine = std::cos(toRadians(degrees));
  const float sine = std::sin(toRadians(degrees));
  return {{cosine * scaleX, -sine * scaleX}, {sine * scaleY, cosine * scaleY}, position};
}

// Gives the upright box around the turned one. Turned by 90 degrees about the origin, unscaled, a
// box at 0, 0 that is 2 wide and 1 high comes out at 0, -2, 1 wide and 2 high.
Rect Transform::apply(const Rect& box) const {
  const Point corner = apply(Point{box.x, box.y});
  const Point along = xAxis * box.width;
  const Point up = yAxis * box.height;
  return {corner.x + std::min(along.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(along.y, 0.0f) + std::min(up.y, 0.0f),
          std::abs(along.x) + std::abs(up.x), std::abs(along.y) + std::abs(up.y)};
}

Point Transform::unapply(Point p) const {
  constexpr Point kNowhere{-1e9f, -1e9f};
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A scale of zero flattens the plane and cannot be undone, so the answer is a far-off point
  // instead of a division by zero.
  if (std::abs(determinant) < 1e-20f) return kNowhere;
  const Point offset = p - origin;
  return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
          (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

}  // namespace engine
