// The dress-up activity, the last of the chain: the child dresses the girl from the catalogue, and
// the done button clears the screen for the finished look.
#pragma once

#include <memory>

#include "Classes/catalogue/catalogue_scene.h"
#include "Classes/dressup/doll.h"

namespace game {

class DressupView : public catalogue::CatalogueScene {
 public:
  DressupView();
  static std::unique_ptr<Scene> createScene() { return sceneWith<DressupView>(); }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesMoved(Point finger) override;
  void onTouchesEnded(Point finger) override;

  static void Tap_Sound();

 private:
  void addCategoryButtons();
  void CreateSidePannel();
  void Menu_NExtbtn();
  static void Start_Vocal();
  static void randum_Appreciation();

  void showFinishedLook();
  void turnCategoryListAt(Point finger);
  void chooseCategoryAt(Point finger);
  void tryOn(int item);
  void celebrate() override;

  ScopedGlobal<HintAnimation> sharedHint_{HintObj5, HintObj};
  Sprite& DressBackground;
  dressup::Doll& CharacterLayer;
  catalogue::Pager CategoryBtn;
  Sprite* DoneButton = nullptr;
};

}  // namespace game
