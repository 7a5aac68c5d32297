#include "engine/platform/sdl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/log.h"

namespace engine::platform {
namespace {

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
    : window_(window), assets_(assets), pictures_(window, densityFor(window.pixelSize()), loading) {
  returnFreedPicturesToTheSystem();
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
  std::optional<PixelSize> size = stream ? readPngSize(*stream, name) : std::nullopt;
  if (!size || (builtSize && size != builtSize)) size = builtSize;
  if (!size) return nullptr;

  auto texture = pictures_.load(std::string(name), *size, std::move(source));
  track(texture);
  return texture;
}

std::shared_ptr<Texture> SdlRenderer::createTarget(int pixelsPerUnit) {
  auto target =
      std::make_shared<TargetTexture>(pictures_.density(), static_cast<float>(pixelsPerUnit));
  track(target);
  return target;
}

void SdlRenderer::clearTarget(Texture& target) { dynamic_cast<TargetTexture&>(target).clear(); }

void SdlRenderer::drawToTarget(const DrawList& list, Texture& target) {
  if (list.batches().empty()) return;
  auto& canvas = dynamic_cast<TargetTexture&>(target);
  grow(canvas);
  paint(list, canvas);
}

void SdlRenderer::growTargets(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches()) {
    if (auto* target = dynamic_cast<TargetTexture*>(batch.texture)) grow(*target);
  }
}

// Painted anew at the higher density, a target is as sharp as one that was made at it. Its old
// pixels, enlarged, would leave all that it shows soft until it is cleared.
void SdlRenderer::grow(TargetTexture& target) {
  if (!target.wouldGrow(pictures_.density())) return;
  std::optional<std::vector<TargetTexture::Painting>> paintings = target.takePaintings();
  target.raiseDensity(window_.renderer(), pictures_.density());
  if (!paintings) return;
  for (const TargetTexture::Painting& painting : *paintings) paint(painting.list, target);
}

void SdlRenderer::paint(const DrawList& list, TargetTexture& target) {
  pictures_.readyWhole(list);
  if (const TargetBinding binding{window_.renderer(), target}) {
    draw(list, target.pixelSize());
    target.remember(list);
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

SdlRenderer::Presented SdlRenderer::present(const DrawList& list, const DrawList& hidden) {
  const PixelSize size = outputSize();
  const bool drawn = pictures_.prepare(list, hidden, size);
  growTargets(list);
  Presented presented = Presented::kHeld;
  if (drawn) {
    presented = drawForShowing(list, size) ? Presented::kShown : Presented::kSame;
  } else {
    ++framesHeld_;
  }
  pictures_.loadAhead(list, hidden);
  return presented;
}

void SdlRenderer::presentWhole(const DrawList& list) {
  const PixelSize size = outputSize();
  pictures_.prepareWhole(list, size);
  growTargets(list);
  drawForShowing(list, size);
  showDrawn();
}

bool SdlRenderer::drawForShowing(const DrawList& list, PixelSize size) {
  ShownFrame frame(list, size);
  if (frame == shown_) return false;
  SDL_Renderer* renderer = window_.renderer();
  if (!partialPresent_) {
    partialPresent_.emplace(renderer);
    startRasterising_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
  const std::vector<SDL_Rect> changed = shown_ && partialPresent_->drawsInSoftware()
                                            ? frame.changedSince(*shown_)
                                            : std::vector<SDL_Rect>();
  partsToShow_.clear();
  if (partialPresent_->isAvailable() && !changed.empty()) {
    // Only a swap, which follows the window's size, leaves the back buffer without the frame.
    if (backBufferHoldsLast_) {
      drawParts(list, size, changed);
      partsToShow_.assign(changed.begin(), changed.end());
    } else {
      drawFrame(list, size);
      partsToShow_.push_back({0, 0, size.width, size.height});
    }
    backBufferHoldsLast_ = true;
  } else {
    backBufferHoldsLast_ = false;
    drawForSwap(list, size, changed);
  }
  SDL_RenderFlush(renderer);
  if (startRasterising_ != nullptr) startRasterising_();
  drawnToShow_ = true;
  drawnSize_ = size;
  ++framesShown_;
  shown_ = std::move(frame);
  return true;
}

void SdlRenderer::showDrawn() {
  if (!std::exchange(drawnToShow_, false)) return;
  if (partsToShow_.empty()) {
    swapWindow();
    return;
  }
  for (const SDL_Rect& part : partsToShow_) partialPresent_->show(part, drawnSize_);
}

void SdlRenderer::swapWindow() { SDL_RenderPresent(window_.renderer()); }

// A frame drawn whole goes straight to the window, which saves the copy while a scene fades or
// moves as a whole; the copy is only made once a frame changes in part.
void SdlRenderer::drawForSwap(const DrawList& list, PixelSize size,
                              std::span<const SDL_Rect> changed) {
  SDL_Renderer* renderer = window_.renderer();
  if (changed.empty()) {
    kept_.reset();
    drawFrame(list, size);
  } else if (keep(list, size, changed)) {
    SDL_Texture* pixels = kept_->pixelsToDraw();
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, pixels, nullptr, nullptr);
  } else {
    drawFrame(list, size);
  }
}

bool SdlRenderer::keep(const DrawList& list, PixelSize size, std::span<const SDL_Rect> changed) {
  SDL_Renderer* renderer = window_.renderer();
  const bool whole = !kept_;
  if (whole) kept_.emplace(size);
  const TargetBinding binding{renderer, *kept_};
  if (!binding) {
    kept_.reset();
    return false;
  }
  if (whole) {
    drawFrame(list, size);
    return true;
  }
  drawParts(list, size, changed);
  return true;
}

void SdlRenderer::drawParts(const DrawList& list, PixelSize size, std::span<const SDL_Rect> parts) {
  SDL_Renderer* renderer = window_.renderer();
  for (const SDL_Rect& part : parts) {
    // Clearing ignores the clip, so the part is painted black instead.
    SDL_RenderSetClipRect(renderer, &part);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &part);
    part_ = part;
    draw(list, size);
  }
  part_.reset();
  SDL_RenderSetClipRect(renderer, nullptr);
  ++framesRedrawnInPart_;
}

Surface SdlRenderer::shownPixels() { return kept_ && shown_ ? readBack(*kept_) : nullptr; }

bool SdlRenderer::isSettled() const { return shown_ && !drawnToShow_ && pictures_.isSettled(); }

void SdlRenderer::finish() {
  // Reading one pixel has to wait for all of them.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(window_.renderer(), &corner, kTextureFormat, &pixel, sizeof pixel);
}

Surface SdlRenderer::capture(const DrawList& list) {
  pictures_.prepareWhole(list, window_.pixelSize());
  growTargets(list);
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
  return bytes + pictures_.spareBytes();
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

namespace {

// Where the quads that differ have been and are, in pixels, as a few rectangles that do not overlap
// much. Those of a frame drawn whole are none.
class Damage {
 public:
  explicit Damage(PixelSize size) : size_(size) {}

  void add(std::span<const DrawList::Vertex> corners) {
    float left = static_cast<float>(size_.width);
    float top = static_cast<float>(size_.height);
    float right = 0;
    float bottom = 0;
    for (const DrawList::Vertex& corner : corners) {
      const SDL_FPoint pixel = toPixels(corner.position, size_);
      left = std::min(left, pixel.x);
      top = std::min(top, pixel.y);
      right = std::max(right, pixel.x);
      bottom = std::max(bottom, pixel.y);
    }
    // A pixel is drawn if its centre is inside, and filtering reaches a little beyond.
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(top)) - 1;
    const SDL_Rect box{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
                       static_cast<int>(std::ceil(bottom)) + 1 - y};
    const SDL_Rect whole{0, 0, size_.width, size_.height};
    SDL_Rect part;
    if (SDL_IntersectRect(&box, &whole, &part) == SDL_TRUE) merge(part);
  }

  // None if they would cost about as much as the whole, with the copy that they need besides.
  std::vector<SDL_Rect> parts() && {
    std::int64_t covered = 0;
    for (const SDL_Rect& part : parts_) covered += area(part);
    if (covered * 2 > area({0, 0, size_.width, size_.height})) return {};
    return std::move(parts_);
  }

 private:
  static constexpr std::size_t kMostParts = 4;
  // Two rectangles this close are drawn as one, which saves drawing the list once more.
  static constexpr int kNear = 32;

  static std::int64_t area(const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; }

  void merge(SDL_Rect part) {
    for (auto other = parts_.begin(); other != parts_.end();) {
      const SDL_Rect near{other->x - kNear, other->y - kNear, other->w + 2 * kNear,
                          other->h + 2 * kNear};
      if (SDL_HasIntersection(&near, &part) == SDL_TRUE || parts_.size() >= kMostParts) {
        SDL_UnionRect(&part, &*other, &part);
        // The larger one may now reach the others.
        parts_.erase(other);
        other = parts_.begin();
      } else {
        ++other;
      }
    }
    parts_.push_back(part);
  }

  PixelSize size_;
  std::vector<SDL_Rect> parts_;
};

}  // namespace

// In a list of the same shape, each quad that has moved, changed colour or shows a picture that has
// changed, where it was and where it is. In one of another shape, as when particles come and go,
// everything between the quads that both lists begin with and those that both end with.
std::vector<SDL_Rect> SdlRenderer::ShownFrame::changedSince(const ShownFrame& before) const {
  if (size != before.size) return {};
  Damage damage(size);
  const auto quadsOf = [](const ShownFrame& frame) {
    std::vector<std::pair<const Batch*, std::size_t>> quads;
    for (const Batch& batch : frame.batches) {
      for (std::size_t quad = 0; quad < batch.quadCount; ++quad) {
        quads.emplace_back(&batch, batch.firstVertex + quad * kQuadCorners);
      }
    }
    return quads;
  };
  const auto now = quadsOf(*this);
  const auto then = quadsOf(before);
  const auto cornersOf = [](const ShownFrame& frame, std::size_t first) {
    return std::span(frame.vertices).subspan(first, kQuadCorners);
  };
  const auto same = [&](std::size_t i, std::size_t j) {
    const auto& [batch, first] = now[i];
    const auto& [earlierBatch, earlierFirst] = then[j];
    return batch->stamp == earlierBatch->stamp && batch->blend == earlierBatch->blend &&
           std::ranges::equal(cornersOf(*this, first), cornersOf(before, earlierFirst));
  };
  const bool sameShape =
      batches.size() == before.batches.size() &&
      std::ranges::equal(batches, before.batches, [](const Batch& a, const Batch& b) {
        return a.firstVertex == b.firstVertex && a.quadCount == b.quadCount;
      });
  if (sameShape) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (same(i, i)) continue;
      damage.add(cornersOf(*this, now[i].second));
      damage.add(cornersOf(before, then[i].second));
    }
    return std::move(damage).parts();
  }
  std::size_t head = 0;
  while (head < now.size() && head < then.size() && same(head, head)) ++head;
  std::size_t tail = 0;
  while (tail < now.size() - head && tail < then.size() - head &&
         same(now.size() - 1 - tail, then.size() - 1 - tail)) {
    ++tail;
  }
  for (std::size_t i = head; i < now.size() - tail; ++i)
    damage.add(cornersOf(*this, now[i].second));
  for (std::size_t i = head; i < then.size() - tail; ++i) {
    damage.add(cornersOf(before, then[i].second));
  }
  return std::move(damage).parts();
}

