// A face mask: brushed on, showered off together with the dirt under it, and towelled dry.
#pragma once

#include <string_view>

#include "Classes/spa/treatment.h"

namespace game::spa {

// What sets one mask apart from the other. Points and boxes are relative to the finger.
struct MaskRecipe {
  SpaToolId brush;
  SpaToolId shower;
  SpaToolId towel;
  Point bristles;
  Point stampOffset;  // From the bristles.
  Rect towelRubs;
  Rect towelWipes;
  std::string_view washedLine;
  const char* hitLogLabel;
  // The first mask teaches the steps: she asks for each, and shuts her eyes in good time.
  bool guided;
};

inline constexpr MaskRecipe kMudMask{
    .brush = kMudBrush,
    .shower = kMudShower,
    .towel = kMudTowel,
    .bristles = {-55, 154},
    .stampOffset = {-40, -10},
    .towelRubs = {0, 50, 35, 35},
    .towelWipes = {0, 50, 50, 100},
    .washedLine = "FEELING FRESH .mp3",
    .hitLogLabel = "dotCounter =",
    .guided = true,
};

inline constexpr MaskRecipe kBlackheadMask{
    .brush = kBlackheadBrush,
    .shower = kBlackheadShower,
    .towel = kBlackheadTowel,
    .bristles = {-30, 125},
    .stampOffset = {-80, -10},
    .towelRubs = {0, 50, 50, 100},
    .towelWipes = {0, 50, 35, 35},
    .washedLine = "FEELING COOL .mp3",
    .hitLogLabel = "dotCounterdotCounterdotCounter ==",
    .guided = false,
};

class MaskTreatment : public Treatment {
 public:
  MaskTreatment(Room& room, const MaskRecipe& recipe, MaskOverlay& overlay, Sprite& dirt);

  bool isDone() const override { return washed_ && towelled_; }
  void pickUp(SpaToolId tool, Point finger) override;
  void move(SpaToolId tool, Point finger) override;
  void update() override;
  void abandon() override;

 private:
  // Any coat can be washed off, but only a complete one takes the dirt with it.
  enum class Coat { kNone, kPartial, kComplete };

  void pickUpBrush(Point finger);
  void brush(Point finger);
  void finishCoat();
  void shower(Point finger);
  void finishWash();
  void towel(Point finger);
  void removeMask();
  void dryFace();

  const MaskRecipe& recipe_;
  MaskOverlay& overlay_;
  Sprite& dirt_;
  Coat coat_ = Coat::kNone;
  bool applied_ = false;
  bool washed_ = false;
  bool towelled_ = false;
  bool askedForShower_ = false;
  bool askedForTowel_ = false;
};

}  // namespace game::spa
