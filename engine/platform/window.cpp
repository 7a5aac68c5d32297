#include "engine/platform/window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/platform/png.h"

namespace engine::platform {
namespace {

constexpr const char* kNoOpenGl = "the game needs OpenGL or OpenGL ES, and neither works here";

// Xlib ends the process on an error that nobody handles, and SDL handles none of those that an
// OpenGL driver that does not work raises while the window is made. While this lasts, such an error
// is noted instead, and the game can say which it was.
class X11ErrorsNoted {
 public:
  // Errors come some time after the requests that caused them: those of the requests that
  // `window` has made come in before this ends.
  explicit X11ErrorsNoted(const Handle<SDL_Window, SDL_DestroyWindow>& window) : window_(window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    // SDL has loaded the library already, but for itself alone.
    library_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library_ == nullptr) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "XSetErrorHandler"));
    sync_ = reinterpret_cast<Sync>(dlsym(library_, "XSync"));
    errorText_ = reinterpret_cast<ErrorText>(dlsym(library_, "XGetErrorText"));
    extension_ = reinterpret_cast<Extension>(dlsym(library_, "XQueryExtension"));
    if (setHandler_ == nullptr || sync_ == nullptr || errorText_ == nullptr ||
        extension_ == nullptr) {
      return;
    }
    first_.reset();
    previous_ = setHandler_(&note);
  }
  X11ErrorsNoted(const X11ErrorsNoted&) = delete;
  X11ErrorsNoted& operator=(const X11ErrorsNoted&) = delete;
  ~X11ErrorsNoted() {
    if (previous_ != nullptr) {
      firstRaised();
      setHandler_(previous_);
    }
    if (library_ != nullptr) dlclose(library_);
  }

  // What the server said of the first request that it refused, if it refused any.
  std::optional<std::string> firstRaised() const {
    if (previous_ == nullptr) return std::nullopt;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (window_ && SDL_GetWindowWMInfo(window_.get(), &system) == SDL_TRUE &&
        system.subsystem == SDL_SYSWM_X11) {
      sync_(system.info.x11.display, 0);
    }
    return first_;
  }

 private:
  using Handler = int (*)(Display*, XErrorEvent*);
  using SetHandler = Handler (*)(Handler);
  using Sync = int (*)(Display*, int);
  using ErrorText = int (*)(Display*, int, char*, int);
  using Extension = int (*)(Display*, const char*, int*, int*, int*);

  static int note(Display* display, XErrorEvent* error) {
    if (first_) return 0;
    std::array<char, 256> text{};
    errorText_(display, error->error_code, text.data(), static_cast<int>(text.size()));
    int glx = -1;
    int unused = 0;
    const bool ofOpenGl =
        extension_(display, "GLX", &glx, &unused, &unused) != 0 && error->request_code == glx;
    first_ = format("the X server refused request %d.%d%s: %s", error->request_code,
                    error->minor_code, ofOpenGl ? ", of OpenGL" : "", text.data());
    return 0;
  }

  // Xlib calls the handler on the thread that makes the window.
  static inline std::optional<std::string> first_;
  static inline ErrorText errorText_ = nullptr;
  static inline Extension extension_ = nullptr;
  const Handle<SDL_Window, SDL_DestroyWindow>& window_;
  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
  Sync sync_ = nullptr;
  Handler previous_ = nullptr;
};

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
  const X11ErrorsNoted errors(window_);
  std::optional<std::string> failure;
  try {
    createWindow();
    createRenderer();
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }
  // The X server's refusal is the cause of what failed after it.
  if (const std::optional<std::string> error = errors.firstRaised()) {
    failure = failure.value_or("the window cannot be made") + "; " + *error;
  }
  if (failure) {
    renderer_.reset();
    window_.reset();
    throw std::runtime_error(*failure);
  }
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
  } else {
    // Hints last as long as the process, and a window made offscreen before must not take this
    // one off the display.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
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
