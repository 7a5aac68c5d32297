// Points, boxes, transforms and colours. Everything is in design units, with y pointing up.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

struct Size {
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Size&) const = default;
};

// The design, which is stretched to whatever window the game gets.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Point kDesignCentre{512, 384};

// A box given by its lower-left corner and its size. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

  // An empty box contains no point: that is how a control at scale 0 escapes being pressed.
  constexpr bool contains(Point p) const {
    return !isEmpty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  constexpr bool overlaps(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Maps a point to `xAxis * x + yAxis * y + origin`.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  // Scales, then turns clockwise, then moves to `position`.
  static Transform of(Point position, float degrees, float scaleX, float scaleY);

  constexpr Point apply(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // The smallest upright box around the mapped box.
  Rect apply(const Rect& box) const;
  // Maps a point back. A collapsed transform sends every point far away rather than to NaN.
  Point unapply(Point p) const;

  // `inner` first, then this one.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, apply(inner.origin)};
  }
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
