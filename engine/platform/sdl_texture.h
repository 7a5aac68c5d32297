// The two kinds of texture: a picture from a file and a target to draw into. Neither takes any
// memory for its pixels until they are wanted.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

#include "engine/platform/png.h"
#include "engine/texture.h"

namespace engine::platform {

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

  Handle<SDL_Texture, SDL_DestroyTexture> texture_;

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
  DecodedPicture& finish();
  bool isFinished() const { return finished_; }

 private:
  StreamSource source_;
  std::once_flag once_;
  std::atomic<bool> finished_ = false;
  DecodedPicture picture_;
};

class PictureTexture : public SdlTexture {
 public:
  PictureTexture(std::string name, PixelSize size, StreamSource source);

  SDL_Texture* pixelsToDraw(SDL_Renderer* renderer) override;
  bool isOpaque() const override { return opaque_; }

  // For a worker thread to finish. It expires when the texture has no more use for it.
  std::weak_ptr<Decoding> decoding() const { return decoding_; }
  // Uploads about `budget` bytes more, if they have been decoded. Gives how many it took.
  std::size_t uploadAhead(SDL_Renderer* renderer, std::size_t budget);
  bool isUploaded() const { return !decoding_; }

 private:
  std::size_t upload(SDL_Renderer* renderer, std::size_t budget);

  std::shared_ptr<Decoding> decoding_;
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
