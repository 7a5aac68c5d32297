// The bow. Strands are crossed and combed out to the sides, where they become its loops and its
// knot; the rest falls from it in waves.
#pragma once

#include "Classes/styling/loose_hair.h"
#include "Classes/styling/styling_scene.h"

namespace game {

class HairStyleView2 : public styling::StylingScene {
 public:
  HairStyleView2();
  static std::unique_ptr<Scene> createScene() { return sceneWith<HairStyleView2>(); }

 private:
  void combStep(int count) override;
  void roundToolStep(int count) override;
  void dragPin(Point finger) override { pinSpotsUnder(finger, pins_); }
  void dropPin() override { pins_.setHintsVisible(false); }

  styling::LooseHair hair_;
  Sprite& FinalHair;
  std::vector<Sprite*> HairPiece;
  styling::PinSpots pins_;
};

}  // namespace game
