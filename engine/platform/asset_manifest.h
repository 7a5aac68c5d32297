// What the build found in the assets folder: every file, by its path there, and each picture's size
// in pixels. A folder that lacks any of them is a damaged install.
#pragma once

#include <span>
#include <string_view>

#include "engine/platform/pixel_size.h"

namespace engine::platform {

struct ManifestEntry {
  std::string_view path;
  PixelSize size;  // Zero for a file that is no picture.
};

// In the order of the paths.
std::span<const ManifestEntry> assetManifest();

}  // namespace engine::platform
