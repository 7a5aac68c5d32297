// The native message boxes that the host's calls ask for. Each is a process of its own, so that the
// game plays on beside it, and none outlives the game, however the game ends.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>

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
  // Its process leads a group of its own, and is reaped as soon as it ends, so that a closed box
  // leaves no zombie behind.
  struct Box {
    pid_t process = 0;
    std::atomic<bool> reaped = false;
    std::jthread reaper;
  };

  void reap(Box& box);

  std::mutex mutex_;  // Held while a box is reaped, so that a box's number is never reused.
  std::list<Box> boxes_;
};

}  // namespace engine::platform
