// The open sound device, with its channels and its decoded effects. For one thread at a time.
//
// While nothing sounds, the device rests: its thread sleeps instead of mixing silence many times a
// second, and it goes on where it was as soon as anything plays.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/platform/asset_folder.h"

namespace engine::platform {

class Mixer {
  struct Key {};  // Only `open` can make a mixer.

 public:
  // Null without a sound device.
  static std::unique_ptr<Mixer> open(const AssetFolder& assets);

  Mixer(Key /*key*/, const AssetFolder& assets);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Both are false if the file is missing or damaged.
  bool startEffect(SoundId id, const std::string& file, bool loop);
  bool playMusic(const std::string& file);

  void stopEffect(SoundId id);
  void stopAllEffects();
  void stopMusic();
  void setEffectsVolume(float volume);
  void setMusicVolume(float volume);
  void setPaused(bool paused);

  // `call` is told on the device's own thread, and may only hand the news on to the thread that
  // owns the mixer, which then calls `restIfSilent`.
  void whenAnEffectEnds(std::function<void()> call);
  // Every other call here does this by itself.
  void restIfSilent();

 private:
  static constexpr int kChannelCount = 32;

  struct Channel {
    SoundId id = kNoSound;  // Of the effect that it played last.
    bool loops = false;
  };

  bool isSounding() const;
  // Sets the music's volume, and fades it in from silence if it sounds. True if it does.
  bool fadeMusicInAt(int volume);
  Mix_Chunk* decoded(const std::string& file);
  void limitMemory();
  int channelToUse() const;

  const AssetFolder& assets_;
  std::array<Channel, kChannelCount> channels_;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
  bool paused_ = false;
  SDL_AudioDeviceID device_ = 0;  // Zero if it could not be told apart.
  bool resting_ = false;
};

}  // namespace engine::platform
