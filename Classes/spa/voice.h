// What the girl says in the spa. A new line cuts the last one short.
#pragma once

#include <string_view>

#include "Classes/frame/game_scene.h"

namespace game::spa {

class Voice {
 public:
  enum class Cue { kSilence, kGoodJob, kShowerPlease, kWipeTheFace };

  explicit Voice(Node& scene) : scene_(scene) {}

  void EntrySound();
  // One cue is pending at most: a second takes over the first one's time.
  void cue(Cue cue, float seconds);
  // Praise, or now and then nothing.
  void RandomVocal();
  void say(std::string_view file);
  void hush() const { audio().stopEffect(line_); }

 private:
  void PlayVocal();

  Node& scene_;
  Cue cue_ = Cue::kSilence;
  SoundId line_ = kNoSound;
};

}  // namespace game::spa
