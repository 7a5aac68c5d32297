// The size of a window or of a picture.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace engine::platform {

struct PixelSize {
  // Beyond this a size comes from a damaged file or a slip of the keyboard.
  static constexpr int kLongestSide = 8192;

  int width = 0;
  int height = 0;

  // Reads the form "1280x800". Nothing unless that gives a sensible size.
  static std::optional<PixelSize> parse(std::string_view text);

  constexpr bool isSensible() const {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
  }
  constexpr Size inUnits(int pixelsPerUnit = 1) const {
    const auto density = static_cast<float>(pixelsPerUnit);
    return {static_cast<float>(width) / density, static_cast<float>(height) / density};
  }
  constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace engine::platform
