// What the girl says about her new make-up. Some categories have lines of their own; the others
// share the general ones.
#pragma once

#include "Classes/makeup/categories.h"

namespace game::makeup {

class Praise {
 public:
  // Notes an item that has been put on. True if it calls for `PlayVocal`.
  bool note(MakeUpCategory category, int item);
  // Says one line. If several categories are owed theirs, the others wait for a later call.
  void PlayVocal();

 private:
  // Each is set while its category is owed one of its own lines.
  bool EyeLashPraise = false;
  bool LipPraise = false;
  bool EaringPraise = false;
  bool EyeShadowPraise = false;
  SoundId PraiseVoiceId = kNoSound;
};

}  // namespace game::makeup
