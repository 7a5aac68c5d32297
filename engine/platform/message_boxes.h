// The native message boxes that the host's calls ask for. Each is a process of its own, so that the
// game plays on beside it, and none outlives the game, however the game ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::platform {

class MessageBoxes {
 public:
  MessageBoxes() = default;
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  ~MessageBoxes();  // Closes those that are still open.

  // Over the window that has the keyboard, if there is one.
  void show(const std::string& title, const std::string& message);

 private:
  void forgetClosed();

  std::vector<pid_t> open_;  // Each leads a process group of its own.
};

}  // namespace engine::platform
