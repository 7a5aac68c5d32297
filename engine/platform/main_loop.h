// Plays an application in a real window, with sound, until it is closed.
#pragma once

#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/platform/window.h"

namespace engine::platform {

struct PlayOptions {
  Window::Options window = {.title = "Glimmerwick"};
  std::string icon = "icon.png";
  std::filesystem::path assets;  // The game's own when empty.
  bool verbose = false;          // Print every log line, and not only the warnings.
};

// Throws `std::runtime_error` without assets, a display or OpenGL, and `std::logic_error` while
// another call plays.
void play(Application& application, Host& host, const PlayOptions& options);

// Makes `play` return after the present frame. Safe from any thread.
void requestQuit();

}  // namespace engine::platform
