// An arrow on the line of a stroke, which fills again and again in the direction to draw.
#pragma once

#include "engine/sprite.h"

namespace game::styling {

class StrokeHint {
 public:
  struct Look {
    const char* arrow;
    const char* bar;
    engine::ProgressBar::Fill fill;
    float scale;
  };
  struct Place {
    engine::Point position;
    float rotation;
    float sweepSeconds;
  };

  // Starts hidden.
  StrokeHint(engine::Node& scene, const Look& look, const Place& place);

  void show();
  void showAfter(float seconds);
  // Also calls off a `showAfter` that is still waiting.
  void hide();

 private:
  void setVisible(bool visible);

  engine::Sprite& arrow_;
  engine::ProgressBar& bar_;
};

}  // namespace game::styling
