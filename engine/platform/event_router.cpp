/*
 * Sorts SDL's events by type and passes what matters to the engine, dropping the rest. Mouse
 * positions are first made fractions of the window, which finger positions already are, and both
 * then become design coordinates and reach the input as touches. Window and application events
 * meet in one background flag. That flag and the wish to quit are only kept here, for the loop
 * that routes the events to read.
 */
#include "engine/platform/event_router.h"

#include <limits>

namespace engine::platform {
namespace {

// Negative, so that it can't equal a real finger's number, which `routeFinger` keeps at zero or
// above.
constexpr int kMouseFinger = -1;

// From fractions of the window, measured from its top left.
Point toDesign(float across, float down) {
  // SDL counts down from the top and the design up from the bottom: 0.25 down lands at three
  // quarters of the height.
  return {across * kDesignSize.width, (1 - down) * kDesignSize.height};
}

bool isTrackpad(SDL_TouchID device) {
  if (SDL_GetNumTouchDevices() == 0) return false;
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
  return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

EventRouter::EventRouter(Engine& engine, const Window& window) : engine_(engine), window_(window) {
  // Each of the two would otherwise arrive a second time, dressed up as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A child should not have to click once to wake the window and again to play.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventRouter::route(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return routeMouseButton(event.button);
    case SDL_MOUSEMOTION:
      // Sent for a hovering mouse too, with no button held.
      return engine_.input.touchMoved(pointOfMouse(event.motion.x, event.motion.y), kMouseFinger);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return routeFinger(event.tfinger);
    case SDL_KEYDOWN:
      return routeKey(event.key);
    case SDL_WINDOWEVENT:
      return routeWindow(event.window);
    case SDL_APP_DIDENTERBACKGROUND:
      return setInBackground(true);
    case SDL_APP_WILLENTERFOREGROUND:
      return setInBackground(false);
    case SDL_QUIT:
      wantsToQuit_ = true;
      return;
    default:
      return;
  }
}

void EventRouter::routeMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Point point = pointOfMouse(event.x, event.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    engine_.input.touchDown(point, kMouseFinger);
  } else {
    engine_.input.touchUp(point, kMouseFinger);
  }
}

void EventRouter::routeFinger(const SDL_TouchFingerEvent& event) {
  if (isTrackpad(event.touchId)) return;  // That moves the mouse, and is no touch of its own.
  const Point point = toDesign(event.x, event.y);
  // Keeps the low 31 bits of SDL's 64-bit id, so the number fits an `int` and is never negative.
  const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  if (event.type == SDL_FINGERDOWN) {
    engine_.input.touchDown(point, finger);
  } else if (event.type == SDL_FINGERMOTION) {
    engine_.input.touchMoved(point, finger);
  } else {
    engine_.input.touchUp(point, finger);
  }
}

void EventRouter::routeKey(const SDL_KeyboardEvent& event) {
  const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
  // A key held down repeats, but counts as one press.
  if (isBack && event.repeat == 0) engine_.input.backKey();
}

void EventRouter::routeWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may go to another window, so a touch in progress might never see its end.
      return engine_.input.touchLost();
    case SDL_WINDOWEVENT_MINIMIZED:
      return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:  // All that some window systems say of a return.
      return setInBackground(false);
    default:
      return;
  }
}

void EventRouter::setInBackground(bool inBackground) {
  // One return can be told several times, such as restored and then focus gained, but the engine
  // hears of it once.
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  if (inBackground) {
    engine_.enterBackground();
  } else {
    engine_.enterForeground();
  }
}

Point EventRouter::pointOfMouse(int x, int y) const {
  // In the window's units, like the mouse position: x = 320 in a window 1280 wide gives 0.25.
  const Size window = window_.size().inUnits();
  return toDesign(static_cast<float>(x) / window.width, static_cast<float>(y) / window.height);
}

}  // namespace engine::platform
