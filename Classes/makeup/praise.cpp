/*
 * Decides whether a newly worn item earns a spoken line, and later says one picked at random.
 * `note` raises a flag for a category with lines of its own; `PlayVocal` spends one flag per call
 * and falls back on the general lines when none is raised.
 */
#include "Classes/makeup/praise.h"

#include <span>
#include <utility>

namespace game::makeup {

namespace {

constexpr std::array kEyeLashLines{
    "2 GREAT EYE LASHES.mp3", "2 HEY THIS EYE LASHES LOOK AWESOME.mp3", "2 PERFECT EYE LASHES.mp3"};
constexpr std::array kLipLines{"LOVELY LIPS .mp3", "IT LOOKS SO COOL .mp3", "LOOKING GOOD .mp3"};
constexpr std::array kEarringLines{"BEAUTIFUL EAR RINGS .mp3", "WONDERFUL .mp3", "BEAUTIFUL .mp3"};
constexpr std::array kEyeShadowLines{"NICE 1.mp3", "BEAUTIFUL .mp3", "GOOD EYE SHADOW .mp3"};
constexpr std::array kGeneralPraise{
    "AMAZING .mp3",          "BEAUTIFUL .mp3",    "GORGEOUS .mp3", "IT LOOKS SO COOL .mp3",
    "IT'S MY FAVORITE .mp3", "LOOKING GOOD .mp3", "PERFECT.mp3",   "NICE 1.mp3",
    "SUPERB .mp3",           "WONDERFUL .mp3",    "WOW .mp3"};

SoundId sayOneOf(std::span<const char* const> lines) {
  // The table's own length bounds the roll, so lines can be added without a change here. An empty
  // table would leave nothing to pick.
  return audio().playEffect(lines[dice().below(static_cast<int>(lines.size()))]);
}

}  // namespace

bool Praise::note(MakeUpCategory category, int item) {
  // Lips item 3 raises the lip flag. Lips item 4 raises none but still returns true, so it gets a
  // general line if no flag is waiting. Hair item 3 also leads to a general line, and hair item 4
  // to silence.
  if (item % 3 != 0) return category == kEyeShadow || category == kLips || category == kEarrings;
  if (category == kEyeLashes) EyeLashPraise = true;
  if (category == kLips) LipPraise = true;
  if (category == kEarrings) EaringPraise = true;
  if (category == kEyeShadow) EyeShadowPraise = true;
  return true;
}

void Praise::PlayVocal() {
  // Each flag is cleared as it is tested, and the chain stops at the first one raised. Lashes
  // therefore go before lips, earrings and shadow.
  if (std::exchange(EyeLashPraise, false)) {
    sayOneOf(kEyeLashLines);
  } else if (std::exchange(LipPraise, false)) {
    sayOneOf(kLipLines);
  } else if (std::exchange(EaringPraise, false)) {
    sayOneOf(kEarringLines);
  } else if (std::exchange(EyeShadowPraise, false)) {
    sayOneOf(kEyeShadowLines);
  } else {
    // Only the general lines keep their sound id, so a new one cuts off the last general line but
    // not a category's own.
    audio().stopEffect(PraiseVoiceId);
    PraiseVoiceId = sayOneOf(kGeneralPraise);
  }
}

}  // namespace game::makeup
