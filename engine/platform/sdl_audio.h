// Music and effects through SDL_mixer. Without a sound device everything is silent.
#pragma once

#include <functional>
#include <memory>

#include "engine/backend.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/mixer.h"
#include "engine/platform/workers.h"

namespace engine::platform {

// The mixer is locked while it decodes a file, so all of its work is done on a thread of its own,
// in the order asked. No call here ever holds up a frame.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const AssetFolder& assets);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  void playMusic(std::string_view file) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void setPaused(bool paused) override;

 private:
  void startEffect(SoundId id, std::string_view file, bool loop) override;
  void withMixer(std::function<void(Mixer&)> job);

  SdlModule module_;
  std::unique_ptr<Mixer> mixer_;  // Belongs to the thread. Null without a device.
  Workers thread_{1};
};

}  // namespace engine::platform
