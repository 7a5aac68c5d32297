/*
 * Draws white text with SDL2_ttf, encodes the surface as PNG in memory and gives the bytes to the
 * current engine's renderer. The two public functions differ only in where the font comes from, an
 * asset or an installed file, and share one rendering path.
 */
#include "engine/toolbox/text.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/engine.h"
#include "engine/platform/sdl.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using platform::Surface;

fs::path findSystemFont(const std::string& name) {
  fs::path standIn;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator("/usr/share/fonts", error)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".ttf") continue;
    if (path.stem() == name) return path;
    // The smallest path stands in, so the choice does not depend on the order in which the folders
    // are read.
    if (standIn.empty() || path < standIn) standIn = path;
  }
  return standIn;
}

std::string toPng(SDL_Surface& picture) {
  constexpr std::size_t kHeaderRoom = 4096;
  // Room for twice the raw pixels: a picture 20 rows high with a pitch of 400 bytes gets 2 * 400 *
  // 20 + 4096 = 20096. The string is then cut to the bytes written, or to nothing if encoding
  // fails.
  std::string png(2 * static_cast<std::size_t>(picture.pitch) * picture.h + kHeaderRoom, '\0');
  const platform::Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  png.resize(IMG_SavePNG_RW(&picture, stream.get(), 0) == 0 ? SDL_RWtell(stream.get()) : 0);
  return png;
}

// Takes `fontFile` over. It may be null.
std::shared_ptr<Texture> render(const std::string& text, SDL_RWops* fontFile,
                                const std::string& fontName, float size) {
  if (TTF_WasInit() == 0) TTF_Init();
  const auto pixels = static_cast<int>(std::lround(size * kPixelsPerUnit));
  const platform::Handle<TTF_Font, TTF_CloseFont> font(
      fontFile ? TTF_OpenFontRW(fontFile, 1, pixels) : nullptr);
  if (!font) {
    reportMissingAsset(fontName);
    return nullptr;
  }
  const Surface picture(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}));
  if (!picture) return nullptr;
  return Engine::current().backend.renderer.textureFromPng(text, toPng(*picture));
}

}  // namespace

std::shared_ptr<Texture> renderText(const std::string& text, const std::string& fontAsset,
                                    float size) {
  // SDL reads these bytes in place, so they must outlive the font, which is closed before render
  // returns.
  const std::string bytes = device().readAsset(fontAsset).value_or("");
  return render(text, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), fontAsset,
                size);
}

std::shared_ptr<Texture> renderSystemText(const std::string& text, const std::string& fontName,
                                          float size) {
  return render(text, SDL_RWFromFile(findSystemFont(fontName).c_str(), "rb"), fontName, size);
}

}  // namespace engine
