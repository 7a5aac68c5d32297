// The activity chooser: a building with one button for each activity. Every activity returns here.
#pragma once

#include <memory>
#include <vector>

#include "Classes/frame/chooser_front.h"
#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"

namespace game {

class LevelScreen : public GameScene {
 public:
  LevelScreen();
  static std::unique_ptr<Scene> createScene() { return sceneWith<LevelScreen>(); }
  // What it shows as it is uncovered, the largest first, for a button that leads here to load
  // while it is pressed.
  static std::vector<std::shared_ptr<Texture>> loadPictures();

  Claim onTouchesBegan(Point finger) override;
  void onTouchesEnded(Point finger) override { logTouchPoint(finger); }

 private:
  void addButtons();
  Sprite& addButton(std::string_view file, Point position);
  Sprite& buttonOf(Activity activity) { return *buttons_[activity - kHairSalon]; }

  void pressActivity(Activity activity);
  void pressHome();
  void onKeyReleased() override { leaveFor(createMainMenuScene); }

  static void Tap_Sound();
  static void Start_Vocal();
  static void Navigate();

  ParticleSetup& particles_;
  ChooserFront front_;
  Sprite* homeButton_ = nullptr;
  std::vector<Sprite*> buttons_;
};

}  // namespace game
