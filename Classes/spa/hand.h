// The child's hand: the tool that she holds, its sound, and the props that travel with it.
#pragma once

#include <string_view>
#include <vector>

#include "Classes/spa/tool_panel.h"

namespace game::spa {

class Hand {
 public:
  Hand(Node& scene, ToolPanel& panel);

  SpaToolId currentTool() const { return currentTool_; }
  // The picture of a tool in use. It is parked while the tool lies on the panel.
  Sprite& inUse(SpaToolId tool) { return *inUse_[tool]; }

  void toolBegan(SpaToolId tool, Point finger, bool tap = true);
  // Leaves the current tool lying where it is.
  void letGo() { currentTool_ = kNoTool; }
  // Sends a tool back to the panel after `wait` seconds. To finish is to empty the hand as well.
  void toolEnd(SpaToolId tool, bool finish = true, float wait = 0);

  // A probe or an emitter that is parked again whenever a tool is finished.
  Sprite& addProbe(std::string_view file, int zOrder);
  Node& addEmitter(std::string_view file, int zOrder);

  void loopSound(std::string_view file) { toolSound_ = audio().loopEffect(file); }
  bool isSoundBusy() const { return soundBusy_; }
  // Plays the sound of one stroke and cuts it after `seconds`. Until then the sound is busy.
  void playStrokeSound(std::string_view file, float seconds);

 private:
  void startSound(SoundId stroke);

  Node& scene_;
  ToolPanel& panel_;
  PerTool<Sprite*> inUse_{};
  std::vector<Node*> props_;
  SpaToolId currentTool_ = kNoTool;
  SoundId toolSound_ = kNoSound;
  bool soundBusy_ = false;
};

void TapSound(bool tap);

}  // namespace game::spa
