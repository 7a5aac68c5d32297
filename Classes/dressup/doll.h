// The girl at full length: a stack of pictures, restored from the choice flags. She wears the
// make-up that was chosen before, and her eyes follow the finger a little.
#pragma once

#include "Classes/catalogue/worn_part.h"
#include "Classes/dressup/categories.h"

namespace game::dressup {

class Doll : public Layer {
 public:
  Doll();

  catalogue::WornPart& part(DressCategory category);

  void DoEyeRotation(Point finger);
  void StopEyeRotation();

  // Of two parts with one z-order, the later is in front.
  Sprite& CharacterShadowSprite;
  Sprite& WhitePartSprite;
  catalogue::WornPart& EyeBallSprite;
  Sprite& BodySprite;
  Sprite& FaceSprite;
  catalogue::WornPart& EyeShadowSprite;
  catalogue::WornPart& EyeBrowSprite;
  catalogue::WornPart& EyeLashSprite;
  catalogue::WornPart& LipSprite;
  catalogue::WornPart& BlushSprite;
  catalogue::WornPart& DressSprite;
  catalogue::WornPart& HairSprite;
  catalogue::WornPart& EaringSprite;
  catalogue::WornPart& ShoesSprite;
  catalogue::WornPart& NecklessSprite;
  catalogue::WornPart& BracletSprite;
  catalogue::WornPart& PurshSprite;
  catalogue::WornPart& CrownSprite;
};

}  // namespace game::dressup
