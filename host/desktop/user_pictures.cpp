#include "host/desktop/user_pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/file_replacement.h"
#include "engine/platform/home_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";
constexpr std::string_view kHome = "$HOME";

fs::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string_view trimmedFront(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

// The quoted value of a line such as `XDG_PICTURES_DIR="$HOME/Pictures"`, as xdg-user-dirs writes
// it: a backslash stands before a quote, a backslash, a dollar or a backquote that is meant.
std::optional<std::string> valueOf(std::string_view line, std::string_view key) {
  line = trimmedFront(line);
  if (!line.starts_with(key)) return std::nullopt;
  line = trimmedFront(line.substr(key.size()));
  if (!line.starts_with('=')) return std::nullopt;
  line = trimmedFront(line.substr(1));
  if (!line.starts_with('"')) return std::nullopt;

  std::string value;
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] == '"') return value;
    if (line[at] == '\\' && at + 1 < line.size()) ++at;
    value += line[at];
  }
  return std::nullopt;  // Never closed.
}

// The value names a folder in the home, "$HOME/...", or anywhere, "/...". Nothing else counts.
std::optional<fs::path> folderOf(const std::string& value, const fs::path& home) {
  if (value.starts_with('/')) return fs::path(value);
  if (value == kHome) return home;
  if (value.starts_with(std::string(kHome) + "/")) return home / value.substr(kHome.size() + 1);
  return std::nullopt;
}

std::string localTime(std::chrono::system_clock::time_point when, const char* pattern) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  std::string text(64, '\0');
  text.resize(std::strftime(text.data(), text.size(), pattern, &fields));
  return text;
}

// Of a regular file alone: the game has just written it, and a pipe in its place would hold the
// camera until something wrote to it.
std::string bytesOf(const fs::path& picture) {
  const int descriptor = ::open(picture.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int error = descriptor < 0 ? errno : 0;
  struct stat status {};
  if (error == 0 && ::fstat(descriptor, &status) != 0) error = errno;
  if (error == 0 && !S_ISREG(status.st_mode)) error = EINVAL;
  std::string bytes;
  std::array<char, 1 << 16> block{};
  while (error == 0) {
    const ssize_t got = ::read(descriptor, block.data(), block.size());
    if (got == 0) break;
    if (got > 0) bytes.append(block.data(), static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) error = errno;
  }
  if (descriptor >= 0) ::close(descriptor);
  if (error != 0) {
    throw fs::filesystem_error("cannot read the picture", picture,
                               std::error_code(error, std::generic_category()));
  }
  return bytes;
}

}  // namespace

UserFolders UserFolders::ofThisUser() {
  UserFolders folders{.home = engine::platform::homeFolder(),
                      .config = fromEnvironment("XDG_CONFIG_HOME")};
  // A relative $XDG_CONFIG_HOME is no setting at all.
  if (!folders.config.is_absolute()) folders.config = folders.home / ".config";
  return folders;
}

fs::path UserFolders::pictures() const {
  if (home.empty()) return "";
  std::optional<fs::path> found;
  std::ifstream dirs(config / "user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    if (const auto value = valueOf(line, kPicturesKey)) {
      if (auto folder = folderOf(*value, home)) found = std::move(folder);
    }
  }
  return found ? *found : home / "Pictures";
}

fs::path keepPicture(const fs::path& picture, const fs::path& folder,
                     std::chrono::system_clock::time_point when) {
  const std::string bytes = bytesOf(picture);
  fs::create_directories(folder);
  const std::string stem = localTime(when, "%Y-%m-%d %H.%M.%S");
  for (int copy = 1;; ++copy) {
    fs::path path = folder / (stem + (copy == 1 ? "" : " (" + std::to_string(copy) + ")") + ".png");
    // The new name is claimed only once the whole picture is on the disk, and never from an
    // earlier copy, not even one that another game made a moment ago.
    const std::error_code error = engine::createFile(path, bytes);
    if (!error) return path;
    if (error != std::errc::file_exists) {
      throw fs::filesystem_error("cannot keep the picture", picture, path, error);
    }
  }
}

}  // namespace desktop
