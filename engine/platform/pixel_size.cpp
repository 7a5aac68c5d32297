/*
 * Splits the text at its first 'x' and leaves it to `isSensible` to judge the two numbers.
 */
#include "engine/platform/pixel_size.h"

#include "engine/platform/command_line.h"

namespace engine::platform {

std::optional<PixelSize> PixelSize::parse(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // A side that cannot be read becomes 0, which `isSensible` refuses.
  const PixelSize size{parseNumber<int>(text.substr(0, cross)).value_or(0),
                       parseNumber<int>(text.substr(cross + 1)).value_or(0)};
  return size.isSensible() ? std::optional(size) : std::nullopt;
}

}  // namespace engine::platform
