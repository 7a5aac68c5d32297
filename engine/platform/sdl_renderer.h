// Draws lists of quads into the window and into targets. It must outlive its textures.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/backend.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/sdl_texture.h"
#include "engine/platform/window.h"
#include "engine/platform/workers.h"

namespace engine::platform {

SDL_BlendMode toSdl(Blend blend);
// Where a point of the design falls on a surface of that size, counted from its top left.
SDL_FPoint toPixels(Point point, PixelSize surface);
bool isUnfaded(std::span<const DrawList::Vertex> vertices);

class SdlRenderer : public Renderer {
 public:
  enum class Loading {
    // Pictures are decoded on other threads and uploaded a little with each frame, so that a new
    // scene's are ready by the time its transition uncovers it.
    kAhead,
    kWhenDrawn,  // For runs that draw little or nothing.
  };

  SdlRenderer(Window& window, const AssetFolder& assets, Loading loading);

  std::shared_ptr<Texture> loadTexture(std::string_view file) override;
  std::shared_ptr<Texture> textureFromPng(std::string_view name, std::string png) override;
  std::shared_ptr<Texture> createTarget(int pixelsPerUnit) override;
  void clearTarget(Texture& target) override;
  void drawToTarget(const DrawList& list, Texture& target) override;
  std::optional<std::string> saveTarget(Texture& target,
                                        const std::filesystem::path& path) override;

  // Shows `list` in the window.
  void present(const DrawList& list);
  // Returns when everything that has been asked for is drawn.
  void finish();
  // What `present` would show, as 24-bit RGB. Throws `std::runtime_error` if it cannot be drawn.
  Surface capture(const DrawList& list);

  // The size of all textures that exist, whether or not they have been given their pixels yet.
  std::size_t textureBytes() const;

 private:
  std::shared_ptr<Texture> load(std::string_view name, StreamSource source);
  void track(const std::shared_ptr<SdlTexture>& texture);
  void drawFrame(const DrawList& list, PixelSize size);
  void draw(const DrawList& list, PixelSize size);
  void drawBatch(const DrawList& list, const DrawList::Batch& batch);
  Surface readBack(TargetTexture& target);
  void uploadAhead();

  Window& window_;
  const AssetFolder& assets_;
  std::vector<std::weak_ptr<SdlTexture>> textures_;
  std::vector<std::weak_ptr<PictureTexture>> awaitingUpload_;
  TextureHandle spareBackdrop_;
  std::vector<SDL_FPoint> positions_;  // Of the list being drawn, in pixels.
  std::vector<int> quadIndices_;
  std::optional<Workers> decoders_;
};

}  // namespace engine::platform
