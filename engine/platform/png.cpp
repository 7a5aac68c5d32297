#include "engine/platform/png.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "engine/file_replacement.h"
#include "engine/log.h"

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

// Premultiplied, in `kTextureFormat`, into `out`. False if the format cannot be converted.
bool convertRows(const SDL_Surface& picture, int first, int count, Uint32* out) {
  const int pitch = picture.w * static_cast<int>(sizeof(Uint32));
  return SDL_ConvertPixels(picture.w, count, picture.format->format,
                           static_cast<const Uint8*>(picture.pixels) + first * picture.pitch,
                           picture.pitch, kTextureFormat, out, pitch) == 0 &&
         SDL_PremultiplyAlpha(picture.w, count, kTextureFormat, out, pitch, kTextureFormat, out,
                              pitch) == 0;
}

// Of a picture with 32 bits to the pixel, or none of alpha. Any other is taken to have clear parts,
// which costs blending but looks the same.
bool hasNoClearPixels(const SDL_Surface& picture) {
  const Uint32 alpha = picture.format->Amask;
  if (alpha == 0) return true;
  if (picture.format->BytesPerPixel != sizeof(Uint32)) return false;
  for (int row = 0; row < picture.h; ++row) {
    const auto* colors = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                         row * picture.pitch);
    if (!std::all_of(colors, colors + picture.w,
                     [alpha](Uint32 color) { return (color & alpha) == alpha; })) {
      return false;
    }
  }
  return true;
}

// Where one pixel of a smaller picture samples the larger, as the GPU samples: between the two
// nearest pixels, with `weight` out of 256 for the second.
struct Tap {
  int first;
  int second;
  Uint32 weight;
};

std::vector<Tap> tapsFor(int from, int to) {
  std::vector<Tap> taps;
  taps.reserve(to);
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double at = std::max((i + 0.5) * step - 0.5, 0.0);
    const int first = std::min(static_cast<int>(at), from - 1);
    taps.push_back({first, std::min(first + 1, from - 1),
                    static_cast<Uint32>(std::lround((at - first) * 256))});
  }
  return taps;
}

// Two channels at a time. Colours are premultiplied, so mixing them leaves no dark fringe.
constexpr Uint32 mix(Uint32 a, Uint32 b, Uint32 weight) {
  constexpr Uint32 kEvenChannels = 0x00ff00ff;
  const Uint32 keep = 256 - weight;
  const Uint32 even = ((a & kEvenChannels) * keep + (b & kEvenChannels) * weight) >> 8;
  const Uint32 odd = ((a >> 8) & kEvenChannels) * keep + ((b >> 8) & kEvenChannels) * weight;
  return (even & kEvenChannels) | (odd & ~kEvenChannels);
}

}  // namespace

std::optional<PixelSize> readPngSize(SDL_RWops& file, std::string_view name) {
  constexpr std::string_view kOpening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::string opening(kOpening.size(), '\0');
  if (SDL_RWread(&file, opening.data(), opening.size(), 1) != 1 || opening != kOpening) {
    return std::nullopt;
  }
  const PixelSize size{static_cast<int>(SDL_ReadBE32(&file)),
                       static_cast<int>(SDL_ReadBE32(&file))};
  if (size.isSensible()) return size;
  // Not a size that is out of bounds but one that no PNG has, if a side is 0 or over 2^31 - 1.
  if (!name.empty() && size.width > 0 && size.height > 0) {
    logWarning("%.*s is %dx%d pixels, and a picture may be at most %dx%d",
               static_cast<int>(name.size()), name.data(), size.width, size.height,
               PixelSize::kLongestSide, PixelSize::kLongestSide);
  }
  return std::nullopt;
}

Surface readPng(SDL_RWops& png, std::optional<PixelSize> size) {
  startCodec();
  const Sint64 start = SDL_RWtell(&png);
  const std::optional<PixelSize> header = readPngSize(png);
  if (!header || (size && header != size) || SDL_RWseek(&png, start, RW_SEEK_SET) != start) {
    return nullptr;
  }
  return Surface(IMG_LoadPNG_RW(&png));
}

