// What the engine calls in the game, apart from its scenes.
#pragma once

namespace engine {

// The bit depths that the game asks of its drawing surface.
struct SurfaceAttributes {
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
};

class Application {
 public:
  virtual ~Application() = default;

  // Asked before the window exists, and so before the engine does.
  virtual SurfaceAttributes surfaceAttributes() const = 0;
  virtual bool didFinishLaunching() = 0;
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
};

}  // namespace engine
