// The girl as she sits in the spa, with everything that is to come off her face, and her eyes:
// they blink while she waits and stay shut while a tool is at work.
#pragma once

#include <array>

#include "Classes/frame/game_scene.h"

namespace game::spa {

enum Side { kLeft, kRight };
inline constexpr std::array kSides{kLeft, kRight};
template <typename T>
using PerSide = std::array<T, 2>;

// Pimples, their marks and stray hairs come in eights.
inline constexpr std::size_t kBlemishCount = 8;
using Blemishes = std::array<Sprite*, kBlemishCount>;

class Face {
 public:
  explicit Face(Node& scene);

  void EyeOpen();
  void EyeClose();
  void blinkSlowly();

  // Narrowed as a whole. Its sprites take part in hit tests with their unnarrowed boxes.
  Layer& layer;
  Sprite* skin;
  Sprite* darkCircles;
  Sprite* blackheads;
  Sprite* dirt;
  Sprite* noseDirt;
  PerSide<Sprite*> eyeballs;
  PerSide<Sprite*> eyelashes;
  Blemishes pimples;
  Blemishes pimpleMarks;
  Blemishes eyebrowHairs;

 private:
  void addFeatures();
  void addBlemishes();
  void addEyeLayer();

  void blinkEvery(float seconds);
  void eyeBlinkOpen();
  void eyeBlinkClose() { setEyesShut(false); }
  void setEyesShut(bool shut);

  Node& scene_;
  PerSide<Sprite*> closedLids_;
};

}  // namespace game::spa