std::optional<DecodedPicture> DecodedPicture::decode(SDL_RWops& png, PixelSize size) {
  DecodedPicture picture;
  picture.pixels_ = readPng(png, size);
  if (!picture.pixels_) return std::nullopt;
  SDL_Surface& pixels = *picture.pixels_;

  if (pixels.format->format == SDL_PIXELFORMAT_INDEX8) {
    picture.palette_ = paletteOf(pixels);
    if (!picture.palette_) return std::nullopt;
    picture.opaque_ = hasNoClearPixels(*picture.palette_);
    return picture;
  }
  // Converting a strip at a time would lose a colour key, and such a picture is rare.
  if (SDL_HasColorKey(&pixels)) {
    picture.pixels_ = premultiplied(pixels);
    if (!picture.pixels_) return std::nullopt;
    picture.opaque_ = hasNoClearPixels(*picture.pixels_);
    return picture;
  }
  // The others are converted a strip at a time as they are wanted, so that a large picture is
  // never held twice over.
  picture.converted_ = false;
  std::vector<Uint32> row(pixels.w);
  if (!convertRows(pixels, 0, 1, row.data())) return std::nullopt;
  picture.opaque_ = hasNoClearPixels(pixels);
  return picture;
}

bool DecodedPicture::shrinkTo(PixelSize size) {
  if (size == this->size()) return true;
  Surface shrunk(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, kTextureFormat));
  if (!shrunk) return false;
  // Two rows at a time, so that a picture with a palette is never spelt out whole: this runs beside
  // the frames, and a backdrop's colours would take 12 MiB.
  const auto [width, height] = this->size();
  const std::vector<Tap> columns = tapsFor(width, size.width);
  const std::vector<Tap> rowTaps = tapsFor(height, size.height);
  std::vector<Uint32> upper;
  std::vector<Uint32> lower;
  int upperRow = -1;
  int lowerRow = -1;
  for (int row = 0; row < size.height; ++row) {
    const Tap& between = rowTaps[row];
    if (between.first == lowerRow) {
      std::swap(upper, lower);
      std::swap(upperRow, lowerRow);
    }
    if (between.first != upperRow) upper = rows(upperRow = between.first, 1);
    if (between.second != lowerRow) lower = rows(lowerRow = between.second, 1);
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(shrunk->pixels) + row * shrunk->pitch);
    for (const Tap& column : columns) {
      *out++ = mix(mix(upper[column.first], upper[column.second], column.weight),
                   mix(lower[column.first], lower[column.second], column.weight), between.weight);
    }
  }
  pixels_ = std::move(shrunk);
  palette_.reset();
  converted_ = true;
  return true;
}

std::vector<Uint32> DecodedPicture::rows(int first, int count) const {
  const std::size_t width = pixels_->w;
  if (!palette_ && converted_) {
    const auto wanted = colorsOf(*pixels_).subspan(first * width, count * width);
    return {wanted.begin(), wanted.end()};
  }
  if (!palette_) {
    std::vector<Uint32> colors(count * width);
    // It was converted once when it was decoded, and the format has not changed since.
    convertRows(*pixels_, first, count, colors.data());
    return colors;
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

std::optional<std::string> writePng(SDL_Surface& picture, const std::filesystem::path& path,
                                    Streams streams) {
  startCodec();
  // The encoder does not notice a full disk, so it writes to memory, with room for its worst case.
  constexpr int kOverhead = 1024;
  std::vector<char> bytes(static_cast<std::size_t>(picture.w + 2) * picture.h * 5 + kOverhead);
  const Stream memory(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (IMG_SavePNG_RW(&picture, memory.get(), SDL_FALSE) != 0) {
    return withSdlError("cannot encode " + path.string());
  }

  return replaceFile(path, {bytes.data(), static_cast<std::size_t>(SDL_RWtell(memory.get()))},
                     streams);
}

}  // namespace engine::platform
