/*
 * Turns quads into vertices and depth-sorted batches. A quad that passes the checks joins the last
 * batch of its depth or starts a new one, and its four corners go to the end of the shared vertex
 * array. Vertices stay in the order of adding even when a batch is inserted earlier, so
 * `firstVertex` stays right until `clear`.
 */
#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, kDesignSize.width, kDesignSize.height};

std::array<std::uint8_t, 4> premultiplied(Color color, int opacity) {
  const auto scaled = [opacity](int channel) {
    // Adding 127 rounds to the nearest: 255 at opacity 128 gives 32767 / 255 = 128.
    return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
  };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
}

// Where one more of that depth belongs: nearly always at the very end.
template <typename Item>
auto endOfDepth(std::vector<Item>& items, float depth) {
  // Equal depths are not stepped over, so of two quads at one depth the later is drawn on top.
  auto end = items.end();
  while (end != items.begin() && std::prev(end)->depth > depth) --end;
  return end;
}

}  // namespace

void DrawList::addSprite(const Quad& quad) {
  if (append(quad) && sightings_) {
    sightings_->insert(
        endOfDepth(*sightings_, depth_),
        {quad.texture->name(), quad.transform.apply(quad.area), quad.opacity, quad.color, depth_});
  }
}

bool DrawList::append(const Quad& quad) {
  if (!quad.texture || quad.opacity <= 0) return false;
  const Rect box = quad.transform.apply(quad.area);
  if (quad.area.isEmpty() || box.isEmpty() || !box.overlaps(kScreen)) return false;

  const auto next = endOfDepth(batches_, depth_);
  Batch* last = next == batches_.begin() ? nullptr : &*std::prev(next);
  // A batch is one unbroken run of vertices, so it can grow only while it ends where the array
  // ends.
  if (last && last->texture == quad.texture && last->blend == quad.blend && last->depth == depth_ &&
      last->firstVertex + 4 * last->quadCount == vertices_.size()) {
    ++last->quadCount;
  } else {
    batches_.insert(next, {quad.texture, quad.blend, vertices_.size(), 1, depth_});
  }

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