PixelSize SdlRenderer::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(window_.renderer(), &size.width, &size.height);
  return size;
}

void SdlRenderer::drawFrame(const DrawList& list, PixelSize size) {
  SDL_SetRenderDrawColor(window_.renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(window_.renderer());
  draw(list, size);
}

void SdlRenderer::draw(const DrawList& list, PixelSize size) {
  positions_.clear();
  for (const DrawList::Vertex& vertex : list.vertices()) {
    positions_.push_back(toPixels(vertex.position, size));
  }
  for (const DrawList::Batch& batch : list.batches()) drawBatch(list, batch);
}

void SdlRenderer::drawBatch(const DrawList& list, const DrawList::Batch& batch) {
  auto& texture = dynamic_cast<SdlTexture&>(*batch.texture);
  SDL_Texture* pixels = texture.pixelsToDraw();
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
  std::span<const int> indices(quadIndices_.data(), indexCount);
  if (part_) {
    indices = quadsInPart(std::span(positions_).subspan(batch.firstVertex, vertices.size()));
    if (indices.empty()) return;
  }
  constexpr int kStride = sizeof(DrawList::Vertex);
  SDL_RenderGeometryRaw(window_.renderer(), pixels, &positions_[batch.firstVertex].x,
                        sizeof(SDL_FPoint), reinterpret_cast<const SDL_Color*>(&vertices[0].color),
                        kStride, &vertices[0].u, kStride, static_cast<int>(vertices.size()),
                        indices.data(), static_cast<int>(indices.size()), sizeof(int));
}

// A quad that lies wholly outside the part would change none of its pixels, and leaving it out
// spares SDL and the rasteriser its corners: the hair alone has hundreds.
std::span<const int> SdlRenderer::quadsInPart(std::span<const SDL_FPoint> corners) {
  const auto left = static_cast<float>(part_->x);
  const auto top = static_cast<float>(part_->y);
  const float right = left + static_cast<float>(part_->w);
  const float bottom = top + static_cast<float>(part_->h);
  partIndices_.clear();
  for (std::size_t first = 0; first < corners.size(); first += kQuadCorners) {
    const auto quad = corners.subspan(first, kQuadCorners);
    const auto [fewestX, mostX] = std::ranges::minmax(quad, {}, &SDL_FPoint::x);
    const auto [fewestY, mostY] = std::ranges::minmax(quad, {}, &SDL_FPoint::y);
    if (mostX.x < left || fewestX.x > right || mostY.y < top || fewestY.y > bottom) continue;
    for (const int corner : kQuadTriangles)
      partIndices_.push_back(static_cast<int>(first) + corner);
  }
  return partIndices_;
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

}  // namespace engine::platform
