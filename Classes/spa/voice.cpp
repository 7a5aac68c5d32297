/*
 * Plays one spoken line at a time: cue() sets a line for later, and both it and RandomVocal() end
 * in say(), which stops the line before.
 */
#include "Classes/spa/voice.h"

#include <array>

namespace game::spa {
namespace {

constexpr std::string_view kNothing;
// In the order of `Voice::Cue`.
constexpr auto kCues = std::to_array<std::string_view>(
    {kNothing, "GOOD JOB .mp3", "SHOWER PLEASE .mp3", "WIPE THE FACE .mp3"});
// One slot of the five is silent, but choosing it still cuts the current line.
constexpr auto kPraises = std::to_array<std::string_view>(
    {"GOOD JOB .mp3", "DOING GOOD .mp3", "WELL DONE .mp3", "MUCH BETTER .mp3", kNothing});

}  // namespace

// The welcome is no `line_`, so nothing cuts it.
void Voice::EntrySound() {
  audio().playEffect("IT'S TIME FOR THE SPA .mp3");
  cue(Cue::kSilence, 2.5f);
}

void Voice::cue(Cue cue, float seconds) {
  cue_ = cue;
  scene_.after("PlayVocal", seconds, [this] { PlayVocal(); });
}

// The cue is read when the timer fires, and its value is the index into kCues.
void Voice::PlayVocal() { say(kCues[static_cast<std::size_t>(cue_)]); }

void Voice::RandomVocal() { say(kPraises[dice().below(kPraises.size())]); }

void Voice::say(std::string_view file) {
  hush();
  if (file != kNothing) line_ = audio().playEffect(file);
}

}  // namespace game::spa
