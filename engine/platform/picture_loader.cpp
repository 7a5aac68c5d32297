#include "engine/platform/picture_loader.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <functional>

namespace engine::platform {
namespace {

// Decoded pictures that wait for their upload, counted in backdrops. One keeps the uploads fed, and
// any more would only pile up in memory while a scene loads beside the one that it replaces. What
// a frame waits for is decoded whatever the budget, since it is uploaded as soon as it is.
constexpr std::size_t kBackdropsDecodedAhead = 1;
// A picture that no frame has wanted for this long, about four seconds of frames as they come
// while something moves, gives back its pixels: such as a tool that lies unused, or the
// thumbnails of a page that is not shown. A still screen is not drawn, and keeps what it has.
constexpr std::uint64_t kFramesUnwanted = 240;
constexpr std::uint64_t kFramesBetweenLettingGo = 30;
// No larger than a share of a backdrop, so that decoding it again in the frame that wants it costs
// that frame a few milliseconds, and never holds it.
constexpr std::size_t kBackdropShareLetGo = 5;
// A larger picture that is kept ready, the fade's, is held with the fewest pixels that pictures
// have while nothing draws it. A fade starts with it enlarged many times over and raises it at
// once, and it is whole again well before the fade draws it near its own size.
constexpr float kHeldDensity = 1;

// More threads ready a scene that is cut to a frame sooner, but each keeps a heap of its own that
// is not given back: at 2560x1600, three held the dress-up 12 MiB above one.
constexpr unsigned kDecoderThreads = 1;

template <typename Each>
void forEachPicture(const DrawList& list, const Each& each) {
  for (const DrawList::Batch& batch : list.batches()) {
    if (auto* picture = dynamic_cast<PictureTexture*>(batch.texture)) each(*picture);
  }
}

}  // namespace

PictureLoader::PictureLoader(Window& window, float density, Mode mode)
    : window_(window), density_(density) {
  if (mode == Mode::kAhead) decoder_.emplace(kDecoderThreads);
}

std::shared_ptr<PictureTexture> PictureLoader::load(std::string name, PixelSize fileSize,
                                                    StreamSource source) {
  auto picture = std::make_shared<PictureTexture>(std::move(name), fileSize, std::move(source),
                                                  density_, spareBackdrop_);
  // Handed to the decoder at the next frame's call, once the frame has told which of a new scene's
  // pictures it shows first. Before the first frame there is nothing to wait for, and the decoder
  // works beside the rest of the launch.
  if (decoder_) {
    picture->markWanted(frame_);
    loaded_.push_back(picture);
    awaitingUpload_.push_back(picture);
    toDecode_.push_back(picture->decoding());
    if (!hasPrepared_) startDecoding();
  }
  return picture;
}

bool PictureLoader::prepare(const DrawList& list, const DrawList& hidden, PixelSize surface) {
  raiseDensity(surface);
  hasPrepared_ = true;
  if (!decoder_) {
    readyWhole(list);
    return true;
  }
  // A scene that a transition leaves will not show again what its last frame did not. The scene
  // that comes in was loaded after that frame, and what it shows is wanted by this one.
  const bool leaving = !hides_ && !hidden.batches().empty();
  hides_ = !hidden.batches().empty();
  const std::uint64_t lastBefore = frame_;
  ++frame_;
  bool ready = true;
  awaited_.clear();
  // In the order that they are drawn, which puts a backdrop first.
  std::vector<std::shared_ptr<Decoding>> urgent;
  forEachPicture(list, [&](PictureTexture& picture) {
    picture.markWanted(frame_);
    if (picture.isLetGo()) picture.uploadNow(window_.renderer());
    // Its old pixels are shown until the new ones are in, and those are wanted even if it is not
    // drawn again, so they are uploaded ahead like the rest.
    if (const auto decoding = picture.raiseDensity(density_)) {
      awaitingUpload_.push_back(
          std::static_pointer_cast<PictureTexture>(picture.shared_from_this()));
      urgent.push_back(decoding);
    }
    if (picture.isUploaded()) return;
    if (const auto decoding = picture.decoding().lock(); !decoding->isFinished()) {
      urgent.push_back(decoding);
      if (!picture.isReady()) awaited_.push_back(decoding);
    } else if (!picture.isReady()) {
      // However long it takes: holding the frame back would cost a whole frame, and more than
      // uploading any one picture does.
      picture.uploadNow(window_.renderer());
    }
    ready = ready && picture.isReady();
  });
  // A scene loads all that it may show, and in the order that it was made. What it shows as it is
  // uncovered goes before the rest, so that a transition need not wait for it.
  forEachPicture(hidden, [&](PictureTexture& picture) {
    picture.markWanted(frame_);
    if (picture.isUploaded()) return;
    if (const auto decoding = picture.decoding().lock(); !decoding->isFinished()) {
      urgent.push_back(decoding);
    }
  });
  hurry(urgent);
  startDecoding();
  if (leaving) {
    lastLeft_ = frame_;
    letGoUnwanted(lastBefore);
  } else if (frame_ % kFramesBetweenLettingGo == 0) {
    letGoUnwanted();
  }
  return ready;
}

void PictureLoader::loadAhead(const DrawList& list, const DrawList& hidden,
                              Clock::time_point deadline) {
  if (!decoder_) return;
  const auto upload = [&](PictureTexture& picture) {
    picture.uploadAhead(window_.renderer(), deadline);
  };
  forEachPicture(list, upload);
  forEachPicture(hidden, upload);
  uploadAhead(deadline);
  startDecoding();
}

void PictureLoader::letGoUnwanted(std::optional<std::uint64_t> since) {
  const std::uint64_t wantedSince = since ? *since : frame_ - std::min(frame_, kFramesUnwanted);
  bool letGo = false;
  // The next scene's backdrop is made in a frame of its own without it, as if the spare were not
  // there: that is worth saving while the switches follow one another, not once a scene stays up.
  if (!since && spareBackdrop_.texture && frame_ - lastLeft_ > kFramesUnwanted) {
    spareBackdrop_ = {};
    letGo = true;
  }
  const std::size_t most = mostLetGo();
  std::erase_if(loaded_, [&](const std::weak_ptr<PictureTexture>& loaded) {
    const auto picture = loaded.lock();
    if (!picture) return true;
    if (!picture->isUploaded() || picture->lastWanted() >= wantedSince) return false;
    if (!picture->isKeptReady() && picture->byteCount() <= most) {
      picture->letGo();
      letGo = true;
    } else if (isHeldLower(*picture) && !since) {
      if (const auto decoding = picture->lowerDensity(kHeldDensity)) {
        awaitingUpload_.push_back(picture);
        toDecode_.push_back(decoding);
      }
    }
    return false;
  });
#ifdef __GLIBC__
  // Pixels this small lie among the rest of the heap, which glibc gives back only from its top.
  if (letGo) malloc_trim(0);
#endif
}

std::size_t PictureLoader::spareBytes() const {
  const auto [width, height] = spareBackdrop_.size;
  return spareBackdrop_.texture ? static_cast<std::size_t>(width) * height * sizeof(Uint32) : 0;
}

std::size_t PictureLoader::mostLetGo() const {
  const PixelSize backdrop = pixelsFor(kDesignSize, density_);
  return static_cast<std::size_t>(backdrop.width) * backdrop.height * sizeof(Uint32) /
         kBackdropShareLetGo;
}

bool PictureLoader::isHeldLower(const PictureTexture& picture) const {
  return picture.isKeptReady() && picture.byteCount() > mostLetGo();
}

bool PictureLoader::hasWorkForLater() const {
  if (!decoder_) return false;
  if (spareBackdrop_.texture) return true;
  // Not one that the last frame showed, or a still screen that shows it would never settle.
  return std::ranges::any_of(loaded_, [&](const std::weak_ptr<PictureTexture>& loaded) {
    const auto picture = loaded.lock();
    return picture && isHeldLower(*picture) && picture->density() > kHeldDensity &&
           picture->lastWanted() < frame_;
  });
}

bool PictureLoader::isIdle() const {
  const auto loading = [](const auto& weak) { return !weak.expired(); };
  return std::ranges::none_of(awaitingUpload_, loading) &&
         std::ranges::none_of(toDecode_, loading) && std::ranges::none_of(decodingAhead_, loading);
}

void PictureLoader::prepareWhole(const DrawList& list, PixelSize surface) {
  raiseDensity(surface);
  readyWhole(list);
}

void PictureLoader::readyWhole(const DrawList& list) {
  forEachPicture(list, [&](PictureTexture& picture) {
    picture.raiseDensity(density_);
    picture.uploadNow(window_.renderer());
  });
  if (decoder_) startDecoding();
}

void PictureLoader::raiseDensity(PixelSize surface) {
  density_ = std::max(density_, densityFor(surface));
}

void PictureLoader::hurry(const std::vector<std::shared_ptr<Decoding>>& decodings) {
  std::vector<std::weak_ptr<Decoding>> first;
  for (const auto& decoding : decodings) {
    if (decoding->hurry()) first.emplace_back(decoding);
  }
  toDecode_.insert(toDecode_.begin(), first.begin(), first.end());
}

void PictureLoader::startDecoding() {
  std::erase_if(decodingAhead_,
                [](const std::weak_ptr<Decoding>& ahead) { return ahead.expired(); });
  std::size_t bytes = 0;
  for (const auto& ahead : decodingAhead_) {
    if (const auto decoding = ahead.lock()) bytes += decoding->byteCount();
  }
  const PixelSize backdrop = pixelsFor(kDesignSize, density_);
  const std::size_t budget = kBackdropsDecodedAhead * static_cast<std::size_t>(backdrop.width) *
                             backdrop.height * sizeof(Uint32);
  const auto isIn = [](const std::vector<std::weak_ptr<Decoding>>& decodings,
                       const std::shared_ptr<Decoding>& decoding) {
    return std::ranges::any_of(
        decodings, [&](const std::weak_ptr<Decoding>& other) { return other.lock() == decoding; });
  };
  // Put before the jobs that wait, in the order that they were hurried.
  std::vector<std::function<void()>> first;
  // Once one does not fit, only those that the frame waits for go on, so the rest keep their order.
  bool full = false;
  for (auto next = toDecode_.begin(); next != toDecode_.end();) {
    const auto decoding = next->lock();
    // Gone, finished already, or queued a second time when it was hurried.
    if (!decoding || decoding->isFinished() || isIn(decodingAhead_, decoding)) {
      next = toDecode_.erase(next);
      continue;
    }
    // Any one picture fits, however large.
    full = full || (bytes > 0 && bytes + decoding->byteCount() > budget);
    if (full && awaited_.empty()) break;
    if (full && !isIn(awaited_, decoding)) {
      ++next;
      continue;
    }
    next = toDecode_.erase(next);
    bytes += decoding->byteCount();
    decodingAhead_.push_back(decoding);
    auto job = [wanted = std::weak_ptr(decoding)] {
      if (const auto decoding = wanted.lock()) decoding->finish();
    };
    if (decoding->isHurried()) {
      first.emplace_back(std::move(job));
    } else {
      decoder_->add(std::move(job));
    }
  }
  std::reverse(first.begin(), first.end());
  for (auto& job : first) decoder_->addFirst(std::move(job));
}

void PictureLoader::uploadAhead(Clock::time_point deadline) {
  std::erase_if(awaitingUpload_, [&](const std::weak_ptr<PictureTexture>& awaiting) {
    const auto picture = awaiting.lock();
    if (picture) picture->uploadAhead(window_.renderer(), deadline);
    return !picture || picture->isUploaded();
  });
}

}  // namespace engine::platform
