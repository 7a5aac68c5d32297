// The girl under the hair: she blinks, shuts her eyes against foam and wind, and pulls faces.
#pragma once

#include <memory>
#include <vector>

#include "engine/sprite.h"

namespace game::salon {

class Face {
 public:
  // What she wears for a face that she pulls.
  struct Expression {
    const char* brows;
    const char* lips;
  };

  // Her timers and actions run on `stage`, so that stopping the scene stops them too.
  explicit Face(engine::Node& stage);

  void setHeight(float scale) { CharacterLayer.setScaleY(scale); }

  void closeEyes();
  // Shuts them again in every frame, whatever a blink does, until `relax`.
  void holdEyesShut();
  void stopBlinking();
  // Keeps chance expressions from replacing a tool's own, until `relax`.
  void stopRandomExpressions();
  // Eyes open, blinking and pulling faces again.
  void relax();

  // Each lasts a second.
  void Happy_Animation();
  void Angry_Animation();
  void Sad_Animation();

 private:
  engine::Sprite& addPart(const char* picture, const char* key);
  void openEyes();
  void startBlinking();
  void EyeAnimation();
  void Random_Animation();
  void Normal_Animation();
  void funhappySoundON() { HappySoundGuard = false; }
  void wear(const Expression& expression);
  void wearBriefly(const Expression& expression);

  engine::Node& stage_;
  engine::Layer& CharacterLayer;
  // Back to front.
  engine::Sprite& CharacterEyeWhitePart;
  engine::Sprite& CharacterEyeLance;
  engine::Sprite& CharacterBody;
  engine::Sprite& CharacterEyeBrow;
  engine::Sprite& CharacterLips;
  engine::Sprite& CharacterEyeLash;
  engine::Sprite& CharacterEyeAnimation;
  // Those of every expression, loaded with her, since a face pulled on the way out of the scene
  // would otherwise hold up the fade while its pictures are decoded.
  std::vector<std::shared_ptr<engine::Texture>> expressions_;
  bool HappySoundGuard = false;
};

}  // namespace game::salon
