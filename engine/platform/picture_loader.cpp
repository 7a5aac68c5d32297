#include "engine/platform/picture_loader.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <functional>

#include "engine/platform/picture_policy.h"

namespace engine::platform {
namespace {

using namespace picture_policy;
using State = PictureTexture::State;

template <typename Each>
void forEachPicture(const DrawList& list, const Each& each) {
  for (const DrawList::Batch& batch : list.batches()) {
    if (auto* picture = dynamic_cast<PictureTexture*>(batch.texture)) each(*picture);
  }
}

std::size_t backdropBytes(float density) {
  const PixelSize backdrop = pixelsFor(kDesignSize, density);
  return static_cast<std::size_t>(backdrop.width) * backdrop.height * sizeof(Uint32);
}

// Its decoding is with the decoder, or done and waiting for the upload.
bool isWithTheDecoder(const PictureTexture& picture) {
  return picture.decoding() && picture.decoding()->isHanded();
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
    pictures_.push_back(picture);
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
  std::size_t decodedHere = 0;
  forEachPicture(list, [&](PictureTexture& picture) {
    ready = readyShown(picture, urgent, decodedHere) && ready;
  });
  // A scene loads all that it may show, and in the order that it was made. What it shows as it is
  // uncovered goes before the rest, so that a transition need not wait for it; one that was let go
  // is decoded again ahead, and uploaded as the rest are.
  forEachPicture(hidden, [&](PictureTexture& picture) {
    picture.markWanted(frame_);
    if (const auto& decoding = picture.decoding(); decoding && !decoding->isFinished()) {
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
  if (ready) heldInARow_ = 0;
  return ready || !hold(list, surface);
}

bool PictureLoader::readyShown(PictureTexture& picture,
                               std::vector<std::shared_ptr<Decoding>>& urgent,
                               std::size_t& decodedHere) {
  picture.markWanted(frame_);
  if (picture.state() == State::kLetGo) {
    const std::shared_ptr<Decoding>& decoding = picture.decoding();
    // Any one fits, and one that the decoder has done costs only its upload.
    const std::size_t bytes = decoding->isFinished() ? 0 : decoding->byteCount();
    if (bytes > 0 && decodedHere > 0 && decodedHere + bytes > mostDecodedHere()) {
      urgent.push_back(decoding);
      awaited_.push_back(decoding);
      return false;
    }
    decodedHere += bytes;
    picture.uploadNow(window_.renderer());
  }
  // Its old pixels are shown until the new ones are in, and those are wanted even if it is not
  // drawn again, so they are uploaded ahead like the rest.
  if (const auto decoding = picture.raiseDensity(density_)) urgent.push_back(decoding);
  if (!picture.isBeingReadied()) return true;
  if (const auto& decoding = picture.decoding(); !decoding->isFinished()) {
    urgent.push_back(decoding);
    if (!picture.canBeDrawnNow()) awaited_.push_back(decoding);
  } else if (!picture.canBeDrawnNow()) {
    // However long it takes: holding the frame back would cost a whole frame, and more than
    // uploading any one picture does.
    picture.uploadNow(window_.renderer());
  }
  return picture.canBeDrawnNow();
}

bool PictureLoader::hold(const DrawList& list, PixelSize surface) {
  if (++heldInARow_ > kMostFramesHeld) {
    prepareWhole(list, surface);
    return false;
  }
  heldFor_.clear();
  forEachPicture(list, [&](const PictureTexture& picture) {
    if (picture.state() == State::kLoading) heldFor_.push_back(picture.name());
  });
  return true;
}

void PictureLoader::loadAhead(const DrawList& list, const DrawList& hidden) {
  // What comes next is uploaded while the frame is drawn and waits to be shown, so that the share
  // of the frame's time is taken from the wait rather than added to the drawing.
  const Clock::time_point now = Clock::now();
  const auto share = std::clamp<Clock::duration>((now - lastLoadAhead_) / kUploadShareOfAFrame,
                                                 kUploadTimePerFrame, kMostUploadTimePerFrame);
  lastLoadAhead_ = now;
  if (!decoder_) return;
  const Clock::time_point deadline = now + share;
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
  std::erase_if(pictures_,
                [](const std::weak_ptr<PictureTexture>& gone) { return gone.expired(); });
  forEachLoaded([&](PictureTexture& picture) {
    if (picture.state() != State::kWhole || picture.lastWanted() >= wantedSince) return;
    if (!picture.isKeptReady() && picture.byteCount() <= most) {
      picture.letGo();
      letGo = true;
    } else if (isHeldLower(picture) && !since) {
      picture.lowerDensity(kHeldDensity);
    }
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
  return backdropBytes(density_) / kBackdropShareLetGo;
}

std::size_t PictureLoader::mostDecodedHere() const {
  return backdropBytes(density_) / kBackdropShareDecodedInAFrame;
}

bool PictureLoader::isHeldLower(const PictureTexture& picture) const {
  return picture.isKeptReady() && picture.byteCount() > mostLetGo();
}

bool PictureLoader::isSettled() const {
  if (heldInARow_ > 0) return false;
  if (!decoder_) return true;
  if (spareBackdrop_.texture) return false;
  return std::ranges::none_of(pictures_, [&](const std::weak_ptr<PictureTexture>& loaded) {
    const auto picture = loaded.lock();
    if (!picture) return false;
    if (picture->isBeingReadied() || isWithTheDecoder(*picture)) return true;
    // One whole at more pixels than it is held at, once no frame wants it: not one that the last
    // frame showed, or a still screen that shows it would never settle. One that failed has no
    // pixels to hold lower.
    return picture->state() == State::kWhole && isHeldLower(*picture) &&
           picture->density() > kHeldDensity && picture->lastWanted() < frame_;
  });
}

void PictureLoader::finishDecoding() {
  forEachLoaded([](const PictureTexture& picture) {
    if (isWithTheDecoder(picture)) picture.decoding()->finish();
  });
}

void PictureLoader::prepareWhole(const DrawList& list, PixelSize surface) {
  raiseDensity(surface);
  readyWhole(list);
  heldInARow_ = 0;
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
  // A frame's own go before those of the frames before it, and among them in the order given.
  hurried_ += decodings.size();
  std::uint64_t turn = hurried_;
  for (const auto& decoding : decodings) decoding->hurry(turn--);
}

void PictureLoader::startDecoding() {
  std::size_t bytes = 0;
  // Loading or changing, in the order that they were loaded; and those hurried, let go ones too.
  std::vector<std::shared_ptr<Decoding>> waiting;
  forEachLoaded([&](const PictureTexture& picture) {
    const std::shared_ptr<Decoding>& decoding = picture.decoding();
    if (!decoding) return;
    if (decoding->isHanded()) {
      bytes += decoding->byteCount();
    } else if (!decoding->isFinished() && (picture.isBeingReadied() || decoding->isHurried())) {
      waiting.push_back(decoding);
    }
  });
  std::ranges::stable_sort(waiting, std::ranges::greater(), &Decoding::hurriedAs);
  const std::size_t budget = kBackdropsDecodedAhead * backdropBytes(density_);
  const auto isAwaited = [&](const std::shared_ptr<Decoding>& decoding) {
    return std::ranges::find(awaited_, decoding) != awaited_.end();
  };
  // Put before the jobs that wait, in the order that they were hurried.
  std::vector<std::function<void()>> first;
  // Once one does not fit, only those that the frame waits for go on, so the rest keep their order.
  bool full = false;
  for (const auto& decoding : waiting) {
    // Any one picture fits, however large.
    full = full || (bytes > 0 && bytes + decoding->byteCount() > budget);
    if (full && awaited_.empty()) break;
    if (full && !isAwaited(decoding)) continue;
    bytes += decoding->byteCount();
    decoding->hand();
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
  forEachLoaded(
      [&](PictureTexture& picture) { picture.uploadAhead(window_.renderer(), deadline); });
}

}  // namespace engine::platform
