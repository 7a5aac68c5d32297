// The eight kinds of make-up: where each one's button and thumbnails are, and what happens when one
// of its items is put on.
#pragma once

#include <array>

#include "Classes/catalogue/catalogue_scene.h"

namespace game::makeup {

using catalogue::Reveal;

enum MakeUpCategory {
  kHair,
  kEyeLens,
  kBlush,
  kEyeLashes,
  kEyeShadow,
  kLips,
  kEyeBrows,
  kEarrings
};

struct Category {
  Point CategoryBtnPos;
  catalogue::PanelContents panel;
  catalogue::Flourish flourish;
};

// A panel reads: thumbnails, how many, how many to a page, their spacing, where the first one is.
inline constexpr std::array<Category, catalogue::kCategoryCount> kCategories{{
    {.CategoryBtnPos = {298, 112},
     .panel = {{"MakeThumbHair%d.png", 1}, 11, 2, 185, {940, 530}},
     .flourish = {"Sparkle 1.mp3", Reveal::kAtOnce, 350}},
    {.CategoryBtnPos = {635, 112},
     .panel = {{"MakeThumbBall%d.png", 1}, 9, 4, 120, {940, 635}, 0.8f},
     .flourish = {"Sparkle 2.mp3", Reveal::kAtOnce}},
    {.CategoryBtnPos = {298, 128},
     .panel = {{"MakeThumbBlus%d.png", 1}, 7, 3, 150, {940, 605}},
     .flourish = {"Sparkle 3.mp3", Reveal::kWithBurst}},
    {.CategoryBtnPos = {632, 140},
     .panel = {{"MakeThumbLash%d.png", 1}, 10, 3, 135, {945, 590}},
     .flourish = {"Sparkle 4.mp3", Reveal::kAtOnce}},
    {.CategoryBtnPos = {298, 112},
     .panel = {{"MakeThumbShadow%d.png", 1}, 7, 3, 135, {945, 590}},
     .flourish = {"Sparkle 1.mp3", Reveal::kWithBurst}},
    {.CategoryBtnPos = {635, 150},
     .panel = {{"MakeThumbLips%d.png", 1}, 6, 4, 105, {940, 603}},
     .flourish = {"Sparkle 2.mp3", Reveal::kWithBurst}},
    {.CategoryBtnPos = {298, 105},
     .panel = {{"MakeThumbBrow%d.png", 1}, 9, 3, 140, {945, 600}},
     .flourish = {"Sparkle 4.mp3", Reveal::kWithBurst}},
    {.CategoryBtnPos = {635, 150},
     .panel = {{"MakeThumbERing%d.png", 1}, 9, 3, 150, {945, 603}},
     .flourish = {"Sparkle 4.mp3", Reveal::kWithBurst}},
}};

inline constexpr catalogue::PanelStyle kPanelStyle{
    .background = {"MakeupSidePanel.png", {943, 464}},
    .PannelNextBtn = {"SideDownBtn.png", {945, 204}},
    .PannelPrevBtn = {"SideUpBtn.png", {944, 710}},
    .scaleX = 0.8f,
    .shiftX = 105,
    .thumbScaleX = 0.9f,
    .thumbScaleXTurnedBack = 0.85f,
};

}  // namespace game::makeup
