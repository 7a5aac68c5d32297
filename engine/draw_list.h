// What one frame (or one pass into a render target) draws: textured quads, back to front, gathered
// into as few batches as their textures and blend functions allow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

enum class BlendFactor {
  kZero,
  kOne,
  kSourceAlpha,
  kOneMinusSourceAlpha,
  kOneMinusDestinationAlpha
};

// result = source * `source` + destination * `destination`, for colour and alpha alike.
struct Blend {
  BlendFactor source = BlendFactor::kOne;  // Pictures are premultiplied.
  BlendFactor destination = BlendFactor::kOneMinusSourceAlpha;

  constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kAdditiveBlend{BlendFactor::kOne, BlendFactor::kOne};
inline constexpr Blend kEraserBlend{BlendFactor::kZero, BlendFactor::kOneMinusDestinationAlpha};

// A part of a texture, as fractions of it from its top-left corner. Swapped ends mirror it.
struct TextureRegion {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;
};

struct Quad {
  Texture* texture = nullptr;
  Transform transform;
  Rect area;  // Before `transform`.
  TextureRegion region;
  Color color;
  int opacity = 255;
  Blend blend;
};

class DrawList {
 public:
  struct Vertex {
    Point position;                     // Design units, y up.
    std::array<std::uint8_t, 4> color;  // Red, green, blue, alpha; premultiplied.
    float u;
    float v;

    constexpr bool operator==(const Vertex&) const = default;
  };

  // One draw call. Each quad is four vertices: lower left, lower right, upper right, upper left.
  struct Batch {
    Texture* texture;
    Blend blend;
    std::size_t firstVertex;
    std::size_t quadCount;
    float depth;
  };

  // What a test or a replay can see of a sprite.
  struct Sighting {
    std::string file;
    Rect box;
    int opacity;
    Color color;
    float depth = 0;
  };

  // Quads that are empty, clear or off screen are left out.
  void addSprite(const Quad& quad);
  void addParticle(const Quad& quad) { append(quad); }
  // Quads added from now on are drawn over those of lower depth and under those of higher.
  void setDepth(float depth) { depth_ = depth; }
  void clear();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

  // Notes every sprite that is added from now on in `sightings`.
  void recordSightings(std::vector<Sighting>* sightings) { sightings_ = sightings; }

 private:
  bool append(const Quad& quad);

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  float depth_ = 0;
  std::vector<Sighting>* sightings_ = nullptr;
};

}  // namespace engine
