/*
 * Turns each call into a job for one worker thread, which alone opens, uses and closes the mixer.
 * The constructor queues the opening first, so later jobs find either an open mixer or none, and
 * are dropped if there is none. Failures go back to the main thread as posted jobs.
 */
#include "engine/platform/sdl_audio.h"

#include <future>
#include <string>

#include "engine/engine.h"

namespace engine::platform {
namespace {

// The log belongs to the main thread.
void reportSilence() {
  // SDL keeps its last error per thread, so the text is put together here, before the hop.
  postToMainThread([line = withSdlError("No sound device, so the game is silent")] {
    logWarning("%s", line.c_str());
  });
}

void reportUnplayable(const std::string& file) {
  postToMainThread([file] { reportMissingAsset(file); });
}

}  // namespace

SdlAudio::SdlAudio(const AssetFolder& assets) : module_(SDL_INIT_AUDIO) {
  if (!module_.started()) {
    reportSilence();
    return;
  }
  // `assets` is captured by reference, so it must outlive this job.
  thread_.add([this, &assets] {
    mixer_ = Mixer::open(assets);
    if (!mixer_) return reportSilence();
    mixer_->whenAnEffectEnds([this] { withMixer([](Mixer& mixer) { mixer.restIfSilent(); }); });
  });
}

// The mixer holds its device's lock while it rests, which only its own thread can give back.
SdlAudio::~SdlAudio() {
  std::promise<void> closed;
  thread_.add([this, &closed] {
    mixer_.reset();
    closed.set_value();
  });
  // The job sets a local promise, so this must not return before it has. The wait also has the
  // mixer closed before `module_` quits SDL's audio.
  closed.get_future().wait();
}

void SdlAudio::startEffect(SoundId id, std::string_view file, bool loop) {
  // The job runs after the caller has moved on, so it owns a copy of the name.
  withMixer([id, name = std::string(file), loop](Mixer& mixer) {
    if (!mixer.startEffect(id, name, loop)) reportUnplayable(name);
  });
}

void SdlAudio::stopEffect(SoundId id) {
  withMixer([id](Mixer& mixer) { mixer.stopEffect(id); });
}

void SdlAudio::stopAllEffects() { withMixer(&Mixer::stopAllEffects); }

void SdlAudio::setEffectsVolume(float volume) {
  withMixer([volume](Mixer& mixer) { mixer.setEffectsVolume(volume); });
}

void SdlAudio::playMusic(std::string_view file) {
  withMixer([name = std::string(file)](Mixer& mixer) {
    if (!mixer.playMusic(name)) reportUnplayable(name);
  });
}

void SdlAudio::stopMusic() { withMixer(&Mixer::stopMusic); }

void SdlAudio::setMusicVolume(float volume) {
  withMixer([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void SdlAudio::setPaused(bool paused) {
  withMixer([paused](Mixer& mixer) { mixer.setPaused(paused); });
}

void SdlAudio::withMixer(std::function<void(Mixer&)> job) {
  thread_.add([this, job = std::move(job)] {
    // Tested on the worker, when the job's turn comes, since `mixer_` is set there.
    if (mixer_) job(*mixer_);
  });
}

}  // namespace engine::platform
