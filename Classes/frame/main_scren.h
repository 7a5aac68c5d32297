// The main menu: the girl, the title, the settings panel and the play button that leads to the
// activity chooser. Coming here starts a new play-through.
#pragma once

#include <memory>
#include <vector>

#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"

namespace game {

class MainScren : public GameScene {
 public:
  MainScren();
  static std::unique_ptr<Scene> createScene() { return sceneWith<MainScren>(); }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesEnded(Point finger) override { logTouchPoint(finger); }

  // Keep the controls out of a screenshot.
  void hideOnShare() { showControls(false); }
  void ShowOnShare() { showControls(true); }
  static void Tap_Sound();

 private:
  void addSettingPanel();
  void addScenery();
  void showControls(bool shown);

  void pressPlay();
  void pressTitle();
  void onKeyReleased() override;

  static void Start_Vocal();
  static void LoadORV();
  static void Navigation();
  void ResetKeyback() { backKeyBusy_ = false; }

  SettingPanel& settings_;
  ScopedGlobal<SettingPanel> settingsGlobal_{Main_setting, settings_};
  ParticleSetup& particles_;
  Sprite* background_ = nullptr;
  Sprite* title_ = nullptr;
  Sprite* playButton_ = nullptr;
  // Loaded as play is pressed, so that the chooser's pictures decode while the button pulses, and
  // are ready by the middle of the fade that follows.
  std::vector<std::shared_ptr<Texture>> chooserPictures_;
  bool backKeyBusy_ = false;
};

}  // namespace game
