// The curls. The sides are gathered up, the comb turns into a roller that sets the rest, and one
// stroke of the pin takes the rollers out again.
#pragma once

#include "Classes/frame/helpers.h"
#include "Classes/styling/loose_hair.h"
#include "Classes/styling/styling_scene.h"

namespace game {

class HairStyleView3 : public styling::StylingScene {
 public:
  HairStyleView3();
  static std::unique_ptr<Scene> createScene() { return sceneWith<HairStyleView3>(); }

 private:
  void combStep(int count) override;
  void roundToolStep(int count) override;
  void dragPin(Point finger) override;

  void gatherUp();
  void swapCombForRoller();
  void roller_call();
  void setRollers(int count);
  void takeRollersOut();

  styling::LooseHair hair_;
  Sprite& RolledHair;
  Sprite& CurledHair;
  std::vector<Sprite*> HairRoller;
  // The comb's button and the comb turn into the roller's halfway.
  PicturesShownLater pictures_;
};

}  // namespace game
