// The first screen: the maker's picture, and a play button that leads to the main menu.
#pragma once

#include <memory>
#include <vector>

#include "Classes/frame/game_scene.h"

namespace game {

class SplashActivity : public GameScene {
 public:
  SplashActivity();
  static std::unique_ptr<Scene> createScene() { return sceneWith<SplashActivity>(); }

  void onTouchesEnded(Point finger) override;

 private:
  void loadAhead();

  Sprite* playButton_;
  std::vector<std::shared_ptr<Texture>> menuPictures_;
};

}  // namespace game
