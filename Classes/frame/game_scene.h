// What every screen of the game has in common: its factory, input gating, the back key and the
// way it leaves. Including this header also brings in what scenes use of the engine.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Classes/frame/scenes.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace game {

using namespace engine;

// The design is stretched to a wide window; what should stay round is narrowed by this much.
inline constexpr float kWideScreenScaleX = 0.85f;
// Where props wait, far off screen, while they are not in use.
inline constexpr Point kParked{100000, 100000};

// How long the round fade takes.
inline constexpr float kMenuFadeSeconds = 1.0f;
inline constexpr float kActivityFadeSeconds = 1.5f;

// Switches to the scene that `factory` makes, through the round fade. While another switch is
// under way nothing happens, and the scene is not even made.
void fadeToScene(SceneFactory factory, float seconds);

// Wraps a new layer in a scene of its own.
template <typename SceneLayer>
std::unique_ptr<Scene> sceneWith() {
  auto scene = std::make_unique<Scene>();
  scene->add<SceneLayer>();
  return scene;
}

// A screen builds itself in its constructor and overrides the touch handlers that it needs.
class GameScene : public Layer {
 public:
  Claim onTouchesBegan(Point /*finger*/) override { return Claim::kShared; }
  void onBackKey() final;
  void onTransitionEnded() final;
  void onEnter() final;

 protected:
  enum class Leaving { kThroughTheFade, kAtOnce };
  explicit GameScene(Leaving leaving = Leaving::kThroughTheFade) : leaving_(leaving) {}

  void Touch_Enable();
  void Touch_Disable();
  // Input off now, and on again when the "Touch_Enable" timer fires.
  void SettouchEnableWithDuration(float seconds);
  // Input off until `Touch_Enable`, even if the transition that brings the scene in ends sooner.
  void holdInputForOpening();

  void EnabledKeyBack() { backKeyArmed_ = true; }
  void armBackKeyAfter(float seconds);
  // What the armed back key does. Activities fall silent and return to the chooser.
  virtual void onKeyReleased();

  // Input off, then the round fade.
  void leaveFor(SceneFactory factory, float seconds = kActivityFadeSeconds);

  // Tells the host to put away its promotion pop-up and its "more" button, in that order.
  static void hidePromotion();
  // The line by which sprites are placed during development.
  static void logTouchPoint(Point finger);

 private:
  Leaving leaving_;
  // Loaded once the scene is in, behind its own pictures, so that a fade out of it starts at once
  // instead of holding the last picture while this one is decoded.
  std::shared_ptr<Texture> fadePicture_;
  bool backKeyArmed_ = false;
  bool opening_ = false;
};

}  // namespace game
