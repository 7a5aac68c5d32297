// Reading and writing PNG files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_replacement.h"
#include "engine/platform/pixel_size.h"
#include "engine/platform/sdl.h"

namespace engine::platform {

inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// A picture on its way to a texture. It stays as the file gives it, at a byte to the pixel for one
// with a palette, as most are, until then, unless it is shrunk.
class DecodedPicture {
 public:
  // Nothing if the file is damaged, which a header that gives another size than `size` shows
  // before anything is decoded.
  static std::optional<DecodedPicture> decode(SDL_RWops& png, PixelSize size);

  // Smoothly, to a size no larger than the present one. False if there is no memory for it.
  bool shrinkTo(PixelSize size);

  PixelSize size() const { return {pixels_->w, pixels_->h}; }
  bool isOpaque() const { return opaque_; }
  // Premultiplied, in `kTextureFormat`.
  std::vector<Uint32> rows(int first, int count) const;

 private:
  Surface pixels_;
  Surface palette_;        // One row of colours, or null if `pixels_` holds the colours themselves.
  bool converted_ = true;  // Colours in `pixels_` are premultiplied and in `kTextureFormat`.
  bool opaque_ = false;
};

// Reads the header alone. Nothing unless it is that of a PNG of a sensible size. Given the `name`
// of the file, it says so in the log if the picture is larger than any may be.
std::optional<PixelSize> readPngSize(SDL_RWops& file, std::string_view name = {});
// The whole picture, as the file gives it, if it is of a sensible size and, if there is one, of
// `size`. A few bytes of a file can ask for gigabytes of pixels, so the header is read first. Null
// if the file is damaged.
Surface readPng(SDL_RWops& png, std::optional<PixelSize> size = std::nullopt);
// Replaces the file as `replaceFile` does. Gives the reason if that fails.
std::optional<std::string> writePng(SDL_Surface& picture, const std::filesystem::path& path,
                                    Streams streams = Streams::kWrittenInto);

}  // namespace engine::platform
