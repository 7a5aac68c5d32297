// What an X server shows, for tests of a window on a virtual display.
#pragma once

#include "engine/platform/sdl.h"

namespace testing_support {

// What the server shows in `window`, as 24-bit RGB. Null if it is no window under X11.
engine::platform::Surface pixelsOnTheServer(SDL_Window* window);

}  // namespace testing_support
