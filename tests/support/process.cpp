/*
 * Starts programs with a private home folder and watches them from outside, through files, signals
 * and /proc. Input goes down a socket, while output and errors land in files of the process's
 * folder that are read afresh at each question. Whatever takes time is polled through
 * `eventually`, and the end of a process is collected once and remembered.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Two levels above the running test's own file: a test at build/tests/some_test gives build.
fs::path buildFolder() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string readFile(const fs::path& file) {
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string, which lets callers poll for output that is
  // not there yet.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A newline at the end adds no empty line, but one in the middle counts: "a\n\nb\n" gives "a",
  // "" and "b".
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

namespace {

long timesTaskAsleep(const std::filesystem::path& task) {
  long times = 0;
  std::ifstream status(task / "status");
  for (std::string word; status >> word;) {
    // Matches both the voluntary and the nonvoluntary counter, which are added up. A thread that
    // has ended meanwhile has no status to read and counts as 0.
    if (word.ends_with("ctxt_switches:")) {
      long count = 0;
      status >> count;
      times += count;
    }
  }
  return times;
}

std::filesystem::path tasksOf(pid_t process) {
  return "/proc/" + std::to_string(static_cast<int>(process)) + "/task";
}

}  // namespace

long timesAsleep(pid_t process, std::string_view threadPrefix) {
  long times = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasksOf(process))) {
    std::ifstream name(task.path() / "comm");
    // Reads the first word of the thread's name. An empty prefix fits every name, and a thread
    // that has just ended is skipped.
    if (std::string comm; !(name >> comm) || !comm.starts_with(threadPrefix)) continue;
    times += timesTaskAsleep(task);
  }
  return times;
}

long timesMainThreadAsleep(pid_t process) {
  // On Linux the main thread's task number equals the process's number.
  return timesTaskAsleep(tasksOf(process) / std::to_string(static_cast<int>(process)));
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  // The condition is asked before the clock, so one that already holds returns at once, and it
  // gets a last chance after the final pause.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  before_ = limit.rlim_cur;
  // Lowers the soft limit alone. The hard limit stays, or an ordinary user could not raise the
  // soft one again afterwards.
  limit.rlim_cur = bytes;
  // Otherwise the write that reaches the limit ends the whole test.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = before_;
  // The limit goes back before the signal does, so no write can meet the low limit while the
  // signal is deadly again.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_DFL);
}

Process::Process(std::vector<std::string> command) {
  // `env` applies its arguments from left to right, so settings that open `command` come after
  // these and win over them.
  command.insert(command.begin(),
                 {"env", "--chdir=" + folder().string(), "--unset=DISPLAY",
                  "--unset=WAYLAND_DISPLAY", "--unset=XDG_RUNTIME_DIR", "--unset=XDG_SESSION_TYPE",
                  "--unset=SDL_VIDEODRIVER", "--unset=XDG_CONFIG_HOME", "SDL_AUDIODRIVER=dummy",
                  "HOME=" + folder().string(), "XDG_DATA_HOME=" + folder().string()});
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers lead into the strings of `command`, which must stay unchanged until the process
  // has been started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A socket rather than a pipe, so that writing to a process that has ended raises no signal.
  std::array<int, 2> ends{};
  // Close-on-exec keeps the child from inheriting `ends[1]`. With a copy of that end open, it
  // would not see its input end.
  socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
  input_ = ends[1];
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[0], STDIN_FILENO);
  for (const auto& [stream, name] :
       {std::pair{STDOUT_FILENO, "output"}, {STDERR_FILENO, "errors"}}) {
    posix_spawn_file_actions_addopen(&files, stream, (folder() / name).c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
  }
  // The result is the error itself, not `errno`. It tells whether `env` could start; a program
  // that `env` cannot find shows up later as exit status 127.
  const int error = posix_spawnp(&id_, "env", &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(ends[0]);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a process");
}

Process::~Process() {
  interrupt();
  // Ending may take up to the deadline of `eventually`. After that comes the kill, and the wait
  // collects the process so that no zombie stays.
  if (exitStatus() < 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(input_);
}

bool Process::prints(std::string_view text) const {
  return eventually([&] { return (output() + errors()).find(text) != std::string::npos; }, 1ms);
}

void Process::send(std::string_view input) const {
  ::send(input_, input.data(), input.size(), MSG_NOSIGNAL);
}

void Process::interrupt() {
  // An ended process is collected by `hasEnded`, and its number may then belong to another one, so
  // no signal is sent.
  if (!hasEnded()) kill(id_, SIGTERM);
}

bool Process::hasEnded() {
  int status = 0;
  // A process can be collected only once, hence the stored status. While it runs, WNOHANG makes
  // the call return 0. An end by SIGTERM, signal 15, gives 143.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_.has_value();
}

int Process::exitStatus() {
  // Programs that read to the end of their input finish by this. Nothing can be sent to the
  // process afterwards.
  shutdown(input_, SHUT_WR);
  return eventually([this] { return hasEnded(); }) ? *status_ : -1;
}

}  // namespace testing_support
