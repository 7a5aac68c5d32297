// A pop-up with eleven flags. Picking one stores that language and returns to the main menu.
#pragma once

#include "Classes/toolbox/widgets.h"

namespace game {

class LanguageSelection : public ModalLayer {
 public:
  LanguageSelection();
  static std::unique_ptr<engine::Scene> createScene();

 private:
  void choose(int language);
  void close();
};

}  // namespace game
