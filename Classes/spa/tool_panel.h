// The shelf along the bottom edge: six pages of icons between two arrows.
#pragma once

#include "Classes/frame/game_scene.h"
#include "Classes/spa/tools.h"

namespace game::spa {

class ToolPanel {
 public:
  explicit ToolPanel(Node& scene);

  // +1 or -1 if the finger is on an arrow that is ready to be pressed, otherwise 0.
  int pageStepAt(Point finger) const;
  void turnPage(int step);

  // The usable tool under the finger. Where two icons overlap, the first of the table wins.
  SpaToolId toolAt(Point finger) const;
  Sprite& icon(SpaToolId tool) { return *icons_[tool]; }
  void setState(SpaToolId tool, IconState state) { icon(tool).setOpacity(state); }

 private:
  void showPage(float wait);

  Sprite* nextArrow_;
  Sprite* previousArrow_;
  PerTool<Sprite*> icons_{};
  int page_ = 1;
};

}  // namespace game::spa
