// The girl's face in close-up: a stack of pictures, restored from the choice flags, whose eyes
// follow the finger a little.
#pragma once

#include "Classes/catalogue/worn_part.h"
#include "Classes/makeup/categories.h"

namespace game::makeup {

class Face : public Layer {
 public:
  Face();

  catalogue::WornPart& part(MakeUpCategory category);

  void Eye_Rotate(Point finger);
  void StopEyeRotation();
  // A glance to the left or to the right, and back.
  void random_EyeAction();

  // Back to front.
  Sprite& WhitePartSprite;
  catalogue::WornPart& EyeBallSprite;
  Sprite& CharacterSprite;
  catalogue::WornPart& EyeBrowSprite;
  catalogue::WornPart& BlushSprite;
  catalogue::WornPart& LipSprite;
  catalogue::WornPart& EyeShadowSprite;
  catalogue::WornPart& EyeLashSprite;
  catalogue::WornPart& HairSprite;
  catalogue::WornPart& EaringSprite;
};

}  // namespace game::makeup
