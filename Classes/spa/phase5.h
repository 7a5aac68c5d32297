// The spa. It hands each touch to the treatment whose tool is in hand, and celebrates when all of
// them are done.
#pragma once

#include <memory>
#include <vector>

#include "Classes/frame/game_scene.h"
#include "Classes/spa/treatment.h"

namespace game {

class Phase5 : public GameScene {
 public:
  Phase5();
  static std::unique_ptr<Scene> createScene() { return sceneWith<Phase5>(); }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesMoved(Point finger) override;
  void onTouchesEnded(Point finger) override;

  // Input off for `seconds` from now, whenever it was due to come back.
  void Touch_Method(float seconds);
  // Glides a sprite to `point` and then to the back, with input off meanwhile.
  void Touch_End_MovingSprite(Sprite& sprite, Point point);
  static void Hide_setting();
  static void Show_setting();

 private:
  void addTreatments();
  template <typename T, typename... Args>
  void addTreatment(Args&&... args);

  void Menu_NExtbtn();
  void hideBtn();
  void ShowBtn();
  void pressCornerButtons(Point finger);
  void leaveBy(Sprite& button, const Action& press, SceneFactory destination);

  void turnPage(int step);
  void resetAllInNextPrev();
  void viewDone();

  void TouchOff() { Touch_Disable(); }
  void TouchOn() { Touch_Enable(); }

  spa::Room room_{*this};
  std::vector<std::unique_ptr<spa::Treatment>> treatments_;
  spa::PerTool<spa::Treatment*> treatmentOf_{};
  Sprite* homeButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
};

}  // namespace game
