// The user's home folder, which the game's settings and the camera's pictures are kept under.
#pragma once

#include <filesystem>

namespace engine::platform {

// $HOME if it is an absolute path, or else the home that the password database gives this user.
// Empty if neither gives one: a relative or empty $HOME would put the user's files wherever the
// game happened to be started, and an unset one at the root.
std::filesystem::path homeFolder();

}  // namespace engine::platform
