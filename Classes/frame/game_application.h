// Start-up, and what happens when the game goes to the background and comes back.
#pragma once

#include "engine/application.h"

namespace game {

class GameApplication : public engine::Application {
 public:
  engine::SurfaceAttributes surfaceAttributes() const override;
  bool didFinishLaunching() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
};

}  // namespace game
