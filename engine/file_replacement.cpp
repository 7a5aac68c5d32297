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

// A device or a pipe is no file to be kept whole, and the user may have put it there to take the
// bytes: the keys in /dev/null, for one.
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

// Hidden, so that a file manager or a picture viewer lists no draft beside the files.
std::string draftName(const std::filesystem::path& file, unsigned number) {
  return (file.parent_path() / format(".%s.%08x", file.filename().c_str(), number)).string();
}

// Of any file in the folder, or of `file` as earlier versions named it, unhidden.
bool isDraft(std::string_view name, std::string_view file) {
  constexpr std::size_t kNumberLength = 8;  // As `draftName` writes it.
  if (name.size() <= kNumberLength + 1) return false;
  const std::size_t stem = name.size() - kNumberLength - 1;
  if (name[stem] != '.' ||
      name.find_first_not_of("0123456789abcdef", stem + 1) != std::string_view::npos) {
    return false;
  }
  const std::string_view of = name.substr(0, stem);
  return (of.size() > 1 && of.starts_with('.')) || of == file;
}

// A writer that was killed between making its draft and naming it leaves the draft behind, and the
// name that it was for may never be written again, as a new picture's is not. One that is this old
// belongs to no writer that is still at work.
void removeAbandonedDrafts(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  constexpr auto kAbandoned = std::chrono::minutes(1);
  const std::string ownName = file.filename();
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  fs::directory_iterator entry(file.parent_path(), error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    if (!isDraft(entry->path().filename().native(), ownName)) continue;
    std::error_code gone;
    const auto written = entry->last_write_time(gone);
    if (!gone && now - written > kAbandoned) fs::remove(entry->path(), gone);
  }
}

// A file made exclusively, written and flushed to the disk, or else the reason why not; it is
// removed again unless it is kept. Made exclusively, two writers never share it and a link planted
// in advance is never written through. It is given the mode that any new file of the user's gets.
class NewFile {
 public:
  enum class Name {
    kDraft,  // Beside the file, under a name that nobody else holds.
    kFinal,  // The file's own, which nothing may hold yet.
  };

  NewFile(const std::filesystem::path& file, std::string_view bytes, Name name) {
    int descriptor = -1;
    if (name == Name::kFinal) {
      path_ = file;
      descriptor = create(path_);
    } else {
      std::random_device randomness;
      for (int tries = 0; descriptor < 0 && tries < kDraftNameTries; ++tries) {
        path_ = draftName(file, randomness());
        descriptor = create(path_);
        if (descriptor < 0 && errno != EEXIST) break;
      }
    }
    if (descriptor < 0) {
      error_ = errno;
      path_.clear();
      return;
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    error_ = written ? 0 : errno;
    if (::close(descriptor) != 0 && error_ == 0) error_ = errno;
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // Zero once it is whole on the disk.
  int error() const { return error_; }
  const std::string& path() const { return path_; }
  // It has taken its final name, or has no name left to remove.
  void keep() { path_.clear(); }

 private:
  static int create(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  }

  std::string path_;
  int error_ = 0;
};

// A rename or a link is on the disk only once the folder that holds it is. A file system that
// cannot flush a folder keeps its names some other way, so a refusal is no failure.
void flushFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// What a file system answers for a kind of call that it does not have at all.
bool isUnsupported(int error) { return error == ENOSYS || error == EOPNOTSUPP; }

// The file system can give a draft a name neither by a link nor by a rename that replaces nothing.
constexpr int kNoClaimHere = -1;

// Gives the draft the name `file` if nothing has that name, even a moment ago by another writer,
// which a rename would replace. The draft's own name is gone then. Gives the error if not.
int claimName(const std::string& draft, const std::filesystem::path& file) {
  if (::link(draft.c_str(), file.c_str()) == 0) {
    ::unlink(draft.c_str());
    return 0;
  }
  // A file system without hard links, such as that of many a memory card, may still rename
  // without replacing.
  if (errno != EPERM && !isUnsupported(errno)) return errno;
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL says that it cannot do that either.
  return errno == EINVAL || isUnsupported(errno) ? kNoClaimHere : errno;
}

}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes,
                                       Streams streams) {
  if (streams == Streams::kWrittenInto && isStream(file)) return writeInPlace(file, bytes);
  removeAbandonedDrafts(file);

  NewFile draft(file, bytes, NewFile::Name::kDraft);
  int error = draft.error();
  if (error == 0 && std::rename(draft.path().c_str(), file.c_str()) == 0) {
    draft.keep();
    flushFolderOf(file);
    return std::nullopt;
  }
  if (error == 0) error = errno;
  return failure("cannot write " + file.string(), error);
}

std::error_code createFile(const std::filesystem::path& file, std::string_view bytes) {
  removeAbandonedDrafts(file);
  int error = 0;
  {
    NewFile draft(file, bytes, NewFile::Name::kDraft);
    error = draft.error();
    if (error == 0) error = claimName(draft.path(), file);
    if (error == 0) draft.keep();
  }
  // Where nothing can name a draft without replacing what may be there, as on a memory card or a
  // network folder through FUSE, the file is written under its own name, made exclusively, and
  // taken away again if that fails. Only a kill while it is written leaves a part of it. The draft
  // is gone by then, so that a file that leaves room for no second copy still fits.
  if (error == kNoClaimHere) {
    NewFile made(file, bytes, NewFile::Name::kFinal);
    error = made.error();
    if (error == 0) made.keep();
  }
  if (error == 0) flushFolderOf(file);
  return {error, std::generic_category()};
}

}  // namespace engine
