// Replaces a file in one step, so that whoever reads it, even another copy of the game writing the
// same file, finds some writer's whole version, and a kill at any moment leaves the old file whole.
// Makes a new file in the same way, so that nobody ever finds it half written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// What may stand at the name already.
enum class Streams {
  kWrittenInto,  // A device or a pipe there was put by the user to take the bytes.
  kReplaced,     // The bytes make a file that is kept, and a device or a pipe is in the way.
};

// Writes `bytes` to a file of its own beside `file`, flushes it to the disk and renames it over
// `file`, and then flushes the folder, so that the new file is on the disk when this returns. A
// link that stands at either name is replaced, never followed; a device or a pipe is written into
// or replaced as `streams` says. Drafts are hidden, and those that a killed writer left in the
// folder of `file`, for any file, are cleared away.
// Gives the reason if that fails, and then leaves `file` as it was.
std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes,
                                       Streams streams = Streams::kWrittenInto);

// As `replaceFile`, but for a `file` that must not exist yet: it is linked to its draft, and never
// takes the place of anything. Fails with `std::errc::file_exists` if anything stands at `file`.
// On any failure no trace of the new file is left. A file system that can neither link nor rename
// without replacing gets the file written under its own name, made exclusively, so that only a
// kill while it is written could leave a part of it there.
std::error_code createFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
