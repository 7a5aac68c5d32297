#include "engine/platform/asset_folder.h"

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/log.h"
#include "engine/platform/asset_manifest.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// Starts from the library and not from the program, because the program may be a Java runtime.
// The library lies in lib/ of the build folder. Installed, it has a folder of its own in the
// prefix's lib/, which some systems keep one level deeper, in a folder for each architecture.
fs::path shippedAssets() {
  static constexpr char kInThisLibrary = 0;
  static constexpr int kPrefixesTried = 3;
  Dl_info library{};
  if (dladdr(&kInThisLibrary, &library) == 0) return "assets";

  std::error_code error;
  const fs::path inPrefix = "share/glimmerwick/assets";
  const fs::path nearest = fs::canonical(library.dli_fname, error).parent_path().parent_path();
  fs::path prefix = nearest;
  for (int tried = 0; tried < kPrefixesTried; ++tried, prefix = prefix.parent_path()) {
    if (fs::exists(prefix / inPrefix, error)) return prefix / inPrefix;
  }
  return nearest / inPrefix;
}

std::string_view bareName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

AssetFolder::AssetFolder(fs::path root) : root_(root.empty() ? shippedAssets() : std::move(root)) {
  std::error_code error;
  fs::recursive_directory_iterator entry(root_, fs::directory_options::skip_permission_denied,
                                         error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    std::error_code brokenLink;
    if (entry->is_regular_file(brokenLink)) paths_.emplace(entry->path().filename(), entry->path());
  }
  if (paths_.empty()) {
    throw std::runtime_error("the game's pictures and sounds are not in " + root_.string() +
                             "; name their folder with --assets");
  }
  checkComplete();
}

// A game that starts without some of its files can leave a child on a screen with no way on.
void AssetFolder::checkComplete() const {
  constexpr std::size_t kNamed = 3;
  std::vector<std::string_view> missing;
  for (const ManifestEntry& entry : assetManifest()) {
    if (!has(bareName(entry.path))) missing.push_back(entry.path);
  }
  if (missing.empty()) return;

  std::string named;
  for (std::size_t i = 0; i < std::min(missing.size(), kNamed); ++i) {
    named += (i == 0 ? "" : ", ") + std::string(missing[i]);
  }
  if (missing.size() > kNamed) named += ", ...";
  throw std::runtime_error(
      format("%zu of the game's %zu files %s missing from %s (%s); reinstall the game, or name a "
             "complete folder with --assets",
             missing.size(), assetManifest().size(), missing.size() == 1 ? "is" : "are",
             root_.c_str(), named.c_str()));
}

std::optional<PixelSize> AssetFolder::builtPictureSize(std::string_view file) {
  static const auto kSizes = [] {
    std::map<std::string_view, PixelSize, std::less<>> sizes;
    for (const ManifestEntry& entry : assetManifest()) {
      if (entry.size.isSensible()) sizes.emplace(bareName(entry.path), entry.size);
    }
    return sizes;
  }();
  const auto found = kSizes.find(file);
  return found != kSizes.end() ? std::optional(found->second) : std::nullopt;
}

fs::path AssetFolder::pathOf(std::string_view file) const {
  const auto found = paths_.find(file);
  return found == paths_.end() ? "" : found->second;
}

Stream AssetFolder::open(std::string_view file) const {
  return Stream(has(file) ? SDL_RWFromFile(pathOf(file).c_str(), "rb") : nullptr);
}

std::optional<std::string> AssetFolder::read(std::string_view file) const {
  const Stream stream = open(file);
  if (!stream || SDL_RWsize(stream.get()) > kMostBytesRead) return std::nullopt;
  std::size_t size = 0;
  const Handle<void, SDL_free> bytes(SDL_LoadFile_RW(stream.get(), &size, SDL_FALSE));
  if (!bytes) return std::nullopt;
  return std::string(static_cast<const char*>(bytes.get()), size);
}

}  // namespace engine::platform
