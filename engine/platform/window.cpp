#include "engine/platform/window.h"

#include <stdexcept>
#include <string_view>

#include "engine/platform/png.h"

namespace engine::platform {
namespace {

constexpr const char* kNoOpenGl = "the game needs OpenGL or OpenGL ES, and neither works here";

// Without a display SDL falls back on a driver that shows nothing, which would look like a hang.
bool fellBackOnNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || wanted != driver);
}

}  // namespace

void Window::open() {
  if (renderer_) return;
  connectToDisplay();
  createWindow();
  createRenderer();
}

SDL_Renderer* Window::renderer() {
  open();
  return renderer_.get();
}

PixelSize Window::size() const {
  PixelSize size = options_.size;
  if (window_) SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::pixelSize() const {
  PixelSize size = options_.size;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

void Window::resize(PixelSize size) {
  options_.size = size;
  if (window_) SDL_SetWindowSize(window_.get(), size.width, size.height);
}

void Window::setIcon(SDL_RWops& png) {
  open();
  if (const Surface icon = readPng(png)) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::connectToDisplay() {
  if (options_.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so Ctrl-C must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  video_.emplace(SDL_INIT_VIDEO);
  constexpr const char* kNoDisplay = "there is no display to open the window on";
  if (!video_->started()) throw std::runtime_error(withSdlError(kNoDisplay));
  if (fellBackOnNothing()) throw std::runtime_error(kNoDisplay);
}

void Window::createWindow() {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes_.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes_.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes_.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes_.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes_.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes_.stencil);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options_.size.width, options_.size.height,
                                 flags));
  if (!window_) throw std::runtime_error(withSdlError(kNoOpenGl));
}

// SDL's other renderers cannot blend as the eraser needs.
void Window::createRenderer() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags =
      SDL_RENDERER_TARGETTEXTURE | (options_.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  for (int index = 0; !renderer_ && index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo driver;
    SDL_GetRenderDriverInfo(index, &driver);
    if (std::string_view(driver.name).starts_with("opengl")) {
      renderer_.reset(SDL_CreateRenderer(window_.get(), index, flags));
    }
  }
  if (!renderer_) throw std::runtime_error(withSdlError(kNoOpenGl));
}

}  // namespace engine::platform
