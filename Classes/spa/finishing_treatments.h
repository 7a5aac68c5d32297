// The last touches: steam, the nose strip, the spray and the two polishing sponges.
#pragma once

#include <functional>
#include <string_view>

#include "Classes/spa/treatment.h"

namespace game::spa {

struct HoldRecipe {
  SpaToolId tool;
  std::string_view sound;
  std::string_view particles;
  int particleZ;
  float particleHeight;  // Above the finger.
  std::string_view completion;
};

inline constexpr HoldRecipe kSteam{kSteamer, "steam machine.mp3", "steamParticle.plist", 30,
                                   246,      "steamComplition"};
inline constexpr HoldRecipe kGlow{kGlowSponge, "glow bottle.mp3", "power.plist", 29,
                                  31,          "powerComplition1"};
inline constexpr HoldRecipe kShine{kShinerSponge,     "Shiner bottle.mp3", "power.plist", 30, 65,
                                   "powerComplition2"};

// A tool that does its work by being held on the face for two seconds at a stretch.
class HoldTreatment : public Treatment {
 public:
  void move(SpaToolId tool, Point finger) override;
  void touchEnded() override { room_.scene.cancelTimer(recipe_.completion); }

 protected:
  HoldTreatment(Room& room, const HoldRecipe& recipe);

  const HoldRecipe& recipe_;

 private:
  void complete();

  Node& particles_;
};

class SteamTreatment : public HoldTreatment {
 public:
  explicit SteamTreatment(Room& room) : HoldTreatment(room, kSteam) {}

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;
};

// A sponge starts on a bare face: picking it up calls `clearFace`.
class SpongeTreatment : public HoldTreatment {
 public:
  SpongeTreatment(Room& room, const HoldRecipe& recipe, std::function<void()> clearFace)
      : HoldTreatment(room, recipe), clearFace_(std::move(clearFace)) {}

  void pickUp(SpaToolId tool, Point finger) override;

 private:
  std::function<void()> clearFace_;
};

// The strip sticks to a dirty nose and is peeled off with a tap.
class NoseStripTreatment : public Treatment {
 public:
  explicit NoseStripTreatment(Room& room);

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;
  void touchBegan(Point finger) override;
  void abandon() override;

 private:
  Sprite& strip_;
  Sprite& dirt_;
  HintAnimation& hint_;
  bool stuck_ = false;
};

class SprayTreatment : public Treatment {
 public:
  explicit SprayTreatment(Room& room);

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;
};

}  // namespace game::spa
