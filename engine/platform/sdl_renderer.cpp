#include "engine/platform/sdl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/log.h"

namespace engine::platform {
namespace {

// A second thread loads a scene a little sooner, but doubles the memory that decoding holds at its
// peak, which is what a tablet runs short of.
constexpr unsigned kDecoderThreads = 1;
// A fifth of a frame. A frame that uploads draws as well, two scenes while a transition is under
// way, and with a larger share it would stand out as a stall in the fade. Making a large texture
// cannot be split, and uses up a frame's share by itself.
constexpr std::chrono::microseconds kUploadTimePerFrame{3300};
// Decoded pictures that wait for their upload, counted in backdrops. One keeps the uploads fed, and
// any more would only pile up in memory while a scene loads beside the one that it replaces.
constexpr std::size_t kBackdropsDecodedAhead = 1;
// Long enough for the pictures of a whole scene to be decoded, and short enough to pass for a
// pause rather than a hang if they are not.
constexpr int kMostFramesHeld = 30;
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};
constexpr std::size_t kQuadCorners = 4;

constexpr SDL_BlendFactor toSdl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::kZero:
      return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::kOne:
      return SDL_BLENDFACTOR_ONE;
    case BlendFactor::kSourceAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::kOneMinusSourceAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kOneMinusDestinationAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
  }
  return SDL_BLENDFACTOR_ONE;
}

// Left to itself, glibc learns to keep blocks the size of a picture after they are freed, and they
// lie so scattered that the game would hold on to twice the memory that it uses.
void returnFreedPicturesToTheSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

// Sends drawing into a target for as long as it exists.
class TargetBinding {
 public:
  TargetBinding(SDL_Renderer* renderer, TargetTexture& target)
      : renderer_(renderer), bound_(target.bind(renderer)) {}
  TargetBinding(const TargetBinding&) = delete;
  TargetBinding& operator=(const TargetBinding&) = delete;
  ~TargetBinding() { SDL_SetRenderTarget(renderer_, nullptr); }

  explicit operator bool() const { return bound_; }

 private:
  SDL_Renderer* renderer_;
  bool bound_;
};

}  // namespace

SDL_BlendMode toSdl(Blend blend) {
  const SDL_BlendFactor source = toSdl(blend.source);
  const SDL_BlendFactor destination = toSdl(blend.destination);
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                    destination, SDL_BLENDOPERATION_ADD);
}

SDL_FPoint toPixels(Point point, PixelSize surface) {
  const Size size = surface.inUnits();
  return {point.x / kDesignSize.width * size.width,
          (1 - point.y / kDesignSize.height) * size.height};
}

bool isUnfaded(std::span<const DrawList::Vertex> vertices) {
  return std::all_of(vertices.begin(), vertices.end(), [](const DrawList::Vertex& vertex) {
    return vertex.color.back() == SDL_ALPHA_OPAQUE;
  });
}

