/*
 * Ties posted work, the scheduler and the scenes into one tick, and gives the game its single
 * engine. Other threads reach only the mailbox, under its mutex. A tick empties that first, runs
 * the scheduler unless the scenes are paused, settles the scenes and then frees removed nodes.
 * Between ticks a host can skip quiet ones and fill a draw list.
 */
#include "engine/engine.h"

#include <cassert>
#include <mutex>
#include <utility>

namespace engine {
namespace {

Engine* currentEngine = nullptr;

class Mailbox {
 public:
  void post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    // Runs with the mutex held, so a waker must not post or set a waker itself: that would lock it
    // twice.
    if (wake_) wake_();
  }

  void setWaker(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
  }

  bool isEmpty() {
    const std::lock_guard lock(mutex_);
    return work_.empty();
  }

  std::vector<std::function<void()>> take() {
    const std::lock_guard lock(mutex_);
    // Emptied under the lock but run outside it, so work may post more, which waits for the next
    // tick.
    return std::exchange(work_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
  std::function<void()> wake_;
};

Mailbox& mailbox() {
  static Mailbox box;
  return box;
}

}  // namespace

void postToMainThread(std::function<void()> work) { mailbox().post(std::move(work)); }

void setMainThreadWaker(std::function<void()> wake) { mailbox().setWaker(std::move(wake)); }

Engine::Engine(Backend backend, Size frameSize, std::uint64_t seed)
    : backend(backend),
      frameSize(frameSize),
      random(seed),
      decorRandom(~seed),
      storedKeys(backend.device.writablePath().empty()
                     ? std::filesystem::path()
                     : backend.device.writablePath() / "stored_keys.json"),
      textures(backend.renderer),
      input(scenes) {
  assert(!currentEngine);
  currentEngine = this;
}

Engine::~Engine() {
  // Scenes and retired nodes go while `current()` still answers, for destructors that use it.
  scenes.clear();
  retired_.clear();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  assert(currentEngine);
  return *currentEngine;
}

bool Engine::launch(Application& application) {
  application_ = &application;
  if (!application.didFinishLaunching()) return false;
  scenes.settle();
  return true;
}

void Engine::enterBackground() {
  input.touchLost();
  if (application_) application_->didEnterBackground();
}

void Engine::enterForeground() {
  if (application_) application_->willEnterForeground();
}

void Engine::tick() {
  for (const auto& work : mailbox().take()) work();
  if (!scenes.isPaused()) scheduler.tick();
  const bool sceneHasGone = scenes.settle();
  // No action or timer of this tick is still running here, so the nodes they removed can go,
  // before unused textures are dropped.
  retired_.clear();
  if (sceneHasGone) textures.dropUnused();
}

std::uint64_t Engine::quietTicks() const {
  if (!mailbox().isEmpty() || scenes.isSwitching()) return 0;
  // While paused, ticks leave the scheduler alone, so waiting timers set no limit.
  return scenes.isPaused() ? kNoEnd : scheduler.quietTicks();
}

void Engine::skipQuietTicks(std::uint64_t ticks) {
  if (!scenes.isPaused()) scheduler.skip(ticks);
}

void Engine::draw(DrawList& list) const {
  list.clear();
  if (Scene* scene = scenes.running()) scene->drawTree(list);
}

void Engine::drawHidden(DrawList& list) const {
  list.clear();
  Scene* scene = scenes.hiddenIncoming();
  if (!scene) return;
  // Made visible only for this drawing, then hidden again.
  scene->setVisible(true);
  scene->drawTree(list);
  scene->setVisible(false);
}

}  // namespace engine
