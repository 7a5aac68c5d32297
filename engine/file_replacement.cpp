#include "engine/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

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

}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes) {
  // mkstemp makes a name that nobody else holds and opens it exclusively, so two writers never
  // share a draft and a link planted in advance is never written through.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = ::mkstemp(draft.data());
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
