// Reading and writing PNG files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/pixel_size.h"
#include "engine/platform/sdl.h"

namespace engine::platform {

inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

struct DecodedPicture {
  Surface pixels;  // Premultiplied, in `kTextureFormat`. Null if the file is damaged.
  bool opaque = false;
};

// Reads the header alone. Nothing unless it is that of a PNG of a sensible size.
std::optional<PixelSize> readPngSize(SDL_RWops& file);
DecodedPicture decodePng(SDL_RWops& file);
// Gives the reason if that fails.
std::optional<std::string> writePng(SDL_Surface& picture, const std::filesystem::path& path);

}  // namespace engine::platform
