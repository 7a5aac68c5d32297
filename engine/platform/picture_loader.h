// Readies pictures for the frames that show them. Files are decoded ahead on a worker thread, as
// far as a budget of memory allows, and uploaded a strip at a time, so that a scene's pictures are
// ready by the time a transition uncovers it. A frame asks twice: before it is drawn, whether it
// can be drawn, and once it is drawn, to ready what waits for later, which then has a share of the
// frame's time while the frame is drawn and waits to be shown. A small picture that no frame has
// wanted for a while gives back its pixels, and is decoded again when a frame wants it, on the spot
// as far as the frame's budget goes. Every number that it goes by is in picture_policy.h; what each
// picture is, in its `State`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/sdl_texture.h"
#include "engine/platform/window.h"
#include "engine/platform/workers.h"

namespace engine::platform {

class PictureLoader {
 public:
  using Clock = PictureTexture::Clock;

  enum class Mode {
    kAhead,
    kWhenDrawn,  // For runs that draw little or nothing: no thread, and nothing done early.
  };

  // The window is opened only once a picture is uploaded.
  PictureLoader(Window& window, float density, Mode mode);

  // Pixels per design unit of the pictures that are loaded from now on. It only ever rises.
  float density() const { return density_; }
  // What the texture that is kept for the next backdrop takes.
  std::size_t spareBytes() const;
  // Nothing is left to do for the frames shown so far: no frame is held, no picture is being
  // readied, and none waits for its time to give back the spare or be held at fewer pixels.
  bool isSettled() const;

  // `fileSize` is the file's own, at the files' density.
  std::shared_ptr<PictureTexture> load(std::string name, PixelSize fileSize, StreamSource source);

  // The first call of a frame that is shown in a window of `surface`'s size, before it is drawn.
  // Uploads what `list` shows and has been decoded, and puts what it and `hidden`, which will be
  // shown once it is uncovered, still need before all other decoding. True when the frame is to be
  // drawn: all of `list` can be drawn now, some of it perhaps still at a lower density, or it has
  // been held for as long as a frame is, and all of it has been readied whatever that took.
  bool prepare(const DrawList& list, const DrawList& hidden, PixelSize surface);
  // The second, once the frame has been drawn or held: uploads what `list` shows at a higher
  // density than it has, then what `hidden` will show, and then the rest, for the frame's share.
  void loadAhead(const DrawList& list, const DrawList& hidden);
  // The pictures that the last frame held was held for and that had never been ready: not those
  // let go that were more than it could decode again itself.
  const std::vector<std::string>& picturesHeldFor() const { return heldFor_; }
  // Returns when what has been handed to the decoder is decoded, doing it here if need be. For
  // runs that stand for a machine whose decoder keeps up with the frames.
  void finishDecoding();
  // All that `list` shows, in a window of `surface`'s size, however long it takes.
  void prepareWhole(const DrawList& list, PixelSize surface);
  // All that `list` shows, at the density of the frames so far, however long it takes. For
  // drawing into a target.
  void readyWhole(const DrawList& list);

 private:
  void raiseDensity(PixelSize surface);
  // Readies a picture that the frame shows, as far as it can at once, and puts its decoding among
  // the `urgent` if it is still to be done. `decodedHere` counts the bytes that the frame has
  // decoded itself. True if it can be drawn now.
  bool readyShown(PictureTexture& picture, std::vector<std::shared_ptr<Decoding>>& urgent,
                  std::size_t& decodedHere);
  // For a frame whose pictures are not all ready: true if it is to be held, and false if it has
  // been held for long enough and all of `list` has been readied now.
  bool hold(const DrawList& list, PixelSize surface);
  // Puts the decodings before all the others, in their order, each the first time only.
  void hurry(const std::vector<std::shared_ptr<Decoding>>& decodings);
  // Hands the decoder what fits beside the pictures that it has decoded and that still wait.
  void startDecoding();
  void uploadAhead(Clock::time_point deadline);
  // Lets go the small pictures that no frame has wanted since the frame `since`, or for a while.
  void letGoUnwanted(std::optional<std::uint64_t> since = std::nullopt);
  // The largest picture that is let go when unwanted, in bytes.
  std::size_t mostLetGo() const;
  // What a frame may decode itself of the pictures that it shows and that were let go, in bytes.
  std::size_t mostDecodedHere() const;
  // A picture that is kept ready and large enough to be worth holding at fewer pixels.
  bool isHeldLower(const PictureTexture& picture) const;
  // Those still loaded, in the order that they were.
  template <typename Each>
  void forEachLoaded(const Each& each) const {
    for (const auto& loaded : pictures_) {
      if (const auto picture = loaded.lock()) each(*picture);
    }
  }

  Window& window_;
  float density_;
  bool hasPrepared_ = false;    // A frame that is shown.
  std::uint64_t frame_ = 0;     // Frames prepared so far.
  bool hides_ = false;          // The last frame had a scene behind a transition.
  std::uint64_t lastLeft_ = 0;  // The frame that the last transition began in.
  int heldInARow_ = 0;
  std::uint64_t hurried_ = 0;  // Decodings hurried so far.
  Clock::time_point lastLoadAhead_;
  // Every picture loaded, whatever its state, in the order that they were.
  std::vector<std::weak_ptr<PictureTexture>> pictures_;
  // The decodings that the last frame was held for, which the budget does not hold back.
  std::vector<std::shared_ptr<Decoding>> awaited_;
  std::vector<std::string> heldFor_;
  SpareBackdrop spareBackdrop_;
  std::optional<Workers> decoder_;  // Last, so that it stops before the rest goes.
};

}  // namespace engine::platform
