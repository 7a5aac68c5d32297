// One changeable part of the girl, such as her lips or her crown. It shows the item that its
// choice flag names and keeps the flag up to date, which is how a look travels between scenes.
#pragma once

#include <optional>

#include "Classes/catalogue/picture_series.h"
#include "engine/sprite.h"

namespace game::catalogue {

// What becomes of a part while no item is chosen: hair stays, a crown does not.
enum class WhenBare { kShown, kHidden };
// A part that was hidden may wait for the burst of sparkles before it appears.
enum class Reveal { kAtOnce, kWithBurst };

inline constexpr float kBurstDelaySeconds = 0.3f;

struct PartDesign {
  int* flag;
  PictureSeries items;
  const char* barePicture;  // Every item is drawn in this picture's rectangle.
  WhenBare whenBare;
  engine::Point position;
  int zOrder = 0;
};

class WornPart : public engine::Sprite {
 public:
  explicit WornPart(const PartDesign& design);
  static WornPart& addTo(engine::Node& figure, const PartDesign& design);

  std::optional<int> item() const;
  void putOn(int item, Reveal reveal);
  void takeOff();

 private:
  PartDesign design_;
};

}  // namespace game::catalogue
