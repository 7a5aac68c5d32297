// What an X server shows, for tests of a window on a virtual display.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/sdl.h"

namespace testing_support {

// What the server shows in `window`, as 24-bit RGB. Null if it is no window under X11.
engine::platform::Surface pixelsOnTheServer(SDL_Window* window);

// While it lasts, windows that SDL opens go to a virtual X display, which the whole test program
// shares: it outlives any game that a test leaves open, whose window it has to close.
class OnAVirtualDisplay {
 public:
  OnAVirtualDisplay();
  OnAVirtualDisplay(const OnAVirtualDisplay&) = delete;
  OnAVirtualDisplay& operator=(const OnAVirtualDisplay&) = delete;
  ~OnAVirtualDisplay();

  // Empty if the server could not be started; `problem` says why.
  bool started() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  std::string problem_;
  std::optional<std::string> display_;
  std::optional<std::string> driver_;
};

}  // namespace testing_support
