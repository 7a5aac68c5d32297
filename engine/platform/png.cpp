#include "engine/platform/png.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

namespace engine::platform {
namespace {

// The first use starts the codec, which two threads must not do at once.
void startCodec() { [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG); }

bool isOpaque(const SDL_Surface& picture) {
  const std::span pixels(static_cast<const Uint32*>(picture.pixels),
                         static_cast<std::size_t>(picture.w) * picture.h);
  const Uint32 alpha = picture.format->Amask;
  return std::all_of(pixels.begin(), pixels.end(),
                     [alpha](Uint32 pixel) { return (pixel & alpha) == alpha; });
}

}  // namespace

std::optional<PixelSize> readPngSize(SDL_RWops& file) {
  constexpr std::string_view kOpening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::string opening(kOpening.size(), '\0');
  if (SDL_RWread(&file, opening.data(), opening.size(), 1) != 1 || opening != kOpening) {
    return std::nullopt;
  }
  const PixelSize size{static_cast<int>(SDL_ReadBE32(&file)),
                       static_cast<int>(SDL_ReadBE32(&file))};
  return size.isSensible() ? std::optional(size) : std::nullopt;
}

DecodedPicture decodePng(SDL_RWops& file) {
  startCodec();
  Surface pixels(IMG_LoadPNG_RW(&file));
  if (pixels) pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), kTextureFormat, 0));
  if (!pixels) return {};

  const bool opaque = isOpaque(*pixels);
  if (!opaque) {
    SDL_PremultiplyAlpha(pixels->w, pixels->h, kTextureFormat, pixels->pixels, pixels->pitch,
                         kTextureFormat, pixels->pixels, pixels->pitch);
  }
  return {std::move(pixels), opaque};
}

std::optional<std::string> writePng(SDL_Surface& picture, const std::filesystem::path& path) {
  startCodec();
  // The encoder does not notice a full disk, so it writes to memory, with room for its worst case.
  constexpr int kOverhead = 1024;
  std::vector<char> bytes(static_cast<std::size_t>(picture.w + 2) * picture.h * 5 + kOverhead);
  const Stream memory(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (IMG_SavePNG_RW(&picture, memory.get(), SDL_FALSE) != 0) {
    return withSdlError("cannot encode " + path.string());
  }

  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), SDL_RWtell(memory.get()));
  file.close();
  if (file) return std::nullopt;
  return "cannot write " + path.string() + ": " + std::generic_category().message(errno);
}

}  // namespace engine::platform
