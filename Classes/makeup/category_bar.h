// The bar along the bottom of the make-up scene, which shows the category buttons two at a time.
#pragma once

#include "Classes/catalogue/pager.h"

namespace game::makeup {

class CategoryBar : public engine::Layer {
 public:
  CategoryBar();

  // True if an arrow took the touch. The bar shares the scene's space.
  bool turnPageAt(engine::Point BottomTouch);

  engine::Sprite& BottomPannelBg;
  catalogue::Pager CategoryBtn;
};

}  // namespace game::makeup
