// The make-up activity: the child picks a category on the bar below and taps items in its panel to
// try them on the girl's face.
#pragma once

#include <memory>
#include <string_view>

#include "Classes/catalogue/catalogue_scene.h"
#include "Classes/frame/helpers.h"
#include "Classes/makeup/category_bar.h"
#include "Classes/makeup/face.h"
#include "Classes/makeup/praise.h"

namespace game {

class MakeUp : public catalogue::CatalogueScene {
 public:
  MakeUp();
  static std::unique_ptr<Scene> createScene() { return sceneWith<MakeUp>(); }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesMoved(Point finger) override;
  void onTouchesEnded(Point finger) override;

  static void Tap_Sound() { TapButtonSound(); }
  // Hides or shows the buttons, arrows and thumbnails, and leaves the boards that they lie on.
  void isAllToolosHide(bool hide);
  // The bar and the panels, whole.
  void HideOnShare() { setCatalogueVisible(false); }
  void ShowOnShare() { setCatalogueVisible(true); }
  // Flies a copy of a picture across the scene. `RemoveSelected` takes it away as it arrives.
  void SelectImgEffect(std::string_view picture, Point from, Point to, float seconds);
  void RemoveSelected();

 private:
  void CreateBottomPannel();
  void CreateSidePannel();
  void CreateCharacter();
  void Menu_NExtbtn();
  static void Start_Vocal();

  void pressNext();
  void chooseCategoryAt(Point finger);
  void tryOn(int item);
  void celebrate() override;
  void setCatalogueVisible(bool visible);

  makeup::CategoryBar* BottomLayer = nullptr;
  makeup::Face* FaceLayer = nullptr;
  Sprite* NextButton = nullptr;
  Sprite* flyingPicture_ = nullptr;
  makeup::Praise praise_;
};

}  // namespace game
