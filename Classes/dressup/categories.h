// The eight kinds of thing that the doll can wear: each one's thumbnails, and what happens when one
// of its items is put on.
#pragma once

#include <array>

#include "Classes/catalogue/catalogue_scene.h"

namespace game::dressup {

enum DressCategory { kHair = 1, kDress, kEarrings, kNecklace, kPurse, kShoes, kCrown, kBracelet };

struct Category {
  catalogue::PanelContents panel;
  catalogue::Flourish flourish;
};

constexpr catalogue::PanelContents threePagesOfThree(catalogue::PictureSeries thumbs) {
  return {thumbs, 9, 3, 160, {960, 530}};
}

inline constexpr std::array<Category, catalogue::kCategoryCount> kCategories{{
    {threePagesOfThree({"DressHairThumb_%d.png", 0}),
     {.sparkleSound = "Sparkle 1.mp3", .burstLift = 1}},
    {{{"DressDressThumb_%d.png", 1}, 10, 2, 230, {960, 520}}, {"Sparkle 2.mp3"}},
    {threePagesOfThree({"DressEaringThumb_%d.png", 1}), {"Sparkle 3.mp3"}},
    {threePagesOfThree({"DressNeckleshThumb_%d.png", 1}), {"Sparkle 4.mp3"}},
    {threePagesOfThree({"DressPurshThumb_%d.png", 1}), {"Sparkle 1.mp3"}},
    {threePagesOfThree({"DressShoesThumb_%d.png", 1}), {"Sparkle 2.mp3"}},
    {threePagesOfThree({"DressCrounThumb_%d.png", 1}),
     {"Sparkle 2.mp3", catalogue::Reveal::kWithBurst}},
    {threePagesOfThree({"DressBraslateThumb_%d.png", 1}), {"Sparkle 3.mp3"}},
}};

inline constexpr catalogue::PanelStyle kPanelStyle{
    .background = {"DrewssPanel.png", {944, 383}},
    .PannelNextBtn = {"dressnext_Btn.png", {975, 58}},
    .PannelPrevBtn = {"dressPrv_Btn.png", {975, 702}},
};

}  // namespace game::dressup
