/*
 * Copies a window's pixels back from the X server and points SDL at a virtual display for a while.
 * The display belongs to one Xvfb process that starts with the first `OnAVirtualDisplay` and lasts
 * until the program ends; each such object saves the two environment variables it changes and puts
 * them back. Xlib is reached through the copy that SDL has loaded, so nothing here links to it.
 */
#include "tests/support/x11_window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <bit>
#include <cstddef>
#include <cstdlib>

#include "tests/support/process.h"

namespace testing_support {

engine::platform::Surface pixelsOnTheServer(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL compares this version with its own and refuses to fill in the structure without it.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  // SDL has loaded the library, for itself alone.
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  using GetImage =
      XImage* (*)(Display*, ::Window, int, int, unsigned, unsigned, unsigned long, int);
  const auto getImage =
      library != nullptr ? reinterpret_cast<GetImage>(dlsym(library, "XGetImage")) : nullptr;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  XImage* image = getImage != nullptr ? getImage(info.info.x11.display, info.info.x11.window, 0, 0,
                                                 width, height, AllPlanes, ZPixmap)
                                      : nullptr;
  engine::platform::Surface pixels(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
  if (image != nullptr && pixels) {
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      // Moves the channel down to bit 0: with the mask 0xff0000, the pixel 0x123456 is shifted by
      // 16 and gives 0x12. This counts on channels of eight bits.
      return static_cast<Uint8>((pixel & mask) >> std::countr_zero(mask));
    };
    for (int row = 0; row < height; ++row) {
      // Rows start a pitch apart, which may be more than three bytes per pixel.
      auto* to =
          static_cast<Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(row) * pixels->pitch;
      for (int column = 0; column < width; ++column) {
        const unsigned long pixel = image->f.get_pixel(image, column, row);
        *to++ = channel(pixel, image->red_mask);
        *to++ = channel(pixel, image->green_mask);
        *to++ = channel(pixel, image->blue_mask);
      }
    }
  }
  // The image is destroyed by a function of the library, so this comes before the library is let
  // go.
  if (image != nullptr) image->f.destroy_image(image);
  if (library != nullptr) dlclose(library);
  return image != nullptr ? std::move(pixels) : nullptr;
}

namespace {

void restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// Keeps a variable that is unset apart from one that is empty, so that `restore` can bring back
// either.
std::optional<std::string> valueOf(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

OnAVirtualDisplay::OnAVirtualDisplay()
    : display_(valueOf("DISPLAY")), driver_(valueOf("SDL_VIDEODRIVER")) {
  // With -displayfd 1 the server picks a free display and prints its number to its output. Without
  // -noreset it would reset itself whenever its last client leaves.
  static Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "640x480x24"});
  // The newline shows that the number is complete. An early end of the server stops the wait.
  if (!eventually([&] { return server.output().ends_with('\n') || server.hasEnded(); }) ||
      server.hasEnded()) {
    problem_ = "Xvfb did not start: " + server.errors();
    return;
  }
  // The output "7\n" becomes the display ":7".
  setenv("DISPLAY", (":" + linesOf(server.output()).front()).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // An offscreen window before this one leaves SDL told to use no other.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

OnAVirtualDisplay::~OnAVirtualDisplay() {
  restore("DISPLAY", display_);
  restore("SDL_VIDEODRIVER", driver_);
}

}  // namespace testing_support
