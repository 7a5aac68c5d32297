/*
 * Logs each call from the game and acts on two of them, matched by method name alone: one copies a
 * picture into the user's folder, the other asks the main loop to quit. The answer is true even
 * for a call that is only logged.
 */
#include "host/desktop/desktop_host.h"

#include <filesystem>
#include <iostream>

#include "Classes/frame/demo_class.h"
#include "engine/engine.h"
#include "engine/platform/host_call_text.h"
#include "engine/platform/main_loop.h"
#include "host/desktop/user_pictures.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShare = "SaveImageAndroidJNI";
constexpr std::string_view kBackKeyOnMainMenu = "getInstance";
constexpr std::string_view kAlbum = "Glimmerwick";

// Sharing keeps the picture among the user's own, where the next one cannot overwrite it.
void share(const std::string& file) {
  const fs::path picture = engine::device().writablePath() / file;
  const fs::path pictures = UserFolders::ofThisUser().pictures();
  if (pictures.empty()) {
    engine::logWarning("Your picture is only in %s: there is no home folder to keep it in",
                       picture.c_str());
    return;
  }
  try {
    const fs::path kept = keepPicture(picture, pictures / kAlbum, std::chrono::system_clock::now());
    std::cout << "Your picture is saved as " << kept.string() << std::endl;
    // Posted only once the copy exists, so neither of the paths that end in a warning runs the
    // game's callback.
    engine::postToMainThread(game::saveShareCallback);
  } catch (const fs::filesystem_error& error) {
    engine::logWarning("Your picture is only in %s: %s", picture.c_str(), error.what());
  }
}

}  // namespace

bool DesktopHost::call(const engine::HostCall& call) {
  engine::logInfo("Host: %s", engine::platform::textOf(call).c_str());
  // The first argument must be a string, the picture's path under the writable folder; at and get
  // throw otherwise.
  if (call.method == kShare) share(std::get<std::string>(call.arguments.at(0)));
  if (call.method == kBackKeyOnMainMenu) engine::platform::requestQuit();
  return true;
}

}  // namespace desktop
