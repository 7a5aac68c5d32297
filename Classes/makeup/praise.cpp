#include "Classes/makeup/praise.h"

#include <span>

namespace game::makeup {

namespace {

struct OwnPraise {
  MakeUpCategory category;
  std::array<const char*, 3> lines;
};

// In the order in which they are served.
constexpr std::array<OwnPraise, 4> kOwnPraise{{
    {kEyeLashes,
     {"2 GREAT EYE LASHES.mp3", "2 HEY THIS EYE LASHES LOOK AWESOME.mp3",
      "2 PERFECT EYE LASHES.mp3"}},
    {kLips, {"LOVELY LIPS .mp3", "IT LOOKS SO COOL .mp3", "LOOKING GOOD .mp3"}},
    {kEarrings, {"BEAUTIFUL EAR RINGS .mp3", "WONDERFUL .mp3", "BEAUTIFUL .mp3"}},
    {kEyeShadow, {"NICE 1.mp3", "BEAUTIFUL .mp3", "GOOD EYE SHADOW .mp3"}},
}};

constexpr std::array kGeneralPraise{
    "AMAZING .mp3",          "BEAUTIFUL .mp3",    "GORGEOUS .mp3", "IT LOOKS SO COOL .mp3",
    "IT'S MY FAVORITE .mp3", "LOOKING GOOD .mp3", "PERFECT.mp3",   "NICE 1.mp3",
    "SUPERB .mp3",           "WONDERFUL .mp3",    "WOW .mp3"};

SoundId sayOneOf(std::span<const char* const> lines) {
  return audio().playEffect(lines[dice().below(static_cast<int>(lines.size()))]);
}

}  // namespace

bool Praise::note(MakeUpCategory category, int item) {
  const bool isThird = item % 3 == 0;
  if (isThird) owed_.set(category);
  return isThird || category == kEyeShadow || category == kLips || category == kEarrings;
}

void Praise::PlayVocal() {
  for (const OwnPraise& praise : kOwnPraise) {
    if (!owed_.test(praise.category)) continue;
    owed_.reset(praise.category);
    sayOneOf(praise.lines);
    return;
  }
  audio().stopEffect(PraiseVoiceId);
  PraiseVoiceId = sayOneOf(kGeneralPraise);
}

}  // namespace game::makeup
