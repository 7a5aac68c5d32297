/*
 * Tries the environment, then the password database, and tests each answer before returning it.
 */
#include "engine/platform/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine::platform {

std::filesystem::path homeFolder() {
  namespace fs = std::filesystem;
  if (const char* home = std::getenv("HOME"); home != nullptr && fs::path(home).is_absolute()) {
    return home;
  }
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  // `sysconf` gives -1 where it knows no limit.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives status 0 and a null `found`, so both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || !fs::path(found->pw_dir).is_absolute()) {
    return "";
  }
  return found->pw_dir;
}

}  // namespace engine::platform
