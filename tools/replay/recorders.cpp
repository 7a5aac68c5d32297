/*
 * Writes what the game asks of the loudspeaker and the host to the trace, and remembers which
 * sounds are on, so that loops() can tell what still sounds.
 */
#include "tools/replay/recorders.h"

#include "engine/log.h"
#include "engine/platform/host_call_text.h"

namespace replay {

void AudioRecorder::startEffect(engine::SoundId id, std::string_view file, bool loop) {
  trace_("effect", {std::to_string(id), std::string(file), loop ? "loop" : "once"});
  expectAsset(file);
  if (loop) {
    loops_.emplace(id, file);
  } else {
    singlePlays_.insert(id);
  }
}

void AudioRecorder::stopEffect(engine::SoundId id) {
  // An id is in one of the two at most once, so a second stop, or one for an unknown id, leaves no
  // line.
  if (loops_.erase(id) + singlePlays_.erase(id) > 0) trace_("stop", {std::to_string(id)});
}

void AudioRecorder::stopAllEffects() {
  // Single plays are dropped without a line, while each loop gets its own "stop", in order of id.
  singlePlays_.clear();
  while (!loops_.empty()) stopEffect(loops_.begin()->first);
}

void AudioRecorder::playMusic(std::string_view file) {
  trace_("music", {std::string(file)});
  expectAsset(file);
}

std::vector<std::string> AudioRecorder::loops() const {
  std::vector<std::string> files;
  files.reserve(loops_.size());
  for (const auto& [id, file] : loops_) files.push_back(file);
  return files;
}

void AudioRecorder::expectAsset(std::string_view file) const {
  if (!assets_.has(file)) engine::reportMissingAsset(file);
}

bool HostRecorder::call(const engine::HostCall& call) {
  std::vector<std::string> fields{call.method};
  for (const auto& argument : call.arguments) fields.push_back(engine::platform::textOf(argument));
  trace_("host", std::move(fields));
  // The follow-up call gets a line of its own, without arguments.
  if (!call.thenCall.empty()) trace_("host", {call.thenCall});
  return true;
}

}  // namespace replay
