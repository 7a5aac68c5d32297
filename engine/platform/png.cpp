#include "engine/platform/png.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "engine/file_replacement.h"

namespace engine::platform {
namespace {

// The first use starts the codec, which two threads must not do at once.
void startCodec() { [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG); }

std::span<const Uint32> colorsOf(const SDL_Surface& converted) {
  return {static_cast<const Uint32*>(converted.pixels),
          static_cast<std::size_t>(converted.w) * converted.h};
}

Surface premultiplied(SDL_Surface& picture) {
  Surface result(SDL_ConvertSurfaceFormat(&picture, kTextureFormat, 0));
  if (result) {
    SDL_PremultiplyAlpha(result->w, result->h, kTextureFormat, result->pixels, result->pitch,
                         kTextureFormat, result->pixels, result->pitch);
  }
  return result;
}

// The colour of every index, in order. A damaged file may use more than its palette has.
Surface paletteOf(SDL_Surface& picture) {
  std::array<Uint8, 256> indices{};
  std::iota(indices.begin(), indices.end(), 0);
  const Surface row(SDL_CreateRGBSurfaceWithFormatFrom(indices.data(), indices.size(), 1, 0,
                                                       indices.size(), SDL_PIXELFORMAT_INDEX8));
  if (!row) return nullptr;
  const SDL_Palette& palette = *picture.format->palette;
  std::array<SDL_Color, indices.size()> colors{};
  colors.fill({0, 0, 0, SDL_ALPHA_OPAQUE});
  std::copy_n(palette.colors, std::min<std::size_t>(palette.ncolors, colors.size()),
              colors.begin());
  // A palette with one clear colour and no half-clear one arrives as a colour key.
  if (Uint32 key = 0; SDL_GetColorKey(&picture, &key) == 0 && key < colors.size()) colors[key] = {};
  SDL_SetPaletteColors(row->format->palette, colors.data(), 0, colors.size());
  return premultiplied(*row);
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

std::optional<DecodedPicture> DecodedPicture::decode(SDL_RWops& png) {
  startCodec();
  DecodedPicture picture;
  picture.pixels_.reset(IMG_LoadPNG_RW(&png));
  if (!picture.pixels_) return std::nullopt;

  const bool indexed = picture.pixels_->format->format == SDL_PIXELFORMAT_INDEX8;
  Surface& colors = indexed ? picture.palette_ : picture.pixels_;
  colors = indexed ? paletteOf(*picture.pixels_) : premultiplied(*picture.pixels_);
  if (!colors) return std::nullopt;
  picture.opaque_ = std::ranges::all_of(
      colorsOf(*colors),
      [alpha = colors->format->Amask](Uint32 color) { return (color & alpha) == alpha; });
  return picture;
}

bool DecodedPicture::shrinkTo(PixelSize size) {
  if (size == this->size()) return true;
  // A picture with a palette needs its colours spelt out, and then its indices can go: this runs
  // beside other decodings, and their peaks add up.
  const auto [width, height] = this->size();
  std::vector<Uint32> spelt;
  Surface whole;
  if (palette_) {
    spelt = rows(0, height);
    pixels_.reset();
    palette_.reset();
    whole.reset(SDL_CreateRGBSurfaceWithFormatFrom(spelt.data(), width, height, 0,
                                                   width * sizeof(Uint32), kTextureFormat));
  } else {
    whole = std::move(pixels_);
  }
  pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, kTextureFormat));
  // Colours are premultiplied, so mixing neighbours leaves no dark fringe.
  return whole && pixels_ &&
         SDL_SoftStretchLinear(whole.get(), nullptr, pixels_.get(), nullptr) == 0;
}

std::vector<Uint32> DecodedPicture::rows(int first, int count) const {
  const std::size_t width = pixels_->w;
  if (!palette_) {
    const auto wanted = colorsOf(*pixels_).subspan(first * width, count * width);
    return {wanted.begin(), wanted.end()};
  }
  const auto palette = colorsOf(*palette_);
  std::vector<Uint32> colors(count * width);
  auto next = colors.begin();
  for (int row = first; row < first + count; ++row) {
    const Uint8* indices = static_cast<const Uint8*>(pixels_->pixels) + row * pixels_->pitch;
    next =
        std::transform(indices, indices + width, next, [&](Uint8 index) { return palette[index]; });
  }
  return colors;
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

  return replaceFile(path, {bytes.data(), static_cast<std::size_t>(SDL_RWtell(memory.get()))});
}

}  // namespace engine::platform