SdlRenderer::SdlRenderer(Window& window, const AssetFolder& assets, Loading loading)
    : window_(window), assets_(assets), density_(densityFor(window.pixelSize())) {
  returnFreedPicturesToTheSystem();
  if (loading == Loading::kAhead) decoders_.emplace(kDecoderThreads);
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(std::string_view file) {
  return load(
      file, [&assets = assets_, file = std::string(file)] { return assets.open(file); },
      AssetFolder::builtPictureSize(file));
}

std::shared_ptr<Texture> SdlRenderer::textureFromPng(std::string_view name, std::string png) {
  return load(name, [png = std::move(png)] {
    return Stream(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
  });
}

std::shared_ptr<Texture> SdlRenderer::load(std::string_view name, StreamSource source,
                                           std::optional<PixelSize> builtSize) {
  // A picture that is damaged keeps the size that it was built with, if it has one, so that a
  // button that shows it can still be pressed, though nothing is drawn.
  const Stream stream = source();
  std::optional<PixelSize> size = stream ? readPngSize(*stream) : std::nullopt;
  if (!size || (builtSize && size != builtSize)) size = builtSize;
  if (!size) return nullptr;

  auto texture = std::make_shared<PictureTexture>(std::string(name), *size, std::move(source),
                                                  density_, spareBackdrop_);
  track(texture);
  if (decoders_) {
    awaitingUpload_.push_back(texture);
    decodeAhead(texture->decoding().lock(), false);
  }
  return texture;
}

std::shared_ptr<Texture> SdlRenderer::createTarget(int pixelsPerUnit) {
  auto target = std::make_shared<TargetTexture>(density_, static_cast<float>(pixelsPerUnit));
  track(target);
  return target;
}

void SdlRenderer::clearTarget(Texture& target) { dynamic_cast<TargetTexture&>(target).clear(); }

void SdlRenderer::drawToTarget(const DrawList& list, Texture& target) {
  if (list.batches().empty()) return;
  auto& canvas = dynamic_cast<TargetTexture&>(target);
  canvas.raiseDensity(window_.renderer(), density_);
  if (const TargetBinding binding{window_.renderer(), canvas}) {
    draw(list, canvas.pixelSize());
  } else {
    logWarning("%s", withSdlError("cannot draw into a texture").c_str());
  }
}

std::optional<std::string> SdlRenderer::saveTarget(Texture& target,
                                                   const std::filesystem::path& path) {
  const Surface pixels = readBack(dynamic_cast<TargetTexture&>(target));
  return pixels ? writePng(*pixels, path, Streams::kReplaced)
                : withSdlError("cannot read the picture back");
}

void SdlRenderer::present(const DrawList& list) {
  const auto deadline = Clock::now() + kUploadTimePerFrame;
  const PixelSize size = outputSize();
  raiseDensity(size);
  const bool ready = preparePictures(list, deadline);
  const bool overdue = !ready && ++framesHeldInARow_ > kMostFramesHeld;
  if (ready || overdue) {
    show(list, size, overdue);
  } else {
    ++framesHeld_;
  }
  uploadAhead(deadline);
  startDecoding();
}

void SdlRenderer::presentWhole(const DrawList& list) {
  const PixelSize size = outputSize();
  raiseDensity(size);
  show(list, size, true);
}

void SdlRenderer::show(const DrawList& list, PixelSize size, bool waitForPictures) {
  framesHeldInARow_ = 0;
  const ShownFrame frame(list, size);
  if (frame == shown_) return;
  SDL_Renderer* renderer = window_.renderer();
  const std::optional<SDL_Rect> changed = shown_ ? frame.changedSince(*shown_) : std::nullopt;
  // A frame drawn whole goes straight to the window, which saves the copy while a scene fades or
  // moves as a whole; the copy is only made once a frame changes in part.
  if (!changed) {
    kept_.reset();
    drawFrame(list, size, waitForPictures);
  } else if (keep(list, size, *changed, waitForPictures)) {
    SDL_Texture* pixels = kept_->pixelsToDraw(renderer);
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, pixels, nullptr, nullptr);
  } else {
    drawFrame(list, size, waitForPictures);
  }
  SDL_RenderPresent(renderer);
  ++framesShown_;
  // Again, for pictures that have just been uploaded.
  shown_.emplace(list, size);
}

bool SdlRenderer::keep(const DrawList& list, PixelSize size, const SDL_Rect& changed,
                       bool waitForPictures) {
  SDL_Renderer* renderer = window_.renderer();
  const bool whole = !kept_;
  if (whole) kept_.emplace(size);
  const TargetBinding binding{renderer, *kept_};
  if (!binding) {
    kept_.reset();
    return false;
  }
  if (whole) {
    drawFrame(list, size, waitForPictures);
    return true;
  }
  // Clearing ignores the clip, so the part is painted black instead.
  SDL_RenderSetClipRect(renderer, &changed);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer, &changed);
  draw(list, size, waitForPictures);
  SDL_RenderSetClipRect(renderer, nullptr);
  ++framesRedrawnInPart_;
  return true;
}

Surface SdlRenderer::shownPixels() { return kept_ && shown_ ? readBack(*kept_) : nullptr; }

bool SdlRenderer::isSettled() const {
  const auto loading = [](const auto& weak) { return !weak.expired(); };
  return shown_ && framesHeldInARow_ == 0 && std::ranges::none_of(awaitingUpload_, loading) &&
         std::ranges::none_of(toDecode_, loading) && std::ranges::none_of(decodingAhead_, loading);
}

void SdlRenderer::finish() {
  // Reading one pixel has to wait for all of them.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(window_.renderer(), &corner, kTextureFormat, &pixel, sizeof pixel);
}

Surface SdlRenderer::capture(const DrawList& list) {
  raiseDensity(window_.pixelSize());
  TargetTexture frame(window_.size());
  if (const TargetBinding binding{window_.renderer(), frame}) drawFrame(list, frame.pixelSize());
  Surface pixels = readBack(frame);
  if (!pixels) throw std::runtime_error(withSdlError("cannot capture the window"));
  return pixels;
}

std::size_t SdlRenderer::textureBytes() const {
  std::size_t bytes = 0;
  for (const auto& tracked : textures_) {
    if (const auto texture = tracked.lock()) bytes += texture->byteCount();
  }
  return bytes;
}

void SdlRenderer::track(const std::shared_ptr<SdlTexture>& texture) {
  std::erase_if(textures_, [](const auto& tracked) { return tracked.expired(); });
  textures_.push_back(texture);
}

