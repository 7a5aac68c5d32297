#include "engine/platform/picture_loader.h"

#include <algorithm>

namespace engine::platform {
namespace {

// A second thread loads a scene a little sooner, but doubles the memory that decoding holds at its
// peak, which is what a tablet runs short of.
constexpr unsigned kDecoderThreads = 1;
// Decoded pictures that wait for their upload, counted in backdrops. One keeps the uploads fed, and
// any more would only pile up in memory while a scene loads beside the one that it replaces.
constexpr std::size_t kBackdropsDecodedAhead = 1;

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
  if (decoder_) {
    awaitingUpload_.push_back(picture);
    queue(picture->decoding().lock(), false);
  }
  return picture;
}

bool PictureLoader::prepare(const DrawList& list, PixelSize surface, Clock::time_point deadline) {
  raiseDensity(surface);
  if (!decoder_) {
    readyWhole(list);
    return true;
  }
  bool ready = true;
  forEachPicture(list, [&](PictureTexture& picture) {
    // Its old pixels are shown until the new ones are in, and those are wanted even if it is not
    // drawn again, so they are uploaded ahead like the rest.
    if (const auto decoding = picture.raiseDensity(density_)) {
      awaitingUpload_.push_back(
          std::static_pointer_cast<PictureTexture>(picture.shared_from_this()));
      hurry(decoding);
    }
    if (picture.isUploaded()) return;
    if (const auto decoding = picture.decoding().lock(); !decoding->isFinished()) {
      hurry(decoding);
    } else if (!picture.isReady()) {
      // Past the deadline too: holding the frame back would cost a whole frame, and more than
      // uploading any one picture does.
      picture.uploadNow(window_.renderer());
    }
    picture.uploadAhead(window_.renderer(), deadline);
    ready = ready && picture.isReady();
  });
  uploadAhead(deadline);
  startDecoding();
  return ready;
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

void PictureLoader::hurry(const std::shared_ptr<Decoding>& decoding) {
  if (decoding->hurry()) queue(decoding, true);
}

void PictureLoader::queue(const std::shared_ptr<Decoding>& decoding, bool first) {
  if (first) {
    toDecode_.push_front(decoding);
  } else {
    toDecode_.push_back(decoding);
  }
  startDecoding();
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
      decoder_->addFirst(std::move(job));
    } else {
      decoder_->add(std::move(job));
    }
  }
}

void PictureLoader::uploadAhead(Clock::time_point deadline) {
  std::erase_if(awaitingUpload_, [&](const std::weak_ptr<PictureTexture>& awaiting) {
    const auto picture = awaiting.lock();
    if (picture) picture->uploadAhead(window_.renderer(), deadline);
    return !picture || picture->isUploaded();
  });
}

}  // namespace engine::platform
