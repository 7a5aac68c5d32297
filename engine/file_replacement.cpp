#include "engine/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kDraftNameTries = 16;
constexpr mode_t kNewFileMode = 0666;  // Less the user's umask.

std::string failure(const std::string& what, int error) {
  return what + ": " + std::generic_category().message(error);
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A device or a pipe cannot be renamed over, and is no file to be kept whole anyway.
bool isStream(const std::filesystem::path& file) {
  struct stat status {};
  return ::lstat(file.c_str(), &status) == 0 &&
         (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode));
}

std::optional<std::string> writeInPlace(const std::filesystem::path& file, std::string_view bytes) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) return failure("cannot write " + file.string(), errno);
  const bool written = writeAll(descriptor, bytes);
  const int error = errno;
  ::close(descriptor);
  if (written) return std::nullopt;
  return failure("cannot write " + file.string(), error);
}

std::string draftName(const std::filesystem::path& file, unsigned number) {
  return format("%s.%08x", file.c_str(), number);
}

// A writer that was killed between making its draft and renaming it leaves the draft behind. One
// that is this old belongs to no writer that is still at work.
void removeAbandonedDrafts(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  constexpr auto kAbandoned = std::chrono::minutes(1);
  const std::string prefix = file.filename().string() + '.';
  const std::size_t length = draftName(file.filename(), 0).size();
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  fs::directory_iterator entry(file.parent_path(), error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename();
    const bool isDraft =
        name.size() == length && name.starts_with(prefix) &&
        name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
    if (!isDraft) continue;
    std::error_code gone;
    const auto written = entry->last_write_time(gone);
    if (!gone && now - written > kAbandoned) fs::remove(entry->path(), gone);
  }
}

}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes) {
  if (isStream(file)) return writeInPlace(file, bytes);
  removeAbandonedDrafts(file);

  // A name that nobody else holds, made exclusively, so that two writers never share a draft and a
  // link planted in advance is never written through. The draft is given the mode that any new
  // file of the user's gets.
  std::string draft;
  int descriptor = -1;
  std::random_device randomness;
  for (int tries = 0; descriptor < 0 && tries < kDraftNameTries; ++tries) {
    draft = draftName(file, randomness());
    descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) return failure("cannot write " + file.string(), errno);

  const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  const int writeError = errno;
  const bool closed = ::close(descriptor) == 0;
  if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) return std::nullopt;

  const int error = !written ? writeError : errno;
  ::unlink(draft.c_str());
  return failure("cannot write " + file.string(), error);
}

}  // namespace engine
