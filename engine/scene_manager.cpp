/*
 * Notes one requested switch and carries it out in `settle`. A transition goes on the stack like
 * any scene and holds the incoming one as its child; once it has finished, a later `settle` puts
 * the incoming scene in its place.
 */
#include "engine/scene_manager.h"

#include "engine/engine.h"

namespace engine {

Transition::Transition(std::unique_ptr<Scene> incoming)
    : incoming_(&addChild(std::move(incoming))) {
  incoming_->setVisible(false);
}

void Transition::showIncoming() {
  if (outgoing_) outgoing_->setVisible(false);
  incoming_->setVisible(true);
}

void SceneManager::replace(std::unique_ptr<Scene> scene) {
  request(running() ? Switch::kReplace : Switch::kPush, std::move(scene));
}

void SceneManager::push(std::unique_ptr<Scene> scene) { request(Switch::kPush, std::move(scene)); }

void SceneManager::pop() {
  if (running()) request(Switch::kPop, nullptr);
}

void SceneManager::request(Switch kind, std::unique_ptr<Scene> scene) {
  // A scene refused here is destroyed when the call returns.
  if (isSwitching()) return;
  pending_ = true;
  kind_ = kind;
  next_ = std::move(scene);
}

bool SceneManager::settle() {
  if (transition_ && transition_->finished_) {
    endTransition();
    return true;
  }
  if (!pending_) return false;
  pending_ = false;

  if (kind_ == Switch::kPop) {
    // Popping the only scene leaves none to announce.
    ended_ = stack_.size() == 1;
    if (!ended_) announce(kind_, *stack_[stack_.size() - 2]);
    running()->exit();
    stack_.pop_back();
  } else {
    announce(kind_, *next_);
    // Taken before `next_` is moved from; it stays valid, as the stack then owns the same object.
    transition_ = dynamic_cast<Transition*>(next_.get());
    if (running()) leaveRunningScene();
    stack_.push_back(std::move(next_));
  }
  if (running()) running()->enter();
  return transition_ == nullptr;
}

void SceneManager::announce(Switch kind, Scene& arriving) {
  if (hook_) hook_(kind, running(), arriving);
}

void SceneManager::leaveRunningScene() {
  // A covered scene stays on the stack and is entered again when `settle` pops what lies above it.
  if (kind_ == Switch::kPush) {
    running()->exit();
    return;
  }
  if (transition_) {
    // It goes on running inside the transition.
    transition_->outgoing_ = &transition_->addChild(std::move(stack_.back()));
  } else {
    running()->exit();
  }
  stack_.pop_back();
}

void SceneManager::endTransition() {
  Scene& incoming = *transition_->incoming_;
  announce(Switch::kReplace, incoming);
  // Taken out first, or it would be destroyed with the transition when `stack_.back()` is
  // overwritten.
  std::unique_ptr<Scene> released(static_cast<Scene*>(transition_->release(incoming).release()));
  transition_->exit();
  transition_ = nullptr;
  stack_.back() = std::move(released);

  incoming.setVisible(true);
  input().setEnabled(true);
  for (Layer* layer : layersFrontToBack(incoming)) layer->onTransitionEnded();
}

void SceneManager::clear() {
  if (running()) running()->exit();
  transition_ = nullptr;
  next_.reset();
  stack_.clear();
}

}  // namespace engine
