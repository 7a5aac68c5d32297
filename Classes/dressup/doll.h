// The girl at full length: a stack of pictures, restored from the choice flags. She wears the
// make-up that was chosen before, and her eyes follow the finger a little.
#pragma once

#include "Classes/catalogue/worn_part.h"
#include "Classes/dressup/categories.h"

namespace game::dressup {

class Doll : public Layer {
 public:
  Doll();

  catalogue::WornPart& part(DressCategory category) { return *parts_.at(category - kHair); }

  void DoEyeRotation(Point finger);
  void StopEyeRotation();

 private:
  void addFigure();
  void addMakeUp();
  void addOutfit();

  Sprite* EyeBallSprite = nullptr;
  std::array<catalogue::WornPart*, catalogue::kCategoryCount> parts_{};
};

}  // namespace game::dressup
