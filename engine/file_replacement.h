// Replaces a file in one step, so that whoever reads it, even another copy of the game writing the
// same file, finds some writer's whole version, and a kill at any moment leaves the old file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to a file of its own beside `file`, flushes it to the disk and renames it over
// `file`. A link that stands at either name is replaced, never followed; a device or a pipe is
// written into. Drafts that a killed writer left beside `file` are cleared away. Gives the reason
// if that fails, and then leaves `file` as it was.
std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
