// What is laid on the eyes: cucumber slices, and patches against dark circles.
#pragma once

#include "Classes/spa/treatment.h"

namespace game::spa {

// Either slice fits either eye. The shower washes them off, and that counts if both were used.
class CucumberTreatment : public Treatment {
 public:
  explicit CucumberTreatment(Room& room);

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;
  void abandon() override;

 private:
  void carrySlice(SpaToolId slice);
  bool showerMeetsSlice() const;
  void washOff();

  PerSide<Sprite*> fallingSlices_{};
  PerSide<bool> eyeCovered_{};
  PerSide<bool> slicePlaced_{};  // Outlasts a page turn.
};

// Each patch fits its own eye. When both are on they soak for a moment and leave by themselves.
class EyePatchTreatment : public Treatment {
 public:
  explicit EyePatchTreatment(Room& room) : Treatment(room, {kLeftEyePatch, kRightEyePatch}) {}

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;
  void abandon() override;

 private:
  void soak();

  PerSide<bool> patched_{};
};

}  // namespace game::spa