SdlRenderer::ShownFrame::ShownFrame(const DrawList& list, PixelSize size)
    : size(size), vertices(list.vertices()) {
  batches.reserve(list.batches().size());
  for (const DrawList::Batch& batch : list.batches()) {
    batches.push_back({dynamic_cast<const SdlTexture&>(*batch.texture).stamp(), batch.blend,
                       batch.firstVertex, batch.quadCount});
  }
}

// Each quad that has moved, changed colour or shows a picture that has changed, where it was and
// where it is. A list of another shape is drawn whole, and so is a part that is not much smaller:
// it costs a copy of the whole window besides.
std::optional<SDL_Rect> SdlRenderer::ShownFrame::changedSince(const ShownFrame& before) const {
  if (size != before.size || batches.size() != before.batches.size() ||
      vertices.size() != before.vertices.size()) {
    return std::nullopt;
  }
  float left = static_cast<float>(size.width);
  float top = static_cast<float>(size.height);
  float right = 0;
  float bottom = 0;
  const auto cover = [&](std::span<const DrawList::Vertex> corners) {
    for (const DrawList::Vertex& corner : corners) {
      const SDL_FPoint pixel = toPixels(corner.position, size);
      left = std::min(left, pixel.x);
      top = std::min(top, pixel.y);
      right = std::max(right, pixel.x);
      bottom = std::max(bottom, pixel.y);
    }
  };
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& now = batches[i];
    const Batch& then = before.batches[i];
    if (now.blend != then.blend || now.firstVertex != then.firstVertex ||
        now.quadCount != then.quadCount) {
      return std::nullopt;
    }
    for (std::size_t quad = 0; quad < now.quadCount; ++quad) {
      const std::size_t first = now.firstVertex + quad * kQuadCorners;
      const auto corners = std::span(vertices).subspan(first, kQuadCorners);
      const auto earlier = std::span(before.vertices).subspan(first, kQuadCorners);
      if (now.stamp == then.stamp && std::ranges::equal(corners, earlier)) continue;
      cover(corners);
      cover(earlier);
    }
  }
  // A pixel is drawn if its centre is inside, and filtering reaches a little beyond.
  const SDL_Rect whole{0, 0, size.width, size.height};
  const int x = static_cast<int>(std::floor(left)) - 1;
  const int y = static_cast<int>(std::floor(top)) - 1;
  const SDL_Rect part{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
                      static_cast<int>(std::ceil(bottom)) + 1 - y};
  SDL_Rect clipped;
  if (SDL_IntersectRect(&part, &whole, &clipped) == SDL_FALSE) return std::nullopt;
  const auto area = [](const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; };
  if (area(clipped) * 2 > area(whole)) return std::nullopt;
  return clipped;
}

PixelSize SdlRenderer::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(window_.renderer(), &size.width, &size.height);
  return size;
}

void SdlRenderer::raiseDensity(PixelSize surface) {
  density_ = std::max(density_, densityFor(surface));
}

bool SdlRenderer::preparePictures(const DrawList& list, Clock::time_point deadline) {
  bool ready = true;
  for (const DrawList::Batch& batch : list.batches()) {
    auto* picture = dynamic_cast<PictureTexture*>(batch.texture);
    if (picture == nullptr) continue;
    if (const auto decoding = picture->raiseDensity(density_);
        decoding && decoders_ && decoding->hurry()) {
      awaitUpload(*picture);
      decodeAhead(decoding, true);
    }
    if (picture->isUploaded()) continue;
    if (!decoders_) {
      picture->pixelsToDraw(window_.renderer());
      continue;
    }
    if (const auto decoding = picture->decoding().lock(); !decoding->isFinished()) {
      if (decoding->hurry()) decodeAhead(decoding, true);
    }
    picture->uploadAhead(window_.renderer(), deadline);
    ready = ready && picture->isReady();
  }
  return ready;
}

