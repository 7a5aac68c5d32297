// Plays an application in a real window, with sound, until it is closed.
#pragma once

#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/platform/event_router.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/platform/tick_clock.h"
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

// What `play` does once the game has started: ticks 60 times a second, draws and routes events,
// until the game ends or is closed. While nothing moves it waits, and wakes for input, for posted
// work, or for the next tick that changes something.
void runFrames(Engine& engine, EventRouter& events, SdlRenderer& renderer);

// Takes off `clock` the ticks that have come due by `now` and that `quiet`, what the engine said of
// them before, knows to change nothing, and has them pass at once: after a long wait they cost the
// first input no more than a short one.
void runQuietTicks(Engine& engine, TickClock& clock, TickClock::Clock::time_point now,
                   std::uint64_t quiet);

// Makes `play` return after the present frame. Safe from any thread.
void requestQuit();

}  // namespace engine::platform
