// Treatments that take eight small things off the face one by one: pimples, the marks that they
// leave, and stray eyebrow hairs.
#pragma once

#include <bitset>
#include <string_view>

#include "Classes/spa/treatment.h"
#include "engine/particle_system.h"

namespace game::spa {

class BlemishTreatment : public Treatment {
 protected:
  BlemishTreatment(Room& room, SpaToolId tool, const Blemishes& blemishes)
      : Treatment(room, {tool}), blemishes_(blemishes) {}

  // Removes what `probe` meets. True at the moment when the last one has gone.
  bool workWith(SpaToolId tool, const Sprite& probe);
  virtual void remove(Sprite& blemish) = 0;

  const Blemishes& blemishes_;

 private:
  std::bitset<kBlemishCount> removed_;
};

struct SpotRecipe {
  SpaToolId tool;
  Point tip;  // From the finger.
  std::string_view sound;
  SpaToolId unlocks;
};

inline constexpr SpotRecipe kPimples{kPimpleRemover, {-35, 195}, "pimple remove.mp3", kCottonBud};
inline constexpr SpotRecipe kPimpleMarks{kCottonBud, {-20, 188}, "Cotton Swab.mp3", kNoTool};

// Spots are ringed while their tool is in hand, and go in a puff.
class SpotTreatment : public BlemishTreatment {
 public:
  SpotTreatment(Room& room, const SpotRecipe& recipe, const Blemishes& spots)
      : BlemishTreatment(room, recipe.tool, spots), recipe_(recipe) {}

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;

 private:
  void remove(Sprite& spot) override;

  // Where a spot was, as it goes.
  static constexpr const char* kBurst = "EatingView_OrangeFruit.plist";

  const SpotRecipe& recipe_;
  // The first burst comes with the first spot taken away.
  std::shared_ptr<engine::Texture> burstPicture_ = engine::ParticleSystem::pictureOf(kBurst);
};

class EyebrowTreatment : public BlemishTreatment {
 public:
  explicit EyebrowTreatment(Room& room)
      : BlemishTreatment(room, kTweezers, room.face.eyebrowHairs) {}

  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;

 private:
  void remove(Sprite& hair) override;
};

}  // namespace game::spa
