// The game's window and the OpenGL renderer that draws in it. Both come into being when they are
// first needed, so a run that draws nothing never pays for them.
#pragma once

#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/platform/pixel_size.h"
#include "engine/platform/sdl.h"

namespace engine::platform {

class Window {
 public:
  struct Options {
    std::string title;
    PixelSize size{1280, 800};
    bool fullscreen = false;
    bool offscreen = false;  // Needs no display, and shows nothing.
  };

  Window(Options options, SurfaceAttributes attributes)
      : options_(std::move(options)), attributes_(attributes) {}

  // Throws `std::runtime_error` without a display or without OpenGL.
  void open();
  SDL_Renderer* renderer();  // Opens the window if need be.

  // In the units of mouse events, which on a dense display are larger than pixels.
  PixelSize size() const;
  // What is drawn on: as `size` until the window opens.
  PixelSize pixelSize() const;
  void resize(PixelSize size);
  void setIcon(SDL_RWops& png);

 private:
  void connectToDisplay();
  void createWindow();
  void createRenderer();

  Options options_;
  SurfaceAttributes attributes_;
  std::optional<SdlModule> video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace engine::platform
