// What is heard while a tool is dragged: the girl's remark, once for each tool, and the tool's own
// noise for as long as the stroke lasts.
#pragma once

#include <bitset>

#include "Classes/salon/tray.h"
#include "engine/backend.h"

namespace game::salon {

class ToolSounds {
 public:
  void remarkOn(ActiveTool tool);
  // Does nothing while the noise is already on.
  void startLoop(ActiveTool tool);
  void stopLoop();
  bool LoopSoundArmed() const { return LoopSoundId == engine::kNoSound; }

 private:
  std::bitset<ColorActive + 1> VoicePlayed;
  engine::SoundId LoopSoundId = engine::kNoSound;
};

}  // namespace game::salon
