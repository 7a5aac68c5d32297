#include "engine/platform/sdl_device.h"

#include "engine/log.h"

namespace engine::platform {

std::filesystem::path SdlDevice::userDataFolder() {
  constexpr const char* kName = "glimmerwick";
  if (const Handle<char, SDL_free> made{SDL_GetPrefPath(nullptr, kName)}) return made.get();

  // The game plays on without a folder. Whatever fails to be written there names this path.
  if (const char* data = SDL_getenv("XDG_DATA_HOME")) return std::filesystem::path(data) / kName;
  const char* home = SDL_getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/") / ".local/share" / kName;
}

std::string SdlDevice::languageCode() const {
  const Handle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  return preferred && preferred->language != nullptr ? preferred->language : "en";
}

void SdlDevice::showMessageBox(const std::string& message, const std::string& title) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                               SDL_GetKeyboardFocus()) != 0) {
    logWarning("%s: %s", title.c_str(), message.c_str());
  }
}

}  // namespace engine::platform
