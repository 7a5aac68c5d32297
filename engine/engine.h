// The engine as a whole. A host makes one, feeds it input and ticks it; the game reaches its
// services through the functions at the end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scheduler.h"
#include "engine/stored_keys.h"

namespace engine {

// One exists at a time. Everything but `postToMainThread` belongs to the thread that made it.
class Engine {
 public:
  // `frameSize` is the window's size at launch.
  Engine(Backend backend, Size frameSize, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();

  // Starts the application and enters its first scene.
  bool launch(Application& application);
  void enterBackground();
  void enterForeground();

  // Advances by `kTickSeconds`: posted work, actions, timers, then the scene switch if one is due.
  void tick();
  // Fills `list` with the running scene.
  void draw(DrawList& list) const;
  // Fills `list` with the scene that a transition has yet to uncover, as it would be drawn now,
  // so that its pictures can be made ready before it is seen. Empty when there is none.
  void drawHidden(DrawList& list) const;
  // How many of the coming ticks are sure to change nothing that is seen or heard, so that a host
  // may run them late, all at once, before whatever comes next: before input, and before the tick
  // after them. `kNoEnd` if nothing at all waits for time.
  std::uint64_t quietTicks() const;
  // Has that many of the quiet ticks pass at once, at the cost of one however many they are.
  void skipQuietTicks(std::uint64_t ticks);

  // Keeps a removed node alive to the end of the frame, for the sake of code still running in it.
  void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

  const Backend backend;
  const Size frameSize;
  Random random;
  Random decorRandom;  // For particles, so that how they look never changes how a game goes.
  StoredKeys storedKeys;
  TextureCache textures;
  Scheduler scheduler;
  SceneManager scenes;
  Input input;

 private:
  Application* application_ = nullptr;
  std::vector<std::unique_ptr<Node>> retired_;
};

// Runs `work` at the start of the next tick. Safe from any thread, also before there is an engine.
void postToMainThread(std::function<void()> work);
// Called by `postToMainThread` on the thread that posts, for a host that waits for events between
// ticks while nothing moves. Null for none.
void setMainThreadWaker(std::function<void()> wake);

inline Audio& audio() { return Engine::current().backend.audio; }
inline Device& device() { return Engine::current().backend.device; }
inline Host& host() { return Engine::current().backend.host; }
inline Input& input() { return Engine::current().input; }
inline Random& dice() { return Engine::current().random; }
inline SceneManager& scenes() { return Engine::current().scenes; }
inline StoredKeys& storedKeys() { return Engine::current().storedKeys; }
inline TextureCache& textures() { return Engine::current().textures; }

}  // namespace engine
