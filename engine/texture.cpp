/*
 * Loads a picture through the renderer when the map lacks it and hands out shared pointers to that
 * one copy. Before such a load, textures held by the map alone are swept out if their total area
 * exceeds the limit.
 */
#include "engine/texture.h"

#include "engine/backend.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr float kMostUnusedArea = kDesignSize.width * kDesignSize.height;  // 12 MiB of pixels.

}  // namespace

std::shared_ptr<Texture> TextureCache::get(std::string_view file) {
  if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
  if (unusedArea() > kMostUnusedArea) dropUnused();
  std::shared_ptr<Texture> texture = renderer_.loadTexture(file);
  if (!texture) reportMissingAsset(file);
  textures_.emplace(file, texture);
  return texture;
}

void TextureCache::dropUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

float TextureCache::unusedArea() const {
  float area = 0;
  for (const auto& [file, texture] : textures_) {
    // A count of 1 means that the map alone holds the texture. A failed load is stored as null
    // with a count of 0, so this test also guards the dereference.
    if (texture.use_count() == 1) area += texture->size().width * texture->size().height;
  }
  return area;
}

}  // namespace engine
