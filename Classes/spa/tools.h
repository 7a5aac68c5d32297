// The spa's tools: where each lies on the panel and how it is held.
#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

namespace game::spa {

// The values index the PerTool arrays, which have one slot per row of kTools plus one for kNoTool:
// 26 rows give slots 0 to 26. A new tool therefore needs both an enumerator here and a row in the
// table, or the last ids run past the end.
enum SpaToolId {
  // Has to stay 0, so that the real tools take 1 and up. Its slot in the arrays of pointers stays
  // null, so check for it before following one.
  kNoTool,
  kMudBottle,
  kMudBrush,
  kMudShower,
  kMudTowel,
  kBlackheadBottle,
  kBlackheadBrush,
  kBlackheadShower,
  kBlackheadTowel,
  kCucumberPlate,
  kLeftSlice,
  kRightSlice,
  kCucumberShower,
  kPimpleRemover,
  kCottonBud,
  kDish,
  kLeftEyePatch,
  kRightEyePatch,
  kTweezers,
  kSteamer,
  kNoseStripBox,
  kNoseStrip,
  kSpray,
  kGlowBottle,
  kGlowSponge,
  kShinerBottle,
  kShinerSponge,
};

// An icon's state is its opacity.
enum IconState { kLocked = 150, kContainer = 254, kUsable = 255 };

// The picture that follows the finger. Containers have none.
struct InUse {
  // Left at its default in the rows of containers, which stop at `state`.
  std::string_view file;
  // Phase5 sets the sprite's position to the finger on each move, so the anchor decides how the
  // picture lies around the finger.
  engine::Point anchor;
  // The default of 30 lies above the panel's icons at 25 and the masks at 12. The slices at 28 and
  // the showers at 40 keep above the icons too.
  int zOrder = 30;
  // Changes the width only: the slices use 0.8 and the eye patches 0.7.
  float scaleX = 1;
};

// One row of kTools. The fields are filled by position, so a change in their order has to be made
// in all the rows as well.
struct Tool {
  SpaToolId id;
  // Counts from 1, as `page_` in ToolPanel does.
  int page;
  std::string_view icon;
  engine::Point position;
  // The state at the start. Later changes go to the icon's opacity and not to this table, so ask
  // the icon for the present state.
  IconState state;
  InUse inUse = {};
};

// Has to match the highest page in kTools: the next arrow disappears here, so tools on a later
// page could not be reached.
inline constexpr int kLastPage = 6;
inline constexpr float kSliceScaleX = 0.8f;

// Shared by the showers of pages 1, 2 and 3, so a change here shows in all three.
inline constexpr InUse kShowerInUse{"Phase5_shower.png", {0.8f, 0}, 40};
// Leaves out the last two fields and so gets z-order 30 and its full width.
inline constexpr InUse kTowelInUse{"Phase5_towel-use.png", {0.5f, 0}};
inline constexpr InUse kLeftSliceInUse{"Phase5_cucumber_left.png", {0.5f, 0}, 28, kSliceScaleX};
inline constexpr InUse kRightSliceInUse{"Phase5_cucumber_right.png", {0.5f, 0}, 28, kSliceScaleX};
inline constexpr std::string_view kOpenTweezers = "Phase5_eye_brow_animation_1.png";

// clang-format off
inline constexpr auto kTools = std::to_array<Tool>({
    {kMudBottle, 1, "Phase5_dirty_mask_bottlePanal.png", {232, 110}, kContainer},
    {kMudBrush, 1, "Phase5_dirty_mask_brushPanal.png", {222, 107}, kUsable,
     {"Phase5_dirty_mask_brush.png", {0.8f, 0}}},
    {kMudShower, 1, "Phase5_showerPanal.png", {834.970215f, 94.416718f}, kUsable, kShowerInUse},
    {kMudTowel, 1, "Phase5_towel_Panal.png", {550, 62.471184f}, kLocked, kTowelInUse},

    {kBlackheadBottle, 2, "Phase5_face_dot_bottle.png", {233, 102}, kContainer},
    {kBlackheadBrush, 2, "Phase5_face_dot_brushPanal.png", {236, 100}, kUsable,
     {"Phase5_face_dot_brush.png", {0.8f, 0}}},
    {kBlackheadShower, 2, "Phase5_showerPanal.png", {851.970215f, 94.416718f}, kUsable,
     kShowerInUse},
    {kBlackheadTowel, 2, "Phase5_towel_Panal.png", {546, 62.471184f}, kLocked, kTowelInUse},

    {kCucumberPlate, 3, "Phase5_cucumber_pleat.png", {332.362244f, 51.469284f}, kContainer},
    {kLeftSlice, 3, "Phase5_left_panal.png", {279, 80}, kUsable, kLeftSliceInUse},
    {kRightSlice, 3, "Phase5_right_panal.png", {385, 80}, kUsable, kRightSliceInUse},
    {kCucumberShower, 3, "Phase5_showerPanal.png", {807.856873f, 114.443321f}, kUsable,
     kShowerInUse},

    {kPimpleRemover, 4, "Phase5_pimple_Panal.png", {180.400879f, 62.529449f}, kUsable,
     {"Phase5_moving_pimple_remover.png", {0.5f, 0}}},
    {kCottonBud, 4, "Phase5_cotton_panal_s.png", {504.963928f, 63.502216f}, kLocked,
     {"Phase5_cotton_use.png", {0.5f, 0}}},
    {kDish, 4, "Phase5_pleat.png", {826, 61.443321f}, kContainer},
    {kLeftEyePatch, 4, "Phase5_Eyecream_left_Panal.png", {803, 82.412918f}, kUsable,
     {"Phase5_Eyecream_left.png", {0.5f, -0.2f}, 30, 0.7f}},
    {kRightEyePatch, 4, "Phase5_Eyecream_Right_Panal.png", {828, 58.471817f}, kUsable,
     {"Phase5_Eyecream_Right.png", {0.5f, -0.2f}, 30, 0.7f}},

    {kTweezers, 5, "Phase5_tweezers_Panal.png", {200.485107f, 58.469917f}, kUsable,
     {kOpenTweezers, {0.2f, 0}}},
    {kSteamer, 5, "Phase5_steamer_Panal.png", {529, 116.385056f}, kUsable,
     {"Phase5_steamer.png", {0.5f, 0}}},
    {kNoseStripBox, 5, "Phase5_nose_mask_boxPanal.png", {818.557922f, 62.500317f}, kContainer},
    {kNoseStrip, 5, "Phase5_maskPanal.png", {812, 70}, kUsable,
     {"Phase5_nose_mask_on_face.png", {0.5f, -0.2f}}},

    {kSpray, 6, "Phase5_spary_bottle_Panal.png", {203, 130}, kUsable,
     {"Phase5_spary_bottle.png", {0.5f, 0}}},
    {kGlowBottle, 6, "Phase5_glow_bottle_Panal.png", {544.081696f, 98.382523f}, kContainer},
    {kGlowSponge, 6, "Phase5_glow_bottle_spongePanal.png", {511, 100}, kUsable,
     {"Phase5_glow_bottle_sponge.png", {0.5f, 0}}},
    {kShinerBottle, 6, "Phase5_shiner_bottlePanal.png", {888.648499f, 117.409752f}, kContainer},
    {kShinerSponge, 6, "Phase5_shiner_bottle_spongePanal.png", {890, 123}, kUsable,
     {"Phase5_shiner_bottle_sponge.png", {0.5f, 0}}},
});
// clang-format on

// Something for each tool, indexed by its `SpaToolId`.
template <typename T>
using PerTool = std::array<T, kTools.size() + 1>;

}  // namespace game::spa
