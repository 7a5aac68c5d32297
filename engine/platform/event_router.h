// Turns SDL's events into what the engine knows: one finger, the back key, and the life cycle.
#pragma once

#include "engine/engine.h"
#include "engine/platform/window.h"

namespace engine::platform {

class EventRouter {
 public:
  EventRouter(Engine& engine, const Window& window);

  void route(const SDL_Event& event);

  bool isInBackground() const { return inBackground_; }
  bool wantsToQuit() const { return wantsToQuit_; }

 private:
  void routeMouseButton(const SDL_MouseButtonEvent& event);
  void routeFinger(const SDL_TouchFingerEvent& event);
  void routeKey(const SDL_KeyboardEvent& event);
  void routeWindow(const SDL_WindowEvent& event);
  void setInBackground(bool inBackground);
  Point pointOfMouse(int x, int y) const;

  Engine& engine_;
  const Window& window_;
  bool inBackground_ = false;
  bool wantsToQuit_ = false;
};

}  // namespace engine::platform
