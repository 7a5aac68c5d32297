#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, kDesignSize.width, kDesignSize.height};

std::array<std::uint8_t, 4> premultiplied(Color color, int opacity) {
  const auto scaled = [opacity](int channel) {
    return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
  };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
}

}  // namespace

void DrawList::addSprite(const Quad& quad) {
  if (append(quad) && sightings_) {
    sightings_->push_back(
        {quad.texture->name(), quad.transform.apply(quad.area), quad.opacity, quad.color});
  }
}

bool DrawList::append(const Quad& quad) {
  if (!quad.texture || quad.opacity <= 0) return false;
  const Rect box = quad.transform.apply(quad.area);
  if (quad.area.isEmpty() || box.isEmpty() || !box.overlaps(kScreen)) return false;

  if (batches_.empty() || batches_.back().texture != quad.texture ||
      batches_.back().blend != quad.blend) {
    batches_.push_back({quad.texture, quad.blend, vertices_.size(), 0});
  }
  ++batches_.back().quadCount;

  const auto color = premultiplied(quad.color, quad.opacity);
  const auto corner = [&](float x, float y, float u, float v) {
    vertices_.push_back({quad.transform.apply(Point{x, y}), color, u, v});
  };
  const Rect& area = quad.area;
  const TextureRegion& region = quad.region;
  corner(area.x, area.y, region.left, region.bottom);
  corner(area.right(), area.y, region.right, region.bottom);
  corner(area.right(), area.top(), region.right, region.top);
  corner(area.x, area.top(), region.left, region.top);
  return true;
}

void DrawList::clear() {
  vertices_.clear();
  batches_.clear();
}

}  // namespace engine
