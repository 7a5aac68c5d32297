#include "engine/texture.h"

#include "engine/backend.h"
#include "engine/log.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(std::string_view file) {
  if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
  std::shared_ptr<Texture> texture = renderer_.loadTexture(file);
  if (!texture) reportMissingAsset(file);
  textures_.emplace(file, texture);
  return texture;
}

void TextureCache::dropUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
