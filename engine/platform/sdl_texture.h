// The two kinds of texture: a picture from a file and a target to draw into. Neither takes any
// memory for its pixels until they are wanted.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>

#include "engine/platform/png.h"
#include "engine/texture.h"

namespace engine::platform {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// The size of a picture that covers the whole design.
constexpr PixelSize designPixels(int pixelsPerUnit) {
  return {static_cast<int>(kDesignSize.width) * pixelsPerUnit,
          static_cast<int>(kDesignSize.height) * pixelsPerUnit};
}

class SdlTexture : public Texture {
 public:
  SdlTexture(std::string name, PixelSize pixelSize, int pixelsPerUnit)
      : Texture(std::move(name), pixelSize.inUnits(pixelsPerUnit)), pixelSize_(pixelSize) {}

  // The pixels, made ready now if they are not yet. Null if there is nothing to show.
  virtual SDL_Texture* pixelsToDraw(SDL_Renderer* renderer) = 0;
  // Known once `pixelsToDraw` has been called.
  virtual bool isOpaque() const { return false; }

  PixelSize pixelSize() const { return pixelSize_; }
  std::size_t byteCount() const { return bytesPerRow() * pixelSize_.height; }

 protected:
  std::size_t bytesPerRow() const { return pixelSize_.width * sizeof(Uint32); }
  void allocate(SDL_Renderer* renderer, SDL_TextureAccess access);

  TextureHandle texture_;

 private:
  PixelSize pixelSize_;
};

// Opens a picture's file anew, on any thread.
using StreamSource = std::function<Stream()>;

// The decoding of one file, done by whichever thread asks first.
class Decoding {
 public:
  explicit Decoding(StreamSource source) : source_(std::move(source)) {}

  // Waits if another thread is at it.
  const std::optional<DecodedPicture>& finish();
  bool isFinished() const { return finished_; }

 private:
  StreamSource source_;
  std::once_flag once_;
  std::atomic<bool> finished_ = false;
  std::optional<DecodedPicture> picture_;
};

class PictureTexture : public SdlTexture {
 public:
  using Clock = std::chrono::steady_clock;

  // A software renderer can take several frames over making a texture that fills the screen. So a
  // picture of that size leaves its own in `spareBackdrop`, and the next scene's takes it from
  // there.
  PictureTexture(std::string name, PixelSize size, StreamSource source,
                 TextureHandle& spareBackdrop);
  PictureTexture(const PictureTexture&) = delete;
  PictureTexture& operator=(const PictureTexture&) = delete;
  ~PictureTexture() override;

  SDL_Texture* pixelsToDraw(SDL_Renderer* renderer) override;
  bool isOpaque() const override { return opaque_; }

  // For a worker thread to finish. It expires when the texture has no more use for it.
  std::weak_ptr<Decoding> decoding() const { return decoding_; }
  // Uploads more of the picture, if it has been decoded, until `deadline` has passed.
  void uploadAhead(SDL_Renderer* renderer, Clock::time_point deadline);
  bool isUploaded() const { return !decoding_; }

 private:
  bool isBackdrop() const { return pixelSize() == designPixels(kPixelsPerUnit); }
  void upload(SDL_Renderer* renderer, Clock::time_point deadline);

  std::shared_ptr<Decoding> decoding_;
  TextureHandle& spareBackdrop_;
  int rowsUploaded_ = 0;
  bool opaque_ = false;
};

class TargetTexture : public SdlTexture {
 public:
  TargetTexture(PixelSize size, int pixelsPerUnit) : SdlTexture({}, size, pixelsPerUnit) {}

  SDL_Texture* pixelsToDraw(SDL_Renderer* /*renderer*/) override {
    return blank_ ? nullptr : texture_.get();
  }

  void clear() { blank_ = true; }
  // Sends the renderer's drawing here. False if there is no room for the pixels.
  bool bind(SDL_Renderer* renderer);

 private:
  bool blank_ = true;
};

}  // namespace engine::platform