void SdlRenderer::drawFrame(const DrawList& list, PixelSize size, bool waitForPictures) {
  SDL_SetRenderDrawColor(window_.renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(window_.renderer());
  draw(list, size, waitForPictures);
}

void SdlRenderer::draw(const DrawList& list, PixelSize size, bool waitForPictures) {
  positions_.clear();
  for (const DrawList::Vertex& vertex : list.vertices()) {
    positions_.push_back(toPixels(vertex.position, size));
  }
  for (const DrawList::Batch& batch : list.batches()) drawBatch(list, batch, waitForPictures);
}

void SdlRenderer::drawBatch(const DrawList& list, const DrawList::Batch& batch,
                            bool waitForPictures) {
  auto& texture = dynamic_cast<SdlTexture&>(*batch.texture);
  auto* picture = dynamic_cast<PictureTexture*>(&texture);
  if (picture != nullptr && waitForPictures) picture->raiseDensity(density_);
  SDL_Texture* pixels = picture != nullptr && !waitForPictures && !picture->isUploaded()
                            ? picture->pixelsShown()
                            : texture.pixelsToDraw(window_.renderer());
  if (pixels == nullptr) return;

  const auto vertices =
      std::span(list.vertices()).subspan(batch.firstVertex, batch.quadCount * kQuadCorners);
  // Blending costs a software rasteriser dearly, and most of a frame is opaque backdrop.
  const bool replaces = batch.blend == Blend{} && texture.isOpaque() && isUnfaded(vertices);
  SDL_SetTextureBlendMode(pixels, replaces ? SDL_BLENDMODE_NONE : toSdl(batch.blend));

  const std::size_t indexCount = batch.quadCount * kQuadTriangles.size();
  while (quadIndices_.size() < indexCount) {
    const auto first = static_cast<int>(quadIndices_.size() / kQuadTriangles.size() * kQuadCorners);
    for (const int corner : kQuadTriangles) quadIndices_.push_back(first + corner);
  }
  constexpr int kStride = sizeof(DrawList::Vertex);
  SDL_RenderGeometryRaw(window_.renderer(), pixels, &positions_[batch.firstVertex].x,
                        sizeof(SDL_FPoint), reinterpret_cast<const SDL_Color*>(&vertices[0].color),
                        kStride, &vertices[0].u, kStride, static_cast<int>(vertices.size()),
                        quadIndices_.data(), static_cast<int>(indexCount), sizeof(int));
}

Surface SdlRenderer::readBack(TargetTexture& target) {
  const PixelSize size = target.pixelSize();
  Surface pixels(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGB24));
  const TargetBinding binding(window_.renderer(), target);
  const bool read = pixels && binding &&
                    SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_RGB24,
                                         pixels->pixels, pixels->pitch) == 0;
  return read ? std::move(pixels) : nullptr;
}

void SdlRenderer::decodeAhead(const std::shared_ptr<Decoding>& decoding, bool first) {
  if (first) {
    toDecode_.push_front(decoding);
  } else {
    toDecode_.push_back(decoding);
  }
  startDecoding();
}

void SdlRenderer::startDecoding() {
  std::erase_if(decodingAhead_,
                [](const std::weak_ptr<Decoding>& ahead) { return ahead.expired(); });
  std::size_t bytes = 0;
  for (const auto& ahead : decodingAhead_) {
    if (const auto decoding = ahead.lock()) bytes += decoding->byteCount();
  }
  const PixelSize backdrop = pixelsFor(kDesignSize, density_);
  const std::size_t budget = kBackdropsDecodedAhead * static_cast<std::size_t>(backdrop.width) *
                             backdrop.height * sizeof(Uint32);
  while (!toDecode_.empty()) {
    const auto decoding = toDecode_.front().lock();
    // Gone, finished already, or queued a second time when it was hurried.
    if (!decoding || decoding->isFinished() ||
        std::ranges::any_of(decodingAhead_, [&](const std::weak_ptr<Decoding>& ahead) {
          return ahead.lock() == decoding;
        })) {
      toDecode_.pop_front();
      continue;
    }
    // Any one picture fits, however large.
    if (bytes > 0 && bytes + decoding->byteCount() > budget) return;
    toDecode_.pop_front();
    bytes += decoding->byteCount();
    decodingAhead_.push_back(decoding);
    auto job = [wanted = std::weak_ptr(decoding)] {
      if (const auto decoding = wanted.lock()) decoding->finish();
    };
    if (decoding->isHurried()) {
      decoders_->addFirst(std::move(job));
    } else {
      decoders_->add(std::move(job));
    }
  }
}

// Once uploaded, a picture is uploaded again only as it is drawn. One decoded anew for a larger
// window has to be uploaded even if it is not, or it would hold up the decoding of the others.
void SdlRenderer::awaitUpload(const PictureTexture& picture) {
  for (const auto& tracked : textures_) {
    if (auto texture = tracked.lock(); texture.get() == &picture) {
      awaitingUpload_.push_back(std::static_pointer_cast<PictureTexture>(texture));
      return;
    }
  }
}

void SdlRenderer::uploadAhead(Clock::time_point deadline) {
  std::erase_if(awaitingUpload_, [&](const std::weak_ptr<PictureTexture>& awaiting) {
    const auto texture = awaiting.lock();
    if (texture) texture->uploadAhead(window_.renderer(), deadline);
    return !texture || texture->isUploaded();
  });
}

}  // namespace engine::platform
