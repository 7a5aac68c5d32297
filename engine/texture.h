// Pictures as the engine sees them, and the cache that shares them between sprites.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Renderer;

inline constexpr int kPixelsPerUnit = 2;  // The density of every picture file.

// Only the name and the size are known here. The renderer derives from it to keep the pixels,
// which it may decode as late as the first draw.
class Texture {
 public:
  Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  Size size() const { return size_; }  // In design units.

  // For a picture that may be wanted at any moment, and by then must be ready at once: the renderer
  // then keeps its pixels even while nothing draws it.
  void keepReady() { keptReady_ = true; }
  bool isKeptReady() const { return keptReady_; }

 private:
  std::string name_;
  Size size_;
  bool keptReady_ = false;
};

class TextureCache {
 public:
  explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}

  // Null when the file cannot be read, which is reported once. Once textures that no node holds
  // have piled up, as when a child tries on one hairstyle after another, a new one drives them out.
  std::shared_ptr<Texture> get(std::string_view file);
  // Frees every texture that no node holds.
  void dropUnused();

 private:
  float unusedArea() const;

  Renderer& renderer_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
