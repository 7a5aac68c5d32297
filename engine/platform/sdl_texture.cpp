#include "engine/platform/sdl_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/platform/picture_policy.h"

namespace engine::platform {
namespace {

constexpr float kDensitySteps = 4;  // To the unit.
// Shrinking by more than half would skip pixels of the file, where it should blend them.
constexpr float kLeastDensity = 1;
// So that a product such as 1024 * 1.25 that comes out a hair above a whole number is not taken
// for the next one.
constexpr float kRoundingSlack = 1e-3F;

int wholePixels(float units, float density) {
  return std::max(1, static_cast<int>(std::ceil(units * density - kRoundingSlack)));
}

}  // namespace

float densityFor(PixelSize window) {
  const float needed = std::max(static_cast<float>(window.width) / kDesignSize.width,
                                static_cast<float>(window.height) / kDesignSize.height);
  const float stepped = std::ceil(needed * kDensitySteps - kRoundingSlack) / kDensitySteps;
  return std::clamp(stepped, kLeastDensity, static_cast<float>(kPixelsPerUnit));
}

PixelSize pixelsFor(Size units, float density) {
  return {wholePixels(units.width, density), wholePixels(units.height, density)};
}

TextureHandle SdlTexture::create(SDL_Renderer* renderer, SDL_TextureAccess access) const {
  TextureHandle texture(
      SDL_CreateTexture(renderer, kTextureFormat, access, pixelSize_.width, pixelSize_.height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

std::uint64_t SdlTexture::nextStamp() {
  static std::uint64_t last = 0;  // Textures are made and drawn on the main thread alone.
  return ++last;
}

const std::optional<DecodedPicture>& Decoding::finish() {
  std::call_once(once_, [this] {
    if (const Stream stream = (*source_)()) picture_ = DecodedPicture::decode(*stream, fileSize_);
    if (picture_ && !picture_->shrinkTo(wanted_)) {
      picture_.reset();
    }
    finished_ = true;
  });
  return picture_;
}

PictureTexture::PictureTexture(std::string name, PixelSize fileSize, StreamSource source,
                               float density, SpareBackdrop& spare)
    : SdlTexture(std::move(name), fileSize.inUnits(kPixelsPerUnit),
                 pixelsFor(fileSize.inUnits(kPixelsPerUnit), density)),
      fileSize_(fileSize),
      source_(std::make_shared<const StreamSource>(std::move(source))),
      density_(density),
      spare_(spare) {
  startDecoding();
}

PictureTexture::~PictureTexture() {
  if (state_ == State::kWhole && isBackdrop()) spare_ = {std::move(texture_), pixelSize()};
}

SDL_Texture* PictureTexture::pixelsToDraw() {
  // Reported here and not when it is found out, which depends on how the threads are timed.
  if (state_ == State::kFailed) reportMissingAsset(name());
  return texture_.get();
}

std::shared_ptr<Decoding> PictureTexture::raiseDensity(float density) {
  const float most = std::min(density, static_cast<float>(kPixelsPerUnit));
  if (state_ == State::kFailed || most <= density_) return nullptr;
  return decodeAt(most);
}

std::shared_ptr<Decoding> PictureTexture::lowerDensity(float density) {
  const float least = std::max(density, kLeastDensity);
  if (state_ != State::kWhole || least >= density_) return nullptr;
  return decodeAt(least);
}

std::shared_ptr<Decoding> PictureTexture::decodeAt(float density) {
  if (state_ == State::kWhole) state_ = State::kChanging;
  density_ = density;
  setPixelSize(pixelsFor(size(), density_));
  incoming_.reset();
  rowsUploaded_ = 0;
  startDecoding();
  return decoding_;
}

void PictureTexture::uploadAhead(SDL_Renderer* renderer, Clock::time_point deadline) {
  if (decoding_ && decoding_->isFinished() && Clock::now() < deadline) {
    upload(renderer, deadline);
  }
}

void PictureTexture::letGo() {
  if (state_ != State::kWhole) return;
  texture_.reset();
  state_ = State::kLetGo;
  startDecoding();
}

bool PictureTexture::isBackdrop() const { return pixelSize() == pixelsFor(kDesignSize, density_); }

void PictureTexture::startDecoding() {
  decoding_ = std::make_shared<Decoding>(source_, fileSize_, pixelSize());
}

void PictureTexture::upload(SDL_Renderer* renderer, Clock::time_point deadline) {
  if (!decoding_) return;  // Whole, or failed.
  const std::optional<DecodedPicture>& picture = decoding_->finish();
  if (!picture) {
    // A picture that cannot be read shows nothing, even if it could be at a lower density.
    texture_.reset();
    incoming_.reset();
    decoding_.reset();
    state_ = State::kFailed;
    return;
  }
  if (!incoming_) {
    if (isBackdrop() && spare_.texture && spare_.size == pixelSize()) {
      incoming_ = std::move(spare_.texture);
    } else {
      incoming_ = create(renderer, SDL_TEXTUREACCESS_STATIC);
    }
    opaque_ = picture->isOpaque();
  }
  const auto [width, height] = pixelSize();
  while (incoming_ && rowsUploaded_ < height && Clock::now() < deadline) {
    const SDL_Rect strip{0, rowsUploaded_, width,
                         std::min(picture_policy::kRowsInAStrip, height - rowsUploaded_)};
    SDL_UpdateTexture(incoming_.get(), &strip, picture->rows(strip.y, strip.h).data(),
                      static_cast<int>(bytesPerRow()));
    rowsUploaded_ += strip.h;
  }
  if (incoming_ && rowsUploaded_ < height) return;
  // With no texture to be had, it shows nothing, as one that cannot be read.
  texture_ = std::move(incoming_);
  rowsUploaded_ = 0;
  renewStamp();
  decoding_.reset();
  state_ = texture_ ? State::kWhole : State::kFailed;
}

void TargetTexture::raiseDensity(SDL_Renderer* renderer, float density) {
  const float wanted = std::min(density, mostDensity_);
  if (wanted <= density_) return;
  const PixelSize before = pixelSize();
  setPixelSize(pixelsFor(kDesignSize, wanted));
  if (!texture_ || blank_) {
    texture_.reset();  // Made again when it is drawn into.
    density_ = wanted;
    return;
  }
  TextureHandle larger = create(renderer, SDL_TEXTUREACCESS_TARGET);
  if (!larger || SDL_SetRenderTarget(renderer, larger.get()) != 0) {
    setPixelSize(before);
    return;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture_.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer, nullptr);
  texture_ = std::move(larger);
  density_ = wanted;
  renewStamp();
}

void TargetTexture::remember(const DrawList& list) {
  // A brush that goes on and on over the same spot would otherwise keep ever more. A mask's whole
  // coat takes a few thousand strokes.
  constexpr std::size_t kMostVerticesKept = std::size_t{1} << 16;
  verticesKept_ += list.vertices().size();
  Painting painting{list, {}};
  painting.list.recordSightings(nullptr);
  for (const DrawList::Batch& batch : list.batches()) {
    auto* texture = dynamic_cast<SdlTexture*>(batch.texture);
    // Painted from itself, it could not be painted again without what it held before.
    if (texture == this) keepsPaintings_ = false;
    if (keepsPaintings_) painting.textures.push_back(texture->shared_from_this());
  }
  if (verticesKept_ > kMostVerticesKept) keepsPaintings_ = false;
  if (keepsPaintings_) {
    paintings_.push_back(std::move(painting));
  } else {
    paintings_.clear();
  }
}

std::optional<std::vector<TargetTexture::Painting>> TargetTexture::takePaintings() {
  if (!keepsPaintings_) return std::nullopt;
  std::vector<Painting> paintings = std::move(paintings_);
  clear();
  return paintings;
}

void TargetTexture::clear() {
  texture_.reset();  // Made again when it is drawn into.
  blank_ = true;
  paintings_.clear();
  verticesKept_ = 0;
  keepsPaintings_ = true;
  renewStamp();
}

bool TargetTexture::bind(SDL_Renderer* renderer) {
  if (!texture_) texture_ = create(renderer, SDL_TEXTUREACCESS_TARGET);
  if (!texture_ || SDL_SetRenderTarget(renderer, texture_.get()) != 0) return false;
  renewStamp();
  if (blank_) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
    blank_ = false;
  }
  return true;
}

}  // namespace engine::platform
