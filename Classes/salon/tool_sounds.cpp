/*
 * Plays a tool's remark and its looping noise, both looked up by the tool's number. LoopSoundId
 * doubles as the sign that a loop is on, so one tool's noise must be stopped before another's can
 * start.
 */
#include "Classes/salon/tool_sounds.h"

#include <array>
#include <utility>

#include "engine/engine.h"

namespace game::salon {
namespace {

struct Sounds {
  const char* voice;
  const char* loop;
};

// In the order of `ActiveTool`.
constexpr std::array<Sounds, ColorActive + 1> kSounds{{
    {"NICE SHAMPOO.mp3", "HV_shampoo rub.mp3"},
    {"WIPE IT PROPERLY .mp3", "HV_towel.mp3"},
    {"COOL SHOWER .mp3", "HV_shower.mp3"},
    {"WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "HV_hair restoration.mp3"},
    {"COMB IT PROPERLY .mp3", "HV_comb.mp3"},
    {"WOW HAIR DRYER .mp3", "HV_blower.mp3"},
    {"THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "HV_scissor cut.mp3"},
    {"TRIM IT CAREFULLY .mp3", "HV_hair trimmer.mp3"},
    {"STRAIGHT HAIR LOOKS SO COOL .mp3", "HV_hair straightener.mp3"},
    {"I LOVE CURLS .mp3", "HV_hair design machine sound.mp3"},
    {nullptr, "HV_hair design machine sound.mp3"},
    {"USE IT CAREFULLY .mp3", "HV_razer.mp3"},
    {"NICE COLOR .mp3", "HV_spray.mp3"},
}};

}  // namespace

void ToolSounds::remarkOn(ActiveTool tool) {
  // The soft curler has no remark, so its null voice must be caught before playEffect.
  if (VoicePlayed[tool] || kSounds[tool].voice == nullptr) return;
  VoicePlayed[tool] = true;
  engine::audio().playEffect(kSounds[tool].voice);
}

void ToolSounds::startLoop(ActiveTool tool) {
  // Called on each counted move of a stroke; without this test every one would start another loop.
  if (LoopSoundArmed()) LoopSoundId = engine::audio().loopEffect(kSounds[tool].loop);
}

void ToolSounds::stopLoop() {
  // Forgetting the id is what lets startLoop play again.
  engine::audio().stopEffect(std::exchange(LoopSoundId, engine::kNoSound));
}

}  // namespace game::salon
