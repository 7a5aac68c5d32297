// Runs the project's programs as a user would, away from the user's own display, sound and files.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/replay/temporary_folder.h"

namespace testing_support {

std::filesystem::path buildFolder();
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);
std::vector<std::string> linesOf(const std::string& text);

// How many times the threads of `process` have gone to sleep so far, whether they waited or were
// put aside; only those whose names begin with `threadPrefix`, if one is given.
long timesAsleep(pid_t process, std::string_view threadPrefix = {});
// Of its main thread alone, which runs the game's loop.
long timesMainThreadAsleep(pid_t process);

// Asks until the answer is yes, and gives up only after far longer than the busiest machine needs.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds pause = std::chrono::milliseconds(20));

// Files may grow no larger than `bytes` while it lasts, and a write that goes past that fails as
// one would on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t bytes);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  std::uintmax_t before_;
};

// It is killed if it is still running when this object goes.
class Process {
 public:
  // `command` may open with settings of the form "NAME=value". It starts in `folder()`.
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // A fresh folder, which is also the process's home and its folder of user data.
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::string output() const { return readFile(folder() / "output"); }
  std::string errors() const { return readFile(folder() / "errors"); }
  // Waits for `text` to appear in either, and notices within a millisecond or so.
  [[nodiscard]] bool prints(std::string_view text) const;

  // Of the process, as in /proc.
  pid_t id() const { return id_; }
  void send(std::string_view input) const;
  // Asks it to end, as Ctrl-C or a window's close button would.
  void interrupt();
  bool hasEnded();
  // Ends its input and waits. A signal gives 128 plus its number; not ending at all gives -1.
  int exitStatus();

 private:
  replay::TemporaryFolder folder_;
  pid_t id_ = 0;
  int input_ = -1;
  std::optional<int> status_;
};

}  // namespace testing_support
