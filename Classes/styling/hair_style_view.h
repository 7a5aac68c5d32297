// The braid. Her hair is one picture that changes with every stroke; four twists are then pinned
// over it.
#pragma once

#include "Classes/styling/styling_scene.h"

namespace game {

class HairStyleView : public styling::StylingScene {
 public:
  HairStyleView();
  static std::unique_ptr<Scene> createScene() { return sceneWith<HairStyleView>(); }

  // Both show the hair as the comb's second pass has left it.
  void lat_texture_change1();
  void lat_texture_change2() { lat_texture_change1(); }

 private:
  void combStep(int count) override;
  void roundToolStep(int count) override;
  void dragPin(Point finger) override { pinSpotsUnder(finger, pins_); }
  void dropPin() override { pins_.setHintsVisible(false); }
  void exitSound(Exit exit) override;
  void panelSound() override;

  void showFrame(int number);

  Sprite& HairStrandA;
  Sprite& HairStrandB;
  Sprite& HairFrame;
  std::vector<Sprite*> PinSpot;
  styling::PinSpots pins_;
};

}  // namespace game
