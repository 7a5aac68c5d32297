// Owning handles for SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::platform {

template <auto Destroy>
struct Destroyer {
  void operator()(auto* object) const { Destroy(object); }
};

template <typename Object, auto Destroy>
using Handle = std::unique_ptr<Object, Destroyer<Destroy>>;

using Stream = Handle<SDL_RWops, SDL_RWclose>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Keeps a part of SDL running, if it can be started.
class SdlModule {
 public:
  explicit SdlModule(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  SdlModule(const SdlModule&) = delete;
  SdlModule& operator=(const SdlModule&) = delete;
  ~SdlModule() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

// `problem`, followed by SDL's own account of its last failure.
inline std::string withSdlError(const std::string& problem) {
  return problem + " (" + SDL_GetError() + ")";
}

}  // namespace engine::platform
