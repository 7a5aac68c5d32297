// The two kinds of texture: a picture from a file and a target to draw into. Neither takes any
// memory for its pixels until they are wanted, and neither holds more pixels than the window
// needs.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/png.h"
#include "engine/texture.h"

namespace engine::platform {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// Pixels per design unit that a window of that size needs: in steps of a quarter, from one up to
// the density of the files.
float densityFor(PixelSize window);
// Whole pixels, rounded up.
PixelSize pixelsFor(Size units, float density);

// Made with `std::make_shared` alone, so that what keeps a drawing to draw it again can keep its
// textures too.
class SdlTexture : public Texture, public std::enable_shared_from_this<SdlTexture> {
 public:
  SdlTexture(std::string name, Size units, PixelSize pixelSize)
      : Texture(std::move(name), units), pixelSize_(pixelSize) {}

  // The pixels as they are now. Null if there is nothing to show.
  virtual SDL_Texture* pixelsToDraw() = 0;
  // Known once the pixels are in.
  virtual bool isOpaque() const { return false; }

  PixelSize pixelSize() const { return pixelSize_; }
  // What its pixels take, or will once they are in.
  virtual std::size_t byteCount() const { return bytesPerRow() * pixelSize_.height; }
  // Changes whenever the pixels do, and is never the same for two textures, even two that come to
  // lie at the same address. A frame that shows the same stamps shows the same pixels.
  std::uint64_t stamp() const { return stamp_; }

 protected:
  std::size_t bytesPerRow() const { return pixelSize_.width * sizeof(Uint32); }
  void setPixelSize(PixelSize size) { pixelSize_ = size; }
  TextureHandle create(SDL_Renderer* renderer, SDL_TextureAccess access) const;
  void renewStamp() { stamp_ = nextStamp(); }

  TextureHandle texture_;

 private:
  static std::uint64_t nextStamp();

  PixelSize pixelSize_;
  std::uint64_t stamp_ = nextStamp();
};

// Opens a picture's file anew, on any thread.
using StreamSource = std::function<Stream()>;

// The decoding of one file at one density, done by whichever thread asks first.
class Decoding {
 public:
  Decoding(std::shared_ptr<const StreamSource> source, PixelSize fileSize, PixelSize wanted)
      : source_(std::move(source)), fileSize_(fileSize), wanted_(wanted) {}

  // Waits if another thread is at it. Nothing if the file is damaged or is not of its size.
  const std::optional<DecodedPicture>& finish();
  bool isFinished() const { return finished_; }
  // What the pixels can take once decoded, until they are uploaded.
  std::size_t byteCount() const {
    return static_cast<std::size_t>(wanted_.width) * wanted_.height * sizeof(Uint32);
  }
  // Puts it before the others that are not hurried. True the first time only.
  bool hurry(std::uint64_t turn) {
    if (hurriedAs_ != 0) return false;
    hurriedAs_ = turn;
    return true;
  }
  bool isHurried() const { return hurriedAs_ != 0; }
  // Among those hurried, the higher goes first.
  std::uint64_t hurriedAs() const { return hurriedAs_; }
  // Given to a decoder thread, which may or may not have begun it.
  bool isHanded() const { return handed_; }
  void hand() { handed_ = true; }

 private:
  std::shared_ptr<const StreamSource> source_;
  PixelSize fileSize_;
  PixelSize wanted_;
  std::once_flag once_;
  std::atomic<bool> finished_ = false;
  std::uint64_t hurriedAs_ = 0;  // These two on the main thread alone.
  bool handed_ = false;
  std::optional<DecodedPicture> picture_;
};

// A texture that covers the whole design, left behind for the next picture of its size.
struct SpareBackdrop {
  TextureHandle texture;
  PixelSize size;
};

// A picture from a file, and its life from the moment it is loaded: each state below, and all that
// moves it from one to the next, is here.
class PictureTexture : public SdlTexture {
 public:
  using Clock = std::chrono::steady_clock;

  // What moves it on:
  //   kLoading  -> kWhole     every row of its pixels is uploaded
  //   kWhole    -> kChanging  `raiseDensity`, or `lowerDensity` for one kept ready
  //   kChanging -> kWhole     every row at the new density is uploaded
  //   kWhole    -> kLetGo     `letGo`
  //   kLetGo    -> kWhole     uploaded again, when a frame wants it
  //   any       -> kFailed    its file cannot be read at the density wanted
  // While it is loading or changing, its pixels are decoded, then uploaded a strip at a time; the
  // density can rise again on the way. A failed picture stays so: nothing moves it on.
  enum class State {
    kLoading,   // Nothing to show yet.
    kWhole,     // Every pixel in, at its density.
    kChanging,  // Shows its pixels at one density while those of another are readied.
    kLetGo,     // Gave back its pixels, and shows nothing until it is uploaded again.
    kFailed,    // Its file cannot be read: it shows nothing, and is named once when drawn.
  };

