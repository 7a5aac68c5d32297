#include "engine/platform/message_boxes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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
  {
    const std::scoped_lock lock(mutex_);
    for (const Box& box : boxes_) {
      if (!box.reaped) kill(-box.process, SIGKILL);
    }
  }
  boxes_.clear();  // Once each is reaped.
}

void MessageBoxes::show(const std::string& title, const std::string& message) {
  // Also what is left of it where no box can be shown.
  logInfo("%s: %s", title.c_str(), message.c_str());
  std::erase_if(boxes_, [](const Box& box) { return box.reaped.load(); });
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) runBox(game, title, message);
  if (box < 0) {
    logWarning("Cannot show the message \"%s\": %s", message.c_str(), std::strerror(errno));
    return;
  }
  // Here too, so that the group is there before the game could end it.
  setpgid(box, box);
  Box& shown = boxes_.emplace_back();
  shown.process = box;
  shown.reaper = std::jthread([this, &shown] { reap(shown); });
}

void MessageBoxes::reap(Box& box) {
  // Waits for the end without reaping, so that the box can still be ended meanwhile by its number.
  siginfo_t ended{};
  while (waitid(P_PID, static_cast<id_t>(box.process), &ended, WEXITED | WNOWAIT) != 0 &&
         errno == EINTR) {
  }
  const std::scoped_lock lock(mutex_);
  waitpid(box.process, nullptr, 0);
  box.reaped = true;
}

}  // namespace engine::platform
