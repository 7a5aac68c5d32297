// Where a desktop keeps the user's pictures, and how the game's pictures get there. The game writes
// every picture over the last one, so each is copied into that folder under a name of its own.
#pragma once

#include <chrono>
#include <filesystem>

namespace desktop {

struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path config;  // Where user-dirs.dirs is.

  // The home of `engine::platform::homeFolder`, and $XDG_CONFIG_HOME, which falls back to
  // ~/.config.
  static UserFolders ofThisUser();

  // The folder that xdg-user-dirs records as XDG_PICTURES_DIR, or else ~/Pictures. Empty without
  // a home.
  std::filesystem::path pictures() const;
};

// Copies the picture into `folder`, which it makes if need be, under the local date and time
// `when`. An earlier copy is never overwritten, not even one from the same second, and the copy
// takes its name only once it is whole on the disk, on a file system that can name it so (see
// `engine::createFile`). Gives the path of the copy, and throws
// `std::filesystem::filesystem_error` with the reason if it cannot be made; then nothing of it is
// left in `folder`.
std::filesystem::path keepPicture(const std::filesystem::path& picture,
                                  const std::filesystem::path& folder,
                                  std::chrono::system_clock::time_point when);

}  // namespace desktop
