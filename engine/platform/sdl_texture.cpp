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

DecodedPicture& Decoding::finish() {
  std::call_once(once_, [this] {
    if (const Stream stream = source_()) picture_ = decodePng(*stream);
    finished_ = true;
  });
  return picture_;
}

PictureTexture::PictureTexture(std::string name, PixelSize size, StreamSource source)
    : SdlTexture(std::move(name), size, kPixelsPerUnit),
      decoding_(std::make_shared<Decoding>(std::move(source))) {}

SDL_Texture* PictureTexture::pixelsToDraw(SDL_Renderer* renderer) {
  if (!isUploaded()) upload(renderer, byteCount());
  // Reported here and not when it is found out, which depends on how the threads are timed.
  if (!texture_) reportMissingAsset(name());
  return texture_.get();
}

std::size_t PictureTexture::uploadAhead(SDL_Renderer* renderer, std::size_t budget) {
  return !isUploaded() && decoding_->isFinished() ? upload(renderer, budget) : 0;
}

std::size_t PictureTexture::upload(SDL_Renderer* renderer, std::size_t budget) {
  const DecodedPicture& picture = decoding_->finish();
  const SDL_Surface* source = picture.pixels.get();
  if (source != nullptr && PixelSize{source->w, source->h} == pixelSize()) {
    allocate(renderer, SDL_TEXTUREACCESS_STATIC);
  }
  if (source == nullptr || !texture_) {
    decoding_.reset();
    return 0;
  }

  const int rows =
      std::min(source->h - rowsUploaded_, static_cast<int>(budget / bytesPerRow()) + 1);
  const SDL_Rect strip{0, rowsUploaded_, source->w, rows};
  const auto* first = static_cast<const std::byte*>(source->pixels) + bytesPerRow() * strip.y;
  SDL_UpdateTexture(texture_.get(), &strip, first, source->pitch);
  rowsUploaded_ += rows;
  opaque_ = picture.opaque;
  if (rowsUploaded_ == source->h) decoding_.reset();
  return bytesPerRow() * rows;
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
