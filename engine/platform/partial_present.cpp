/*
 * Asks the current OpenGL context for its renderer, and looks up the GLX copy function only for a
 * software one in an X11 window whose screen lists the extension. A test that fails leaves `copy_`
 * null, which `isAvailable` reports. `show` calls `copy_` unchecked, so ask that first.
 */
#include "engine/platform/partial_present.h"

#include <SDL_syswm.h>

#include <array>
#include <string_view>

namespace engine::platform {
namespace {

constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
constexpr std::array kSoftwareRasterisers{"llvmpipe", "softpipe", "swrast"};

bool rasterisesInSoftware() {
  using GetString = const unsigned char* (*)(unsigned name);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kRendererName) : nullptr;
  if (name == nullptr) return false;
  const std::string_view renderer(reinterpret_cast<const char*>(name));
  for (const std::string_view software : kSoftwareRasterisers) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

bool copiesSubBuffers(void* display, int screen) {
  using QueryExtensions = const char* (*)(void* display, int screen);
  const auto query =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* extensions = query != nullptr ? query(display, screen) : nullptr;
  if (extensions == nullptr) return false;
  for (std::string_view rest(extensions); !rest.empty();) {
    const auto space = rest.find(' ');
    // Compares whole names, as a plain search would also match a longer name that contains this
    // one.
    if (rest.substr(0, space) == "GLX_MESA_copy_sub_buffer") return true;
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  return false;
}

}  // namespace

PartialPresent::PartialPresent(SDL_Renderer* renderer)
    : renderer_(renderer), software_(rasterisesInSoftware()) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills in the rest, so it has to be set first.
  SDL_VERSION(&info.version);
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11 || !software_) {
    return;
  }
  Display* display = info.info.x11.display;
  // Asked before the lookup, since GLX may return an address even for a function that it does not
  // support.
  if (!copiesSubBuffers(display, DefaultScreen(display))) return;
  copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display_ = display;
  drawable_ = info.info.x11.window;
}

void PartialPresent::show(const SDL_Rect& part, PixelSize size) {
  // SDL queues its drawing, and what is still queued would be missing from the copy. In a window
  // 600 high, a part 50 high at y 100 is copied from 600 - 100 - 50 = 450.
  SDL_RenderFlush(renderer_);
  // GLX counts from the bottom, and copying flushes what is drawn.
  copy_(display_, drawable_, part.x, size.height - part.y - part.h, part.w, part.h);
}

}  // namespace engine::platform
