#include "host/desktop/desktop_host.h"

#include <iostream>

#include "Classes/frame/demo_class.h"
#include "engine/engine.h"
#include "engine/platform/host_call_text.h"
#include "engine/platform/main_loop.h"

namespace desktop {
namespace {

constexpr std::string_view kShare = "SaveImageAndroidJNI";
constexpr std::string_view kBackKeyOnMainMenu = "getInstance";

void share(const std::string& file) {
  std::cout << "Your picture is saved as " << (engine::device().writablePath() / file).string()
            << std::endl;
  engine::postToMainThread(game::saveShareCallback);
}

}  // namespace

bool DesktopHost::call(const engine::HostCall& call) {
  engine::logInfo("Host: %s", engine::platform::textOf(call).c_str());
  if (call.method == kShare) share(std::get<std::string>(call.arguments.at(0)));
  if (call.method == kBackKeyOnMainMenu) engine::platform::requestQuit();
  return true;
}

}  // namespace desktop
