#include "engine/platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <tuple>
#include <utility>

namespace engine::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
// About 45 s of sound: more than any one scene plays, and a fraction of what all of them do.
constexpr std::size_t kDecodedBytesKept = std::size_t{8} << 20;

// Music that begins or comes back out of silence is faded in, since it would rarely come in where
// its waveform crosses zero, and the jump to wherever it is would be heard as a click. SDL_mixer
// changes the volume once for each buffer that it mixes, in steps of a tenth or so.
constexpr int kFadeInMilliseconds = 250;

// SDL_mixer keeps the id of the device that it opens to itself, and SDL lists no open devices: it
// only tells the state of an id. It numbers the devices that it opens from 1 and has no more than
// sixteen open at once, so these are every id that an open device can have.
constexpr SDL_AudioDeviceID kMostDevicesLooked = 16;

int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

std::set<SDL_AudioDeviceID> openDevices() {
  std::set<SDL_AudioDeviceID> open;
  for (SDL_AudioDeviceID id = 1; id <= kMostDevicesLooked; ++id) {
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) open.insert(id);
  }
  return open;
}

// SDL_mixer calls back without a pointer of ours, on the device's thread, with the device locked,
// and so does anyone that sets this, which keeps the two apart.
std::function<void()>& effectEnded() {
  static std::function<void()> call;
  return call;
}

void tellThatAnEffectEnded(int /*channel*/) {
  if (effectEnded()) effectEnded()();
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(const AssetFolder& assets) {
  // Allowing no change leaves any resampling to SDL, once for the mix and not for every file.
  const std::set<SDL_AudioDeviceID> before = openDevices();
  if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) != 0) {
    return nullptr;
  }
  auto mixer = std::make_unique<Mixer>(Key{}, assets);
  // SDL_mixer does not say which device is its own, but it is the one that it has just opened.
  std::set<SDL_AudioDeviceID> opened;
  std::ranges::set_difference(openDevices(), before, std::inserter(opened, opened.end()));
  if (opened.size() == 1) mixer->device_ = *opened.begin();
  mixer->restIfSilent();
  return mixer;
}

Mixer::Mixer(Key /*key*/, const AssetFolder& assets) : assets_(assets) {
  Mix_AllocateChannels(kChannelCount);
  Mix_ChannelFinished(tellThatAnEffectEnded);
}

Mixer::~Mixer() {
  whenAnEffectEnds(nullptr);
  Mix_ChannelFinished(nullptr);
  // Closing waits for the device's thread, which must be able to run.
  if (std::exchange(resting_, false)) SDL_UnlockAudioDevice(device_);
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
  restIfSilent();
  return true;
}

bool Mixer::playMusic(const std::string& file) {
  stopMusic();
  if (Stream stream = assets_.open(file)) music_.reset(Mix_LoadMUS_RW(stream.release(), SDL_TRUE));
  const bool playing = music_ && Mix_FadeInMusic(music_.get(), kForever, kFadeInMilliseconds) == 0;
  if (playing && paused_) Mix_PauseMusic();
  restIfSilent();
  return playing;
}

void Mixer::stopEffect(SoundId id) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel].id == id) Mix_HaltChannel(channel);
  }
  restIfSilent();
}

void Mixer::stopAllEffects() {
  Mix_HaltChannel(kEveryChannel);
  channels_.fill({});
  restIfSilent();
}

void Mixer::stopMusic() {
  music_.reset();
  restIfSilent();
}

void Mixer::setEffectsVolume(float volume) { Mix_Volume(kEveryChannel, toMixerVolume(volume)); }

void Mixer::setMusicVolume(float volume) {
  if (Mix_VolumeMusic(-1) == 0) {
    fadeMusicInAt(toMixerVolume(volume));
  } else {
    Mix_VolumeMusic(toMixerVolume(volume));
  }
  restIfSilent();
}

void Mixer::setPaused(bool paused) {
  const bool resumes = paused_ && !paused;
  paused_ = paused;
  if (paused) {
    Mix_Pause(kEveryChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kEveryChannel);
    if (!resumes || !fadeMusicInAt(Mix_VolumeMusic(-1))) Mix_ResumeMusic();
  }
  restIfSilent();
}

// SDL_mixer fades in only as music starts, so music that comes back starts again where it stood.
// It stops first, for nothing of it to be mixed at full volume in between, and since a fade is
// undone if the music that fades is the music that plays.
bool Mixer::fadeMusicInAt(int volume) {
  const bool fades = music_ && !paused_ && Mix_PlayingMusic() != 0 && volume > 0;
  const double position = fades ? Mix_GetMusicPosition(music_.get()) : 0;
  if (fades) Mix_HaltMusic();
  Mix_VolumeMusic(volume);
  if (!fades) return false;
  // Music that cannot be placed plays again from its start rather than not at all.
  if (Mix_FadeInMusicPos(music_.get(), kForever, kFadeInMilliseconds, std::max(position, 0.0)) !=
      0) {
    Mix_FadeInMusic(music_.get(), kForever, kFadeInMilliseconds);
  }
  return true;
}

void Mixer::whenAnEffectEnds(std::function<void()> call) {
  if (device_ == 0) return;  // It could not rest anyway.
  SDL_LockAudioDevice(device_);
  effectEnded() = std::move(call);
  SDL_UnlockAudioDevice(device_);
}

// Holding the device's lock keeps its thread asleep, where pausing would leave it mixing silence.
// The lock is taken again by SDL_mixer's own calls on this thread, which it allows.
void Mixer::restIfSilent() {
  if (device_ == 0) return;
  const bool rest = !isSounding();
  if (rest == resting_) return;
  resting_ = rest;
  if (rest) {
    SDL_LockAudioDevice(device_);
  } else {
    SDL_UnlockAudioDevice(device_);
  }
}

// Music that is turned all the way down is not heard, and may as well stand still.
bool Mixer::isSounding() const {
  if (paused_) return false;
  return Mix_Playing(kEveryChannel) > 0 || (Mix_PlayingMusic() != 0 && Mix_VolumeMusic(-1) > 0);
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
