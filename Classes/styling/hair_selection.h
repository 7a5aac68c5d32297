// The hairstyle chooser: three pictures, each of which opens the scene that builds what it shows.
#pragma once

#include <vector>

#include "Classes/frame/chooser_front.h"
#include "Classes/frame/game_scene.h"
#include "Classes/frame/particle_setup.h"

namespace game {

class HairSelection : public GameScene {
 public:
  HairSelection();
  static std::unique_ptr<Scene> createScene() { return sceneWith<HairSelection>(); }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesEnded(Point finger) override { logTouchPoint(finger); }

 private:
  void pressHome();
  void choose(const Sprite& picture, SceneFactory scene);

  ParticleSetup& ParticleObj;
  ChooserFront front_;
  std::vector<Sprite*> HairSelect;
  Sprite* HomeButton = nullptr;
};

}  // namespace game
