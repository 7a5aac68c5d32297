#include "engine/platform/message_boxes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/log.h"
#include "engine/platform/sdl.h"

namespace engine::platform {
namespace {

// SDL shows a box in a process that it starts for it, so the box's own process group holds both.
void endTheBox(int /*signal*/) { kill(0, SIGKILL); }

[[noreturn]] void runBox(pid_t game, const std::string& title, const std::string& message) {
  setpgid(0, 0);
  std::signal(SIGTERM, endTheBox);
  // Sent when the game's thread that asked for the box ends, even if it is killed.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != game) endTheBox(SIGTERM);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                           SDL_GetKeyboardFocus());
  // Whatever the game has set to run at its exit is the game's alone.
  _exit(0);
}

}  // namespace

MessageBoxes::~MessageBoxes() {
  for (const pid_t box : open_) {
    kill(-box, SIGKILL);
    waitpid(box, nullptr, 0);
  }
}

void MessageBoxes::show(const std::string& title, const std::string& message) {
  // Also what is left of it where no box can be shown.
  logInfo("%s: %s", title.c_str(), message.c_str());
  forgetClosed();
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) runBox(game, title, message);
  if (box < 0) {
    logWarning("Cannot show the message \"%s\": %s", message.c_str(), std::strerror(errno));
    return;
  }
  // Here too, so that the group is there before the game could end it.
  setpgid(box, box);
  open_.push_back(box);
}

void MessageBoxes::forgetClosed() {
  std::erase_if(open_, [](pid_t box) { return waitpid(box, nullptr, WNOHANG) == box; });
}

}  // namespace engine::platform
