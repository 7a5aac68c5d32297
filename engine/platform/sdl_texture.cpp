#include "engine/platform/sdl_texture.h"

#include <algorithm>

#include "engine/log.h"

namespace engine::platform {

void SdlTexture::allocate(SDL_Renderer* renderer, SDL_TextureAccess access) {
  if (texture_) return;
  texture_.reset(
      SDL_CreateTexture(renderer, kTextureFormat, access, pixelSize_.width, pixelSize_.height));
  if (texture_) SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

const std::optional<DecodedPicture>& Decoding::finish() {
  std::call_once(once_, [this] {
    if (const Stream stream = source_()) picture_ = DecodedPicture::decode(*stream);
    finished_ = true;
  });
  return picture_;
}

PictureTexture::PictureTexture(std::string name, PixelSize size, StreamSource source,
                               TextureHandle& spareBackdrop)
    : SdlTexture(std::move(name), size, kPixelsPerUnit),
      decoding_(std::make_shared<Decoding>(std::move(source))),
      spareBackdrop_(spareBackdrop) {}

PictureTexture::~PictureTexture() {
  if (texture_ && isBackdrop()) spareBackdrop_ = std::move(texture_);
}

SDL_Texture* PictureTexture::pixelsToDraw(SDL_Renderer* renderer) {
  if (!isUploaded()) upload(renderer, Clock::time_point::max());
  // Reported here and not when it is found out, which depends on how the threads are timed.
  if (!texture_) reportMissingAsset(name());
  return texture_.get();
}

void PictureTexture::uploadAhead(SDL_Renderer* renderer, Clock::time_point deadline) {
  if (!isUploaded() && decoding_->isFinished() && Clock::now() < deadline)
    upload(renderer, deadline);
}

void PictureTexture::upload(SDL_Renderer* renderer, Clock::time_point deadline) {
  const std::optional<DecodedPicture>& picture = decoding_->finish();
  if (picture && picture->size() == pixelSize()) {
    if (!texture_ && isBackdrop()) texture_ = std::move(spareBackdrop_);
    allocate(renderer, SDL_TEXTUREACCESS_STATIC);
    opaque_ = picture->isOpaque();
  }

  constexpr int kRowsInAStrip = 64;
  const auto [width, height] = pixelSize();
  while (texture_ && rowsUploaded_ < height && Clock::now() < deadline) {
    const SDL_Rect strip{0, rowsUploaded_, width, std::min(kRowsInAStrip, height - rowsUploaded_)};
    SDL_UpdateTexture(texture_.get(), &strip, picture->rows(strip.y, strip.h).data(),
                      static_cast<int>(bytesPerRow()));
    rowsUploaded_ += strip.h;
  }
  if (!texture_ || rowsUploaded_ == height) decoding_.reset();
}

bool TargetTexture::bind(SDL_Renderer* renderer) {
  allocate(renderer, SDL_TEXTUREACCESS_TARGET);
  if (!texture_ || SDL_SetRenderTarget(renderer, texture_.get()) != 0) return false;
  if (blank_) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
    blank_ = false;
  }
  return true;
}

}  // namespace engine::platform
