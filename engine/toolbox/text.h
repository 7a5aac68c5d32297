// Text as a picture, by SDL2_ttf. The game shows no text, so only the toolbox is built with this.
#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"

namespace engine {

// White, to be tinted; `size` is in design units. Null for the empty text or an unreadable font.
std::shared_ptr<Texture> renderText(const std::string& text, const std::string& fontAsset,
                                    float size);
// `fontName` is the stem of an installed font's file, such as "DejaVuSans". If there is none of
// that name another installed font stands in.
std::shared_ptr<Texture> renderSystemText(const std::string& text, const std::string& fontName,
                                          float size);

}  // namespace engine
