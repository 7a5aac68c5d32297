#include "engine/platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace engine::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
// About 45 s of sound: more than any one scene plays, and a fraction of what all of them do.
constexpr std::size_t kDecodedBytesKept = std::size_t{8} << 20;

int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(const AssetFolder& assets) {
  // Allowing no change leaves any resampling to SDL, once for the mix and not for every file.
  if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) != 0) {
    return nullptr;
  }
  return std::make_unique<Mixer>(Key{}, assets);
}

Mixer::Mixer(Key /*key*/, const AssetFolder& assets) : assets_(assets) {
  Mix_AllocateChannels(kChannelCount);
}

Mixer::~Mixer() {
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

bool Mixer::startEffect(SoundId id, const std::string& file, bool loop) {
  Mix_Chunk* sound = decoded(file);
  if (sound == nullptr) return false;
  const int channel = channelToUse();
  channels_[channel] = {id, loop};
  Mix_PlayChannel(channel, sound, loop ? kForever : 0);
  if (paused_) Mix_Pause(channel);
  return true;
}

bool Mixer::playMusic(const std::string& file) {
  stopMusic();
  if (Stream stream = assets_.open(file)) music_.reset(Mix_LoadMUS_RW(stream.release(), SDL_TRUE));
  if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) return false;
  if (paused_) Mix_PauseMusic();
  return true;
}

void Mixer::stopEffect(SoundId id) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel].id == id) Mix_HaltChannel(channel);
  }
}

void Mixer::stopAllEffects() {
  Mix_HaltChannel(kEveryChannel);
  channels_.fill({});
}

void Mixer::setEffectsVolume(float volume) { Mix_Volume(kEveryChannel, toMixerVolume(volume)); }

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(toMixerVolume(volume)); }

void Mixer::setPaused(bool paused) {
  paused_ = paused;
  if (paused) {
    Mix_Pause(kEveryChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kEveryChannel);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Mixer::decoded(const std::string& file) {
  if (const auto found = effects_.find(file); found != effects_.end()) return found->second.get();
  limitMemory();
  auto& sound = effects_[file];  // Stays null for a bad file, which is then not tried again.
  if (Stream stream = assets_.open(file)) sound.reset(Mix_LoadWAV_RW(stream.release(), SDL_TRUE));
  return sound.get();
}

void Mixer::limitMemory() {
  std::size_t bytes = 0;
  for (const auto& [file, sound] : effects_) bytes += sound ? sound->alen : 0;
  if (bytes <= kDecodedBytesKept) return;

  std::set<const Mix_Chunk*> playing;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (Mix_Playing(channel) != 0) playing.insert(Mix_GetChunk(channel));
  }
  std::erase_if(effects_, [&](const auto& entry) { return !playing.contains(entry.second.get()); });
}

// A free one, or else the one that will be missed least: a single play before a loop, and the
// oldest first.
int Mixer::channelToUse() const {
  const auto worth = [this](int channel) {
    return std::tuple(Mix_Playing(channel) != 0, channels_[channel].loops, channels_[channel].id);
  };
  int least = 0;
  for (int channel = 1; channel < kChannelCount; ++channel) {
    if (worth(channel) < worth(least)) least = channel;
  }
  return least;
}

}  // namespace engine::platform
