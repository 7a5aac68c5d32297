// Shows part of the window's back buffer without swapping it, where OpenGL is a software
// rasteriser under X11. Drawing only what has changed then costs only that part, also to show it,
// and the back buffer keeps the whole frame for the next. A graphics card draws the whole window
// for next to nothing, and swaps in step with the display, so it is left to swap.
#pragma once

#include "engine/platform/pixel_size.h"
#include "engine/platform/sdl.h"

namespace engine::platform {

class PartialPresent {
 public:
  // Finds out whether it can, with the renderer's context current.
  explicit PartialPresent(SDL_Renderer* renderer);

  bool isAvailable() const { return copy_ != nullptr; }
  // Whether OpenGL draws on the processor, where drawing the whole window costs the most. Else a
  // frame is best drawn whole, as it is cheap, with no copy of the last one to keep.
  bool drawsInSoftware() const { return software_; }
  // Shows `part`, in pixels from the top left of a window of `size`, once the renderer has drawn.
  void show(const SDL_Rect& part, PixelSize size);

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);

  SDL_Renderer* renderer_;
  bool software_;
  CopySubBuffer copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace engine::platform
