#include "engine/platform/sdl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/log.h"

namespace engine::platform {
namespace {

// A fifth of a frame, of an ordinary one at the least. A frame that uploads draws as well, two
// scenes while a transition is under way, and with a larger share it would stand out as a stall in
// the fade. Making a large texture cannot be split, and uses up a frame's share by itself.
constexpr std::chrono::microseconds kUploadTimePerFrame{3300};
constexpr int kUploadShareOfAFrame = 5;
// A software rasteriser may take several ordinary frames over a large window, and a share of an
// ordinary frame would then spread one backdrop over more frames than a fade has. A share of the
// frames as they go keeps the upload as small a part of each as ever, up to this.
constexpr std::chrono::microseconds kMostUploadTimePerFrame{20000};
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
  std::optional<PixelSize> size = stream ? readPngSize(*stream) : std::nullopt;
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
  const Clock::time_point now = Clock::now();
  const auto share = std::clamp<Clock::duration>((now - lastPresent_) / kUploadShareOfAFrame,
                                                 kUploadTimePerFrame, kMostUploadTimePerFrame);
  lastPresent_ = now;
  // Before drawing, because showing the frame may wait for the display.
  const bool ready = pictures_.prepare(list, hidden, size, now + share);
  growTargets(list);
  if (!ready && ++framesHeldInARow_ <= kMostFramesHeld) {
    ++framesHeld_;
    return Presented::kHeld;
  }
  if (!ready) pictures_.prepareWhole(list, size);
  return show(list, size) ? Presented::kShown : Presented::kSame;
}

void SdlRenderer::presentWhole(const DrawList& list) {
  const PixelSize size = outputSize();
  pictures_.prepareWhole(list, size);
  growTargets(list);
  show(list, size);
}

bool SdlRenderer::show(const DrawList& list, PixelSize size) {
  framesHeldInARow_ = 0;
  ShownFrame frame(list, size);
  if (frame == shown_) return false;
  drawFrame(list, size);
  swapWindow();
  ++framesShown_;
  shown_ = std::move(frame);
  return true;
}

void SdlRenderer::swapWindow() { SDL_RenderPresent(window_.renderer()); }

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

}  // namespace engine::platform
