// Draws lists of quads into the window and into targets. It must outlive its textures.
//
// A frame that would show what the window already shows is not drawn again, and one whose pictures
// are not ready yet leaves the last one up for a few frames, instead of stalling the game while
// they are decoded. Where OpenGL draws in software, a frame that differs from the last in small
// parts is drawn again in those alone, over the last.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/backend.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/partial_present.h"
#include "engine/platform/picture_loader.h"
#include "engine/platform/sdl_texture.h"
#include "engine/platform/window.h"

namespace engine::platform {

SDL_BlendMode toSdl(Blend blend);
// Where a point of the design falls on a surface of that size, counted from its top left.
SDL_FPoint toPixels(Point point, PixelSize surface);
bool isUnfaded(std::span<const DrawList::Vertex> vertices);

class SdlRenderer : public Renderer {
 public:
  using Loading = PictureLoader::Mode;

  SdlRenderer(Window& window, const AssetFolder& assets, Loading loading);

  std::shared_ptr<Texture> loadTexture(std::string_view file) override;
  std::shared_ptr<Texture> textureFromPng(std::string_view name, std::string png) override;
  std::shared_ptr<Texture> createTarget(int pixelsPerUnit) override;
  void clearTarget(Texture& target) override;
  void drawToTarget(const DrawList& list, Texture& target) override;
  std::optional<std::string> saveTarget(Texture& target,
                                        const std::filesystem::path& path) override;

  enum class Presented { kShown, kSame, kHeld };
  // Draws `list` for the window, unless that is what it shows already, and `showDrawn` shows it.
  // In between, OpenGL may go on drawing in threads of its own, as a software rasteriser does, and
  // the game can wait for the moment that the frame is due. If its pictures are not ready, the
  // window goes on showing the frame before. The pictures of `hidden`, which is to be shown soon,
  // are readied before others that wait.
  Presented present(const DrawList& list, const DrawList& hidden);
  void showDrawn();
  // Draws and shows `list` at once, waiting for every picture. For a window that has nothing to
  // show yet.
  void presentWhole(const DrawList& list);
  // True when the window shows the last list presented and no picture waits to be decoded or
  // uploaded, so that another frame of the same list would do nothing.
  bool isSettled() const;
  // For when the window may have lost what it showed, as when it is uncovered.
  void forgetShownFrame() { shown_.reset(); }
  // Returns when the pictures that have been handed to the decoder are decoded.
  void finishDecoding() { pictures_.finishDecoding(); }
  // Returns when everything that has been asked for is drawn.
  void finish();
  // What `present` would show, as 24-bit RGB. Throws `std::runtime_error` if it cannot be drawn.
  Surface capture(const DrawList& list);

  // What the pictures take, whether or not they have been given their pixels yet, except those that
  // have given them back; the targets that hold pixels; and the spare for the next backdrop.
  std::size_t textureBytes() const;
  // Pixels per design unit of the pictures that are loaded from now on.
  float density() const { return pictures_.density(); }
  // How many times the window has been drawn and shown.
  std::size_t framesShown() const { return framesShown_; }
  // How many frames have left the last one up because their pictures were not ready.
  std::size_t framesHeld() const { return framesHeld_; }
  // The pictures that the last of those frames was held for and that had never been ready.
  const std::vector<std::string>& picturesHeldFor() const { return pictures_.picturesHeldFor(); }
  // How many of the frames shown were drawn again only where they differ from the one before.
  std::size_t framesRedrawnInPart() const { return framesRedrawnInPart_; }
  // What the window shows now, as 24-bit RGB; null before the first frame.
  Surface shownPixels();

 protected:
  // Shows what has been drawn. In a window it may wait for the display.
  virtual void swapWindow();

 private:
  // What the window shows: enough to tell whether another frame would look the same.
  struct ShownFrame {
    struct Batch {
      std::uint64_t stamp;
      Blend blend;
      std::size_t firstVertex;
      std::size_t quadCount;
      constexpr bool operator==(const Batch&) const = default;
    };
    PixelSize size;
    std::vector<Batch> batches;
    std::vector<DrawList::Vertex> vertices;

    ShownFrame(const DrawList& list, PixelSize size);
    bool operator==(const ShownFrame&) const = default;
    // The parts that may differ from `before`, or none if it is not worth telling them apart.
    std::vector<SDL_Rect> changedSince(const ShownFrame& before) const;
  };

  PixelSize outputSize() const;
  // Draws the frame for `showDrawn`. False if the window shows that frame already.
  bool drawForShowing(const DrawList& list, PixelSize size);
  // Draws over a copy of the last frame, if any part is unchanged, for the window's buffers to be
  // swapped.
  void drawForSwap(const DrawList& list, PixelSize size, std::span<const SDL_Rect> changed);
  // Draws into the kept copy of the window: only the parts that have changed, if the copy is of the
  // frame before. False if there is no room for a copy.
  bool keep(const DrawList& list, PixelSize size, std::span<const SDL_Rect> changed);
  // Draws these parts of the list again over what the surface holds.
  void drawParts(const DrawList& list, PixelSize size, std::span<const SDL_Rect> parts);
  std::shared_ptr<Texture> load(std::string_view name, StreamSource source,
                                std::optional<PixelSize> builtSize = std::nullopt);
  void track(const std::shared_ptr<SdlTexture>& texture);
  // Gives the targets that `list` shows the pixels that the window needs.
  void growTargets(const DrawList& list);
  void grow(TargetTexture& target);
  void paint(const DrawList& list, TargetTexture& target);
  void drawFrame(const DrawList& list, PixelSize size);
  void draw(const DrawList& list, PixelSize size);
  void drawBatch(const DrawList& list, const DrawList::Batch& batch);
  // The indices of the quads, of these corners, that reach into `part_`.
  std::span<const int> quadsInPart(std::span<const SDL_FPoint> corners);
  Surface readBack(TargetTexture& target);

  Window& window_;
  const AssetFolder& assets_;
  PictureLoader pictures_;
  std::vector<std::weak_ptr<SdlTexture>> textures_;
  std::optional<ShownFrame> shown_;
  // Frames that change in part are drawn here, so that the next can keep what it does not change.
  // None while frames are drawn whole.
  std::optional<TargetTexture> kept_;
  std::optional<PartialPresent> partialPresent_;  // Once there is a window.
  void (*startRasterising_)() = nullptr;          // glFlush, once there is a window.
  bool backBufferHoldsLast_ = false;
  // A frame has been drawn and waits for `showDrawn`: by a swap if `partsToShow_` is empty, or else
  // by copying those parts of the back buffer.
  bool drawnToShow_ = false;
  std::vector<SDL_Rect> partsToShow_;
  PixelSize drawnSize_;
  std::size_t framesRedrawnInPart_ = 0;
  std::size_t framesShown_ = 0;
  std::size_t framesHeld_ = 0;
  std::vector<SDL_FPoint> positions_;  // Of the list being drawn, in pixels.
  std::vector<int> quadIndices_;
  std::optional<SDL_Rect> part_;  // Of the frame being drawn, if it is drawn only there.
  std::vector<int> partIndices_;
};

}  // namespace engine::platform
