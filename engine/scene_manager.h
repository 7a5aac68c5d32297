// The stack of scenes. A switch is only noted when it is asked for and happens at the end of the
// frame, so the handler that asks may go on. While one is under way, others are ignored.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace engine {

// A scene that shows the outgoing and the incoming scene while it changes from one to the other.
class Transition : public Scene {
 public:
  explicit Transition(std::unique_ptr<Scene> incoming);

 protected:
  // The incoming scene starts out hidden.
  void showIncoming();
  void finish() { finished_ = true; }

 private:
  friend class SceneManager;

  Scene* incoming_;
  Scene* outgoing_ = nullptr;
  bool finished_ = false;
};

class SceneManager {
 public:
  enum class Switch { kReplace, kPush, kPop };
  // Told of each switch just before it happens. `leaving` is null for the first scene.
  using SwitchHook = std::function<void(Switch kind, Scene* leaving, Scene& arriving)>;

  void run(std::unique_ptr<Scene> scene) { push(std::move(scene)); }
  void replace(std::unique_ptr<Scene> scene);
  void push(std::unique_ptr<Scene> scene);
  void pop();  // Popping the last scene ends the game.

  // Null before the first frame and after the last pop. A transition counts as the running scene.
  Scene* running() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  bool isSwitching() const { return pending_ || transition_ != nullptr; }
  // The scene that a transition under way has yet to show, if it has not shown it yet.
  Scene* hiddenIncoming() const {
    return transition_ && !transition_->incoming_->isVisible() ? transition_->incoming_ : nullptr;
  }
  bool hasEnded() const { return ended_; }

  // While paused no action or timer advances.
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  void setSwitchHook(SwitchHook hook) { hook_ = std::move(hook); }

 private:
  friend class Engine;

  void request(Switch kind, std::unique_ptr<Scene> scene);
  // True if a scene has gone.
  bool settle();
  void announce(Switch kind, Scene& arriving);
  void leaveRunningScene();
  void endTransition();
  void clear();

  std::vector<std::unique_ptr<Scene>> stack_;
  std::unique_ptr<Scene> next_;
  Transition* transition_ = nullptr;
  SwitchHook hook_;
  Switch kind_ = Switch::kReplace;
  bool pending_ = false;
  bool paused_ = false;
  bool ended_ = false;
};

}  // namespace engine
