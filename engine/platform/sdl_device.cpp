#include "engine/platform/sdl_device.h"

#include "engine/log.h"
#include "engine/platform/home_folder.h"

namespace engine::platform {

std::filesystem::path SdlDevice::userDataFolder() {
  namespace fs = std::filesystem;
  constexpr const char* kName = "glimmerwick";
  if (const char* data = SDL_getenv("XDG_DATA_HOME");
      data != nullptr && fs::path(data).is_absolute()) {
    if (const Handle<char, SDL_free> made{SDL_GetPrefPath(nullptr, kName)}) return made.get();
    // The game plays on without a folder. Whatever fails to be written there names this path.
    return fs::path(data) / kName;
  }

  // The base-directory rules say to ignore an XDG_DATA_HOME that is empty or relative. SDL takes
  // it as it is, and so would make the folder at the root or wherever the game was started.
  const fs::path home = homeFolder();
  if (home.empty()) return "";
  fs::path folder = home / ".local/share" / kName;
  std::error_code reportedByWhoeverWritesThere;
  if (fs::create_directories(folder, reportedByWhoeverWritesThere)) {
    fs::permissions(folder, fs::perms::owner_all, reportedByWhoeverWritesThere);
  }
  return folder;
}

std::string SdlDevice::languageCode() const {
  const Handle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  return preferred && preferred->language != nullptr ? preferred->language : "en";
}

void SdlDevice::showMessageBox(const std::string& message, const std::string& title) {
  messageBoxes_.show(title, message);
}

}  // namespace engine::platform