  // `fileSize` is at the files' density, and the pixels are made at `density`. A software renderer
  // can take several frames over making a texture that fills the screen. So a picture of that size
  // leaves its own in `spare`, and the next scene's takes it from there.
  PictureTexture(std::string name, PixelSize fileSize, StreamSource source, float density,
                 SpareBackdrop& spare);
  PictureTexture(const PictureTexture&) = delete;
  PictureTexture& operator=(const PictureTexture&) = delete;
  ~PictureTexture() override;

  State state() const { return state_; }
  // Which while it is changing are the pixels of the old density.
  SDL_Texture* pixelsToDraw() override;
  bool isOpaque() const override { return opaque_; }
  std::size_t byteCount() const override {
    return state_ == State::kLetGo ? 0 : SdlTexture::byteCount();
  }

  // A frame can draw it without waiting: whole, changing, or failed for good.
  bool canBeDrawnNow() const {
    return state_ == State::kWhole || state_ == State::kChanging || state_ == State::kFailed;
  }
  // Has pixels decoded or uploaded for it, as it is loading or changing.
  bool isBeingReadied() const { return state_ == State::kLoading || state_ == State::kChanging; }
  // The decoding that readies it, or that would once it is let go. Null when it is whole or
  // failed. For a worker thread to finish.
  const std::shared_ptr<Decoding>& decoding() const { return decoding_; }

  // Readies the pixels of `density`, if the picture has fewer than that needs, and then gives the
  // new decoding. The old pixels are shown until the new ones are in.
  std::shared_ptr<Decoding> raiseDensity(float density);
  // The opposite, for a whole picture kept ready that nothing draws for now: readies it again with
  // the pixels of `density`, and shows the ones it has until those are in. It is raised again as
  // any picture is once a frame shows it.
  std::shared_ptr<Decoding> lowerDensity(float density);
  float density() const { return density_; }
  // Uploads more of a picture that is being readied, or that is let go and was decoded again
  // ahead, if it has been decoded, until `deadline`.
  void uploadAhead(SDL_Renderer* renderer, Clock::time_point deadline);
  // All of it, decoding it first if no other thread has.
  void uploadNow(SDL_Renderer* renderer) { upload(renderer, Clock::time_point::max()); }

  // Gives back the pixels of a whole picture, to be decoded again when it is next wanted.
  void letGo();
  // The last frame, as the loader counts them, that showed it or was about to.
  std::uint64_t lastWanted() const { return lastWanted_; }
  void markWanted(std::uint64_t frame) { lastWanted_ = frame; }

 private:
  bool isBackdrop() const;
  std::shared_ptr<Decoding> decodeAt(float density);
  void startDecoding();
  void upload(SDL_Renderer* renderer, Clock::time_point deadline);

  State state_ = State::kLoading;
  PixelSize fileSize_;
  std::shared_ptr<const StreamSource> source_;
  float density_;
  std::shared_ptr<Decoding> decoding_;
  SpareBackdrop& spare_;
  TextureHandle incoming_;  // Being uploaded, to replace `texture_` once it is whole.
  int rowsUploaded_ = 0;
  bool opaque_ = false;
  std::uint64_t lastWanted_ = 0;
};

class TargetTexture : public SdlTexture {
 public:
  // One that covers the whole design at `density`, and is never given more than `mostDensity`.
  TargetTexture(float density, float mostDensity)
      : SdlTexture({}, kDesignSize, pixelsFor(kDesignSize, std::min(density, mostDensity))),
        density_(std::min(density, mostDensity)),
        mostDensity_(mostDensity) {}
  // One of a size that never changes.
  explicit TargetTexture(PixelSize size) : SdlTexture({}, kDesignSize, size) {}

  // What was painted into it since it was last cleared, with the textures that it was painted from.
  struct Painting {
    DrawList list;
    std::vector<std::shared_ptr<SdlTexture>> textures;
  };

  bool wouldGrow(float density) const { return std::min(density, mostDensity_) > density_; }
  // Moves what it holds onto more pixels, if `density` needs more than it has. Enlarged, they are
  // not as sharp as pixels painted anew.
  void raiseDensity(SDL_Renderer* renderer, float density);
  // Keeps what was painted, so that it can be painted anew at a higher density.
  void remember(const DrawList& list);
  // All that was painted since it was last cleared, and then it is clear. Nothing if that was more
  // than is worth keeping, or if it cannot be painted again.
  std::optional<std::vector<Painting>> takePaintings();

  SDL_Texture* pixelsToDraw() override { return blank_ ? nullptr : texture_.get(); }
  // A target takes memory only once something is drawn into it, and not after it is cleared.
  std::size_t byteCount() const override { return texture_ ? SdlTexture::byteCount() : 0; }

  // Gives back its pixels, if it has any.
  void clear();
  // Sends the renderer's drawing here. False if there is no room for the pixels.
  bool bind(SDL_Renderer* renderer);

 private:
  float density_ = 0;
  float mostDensity_ = 0;
  bool blank_ = true;
  std::vector<Painting> paintings_;
  std::size_t verticesKept_ = 0;
  bool keepsPaintings_ = true;  // Until it is cleared.
};

}  // namespace engine::platform
