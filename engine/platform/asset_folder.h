// The folder of pictures, sounds and data files. Each is known by its bare name, whichever
// subfolder it lies in. Safe to use from any thread.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/pixel_size.h"
#include "engine/platform/sdl.h"

namespace engine::platform {

class AssetFolder {
 public:
  // An empty `root` stands for the folder that was built or installed with the game. Throws
  // `std::runtime_error` if there is no such folder, or if it lacks any file that the game was
  // built with.
  explicit AssetFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  bool has(std::string_view file) const { return paths_.contains(file); }
  // What the build found, even if the file has been damaged since. Nothing for a file that the
  // game was not built with.
  static std::optional<PixelSize> builtPictureSize(std::string_view file);
  std::filesystem::path pathOf(std::string_view file) const;  // Empty if there is no such file.
  Stream open(std::string_view file) const;                   // Null if it cannot be read.
  // The whole file. Nothing if it cannot be read or is larger than `kMostBytesRead`.
  std::optional<std::string> read(std::string_view file) const;

  // Many times the largest of the game's own files, so that a larger one can only be damaged, and
  // reading it whole would take the memory of the machine.
  static constexpr Sint64 kMostBytesRead = 16 << 20;

 private:
  void checkComplete() const;

  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace engine::platform
