// Stand-ins for the loudspeaker, the host and the user's machine that write to the trace instead.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/platform/sdl_device.h"

namespace replay {

using Trace = std::function<void(std::string kind, std::vector<std::string> fields)>;

class AudioRecorder : public engine::Audio {
 public:
  AudioRecorder(const engine::platform::AssetFolder& assets, Trace trace)
      : assets_(assets), trace_(std::move(trace)) {}

  void stopEffect(engine::SoundId id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
  void playMusic(std::string_view file) override;
  void stopMusic() override {}  // The trace has no line for this, nor for a pause.
  void setMusicVolume(float volume) override { musicVolume_ = volume; }
  void setPaused(bool paused) override { paused_ = paused; }

  std::vector<std::string> loops() const;
  float effectsVolume() const { return effectsVolume_; }
  float musicVolume() const { return musicVolume_; }
  bool isPaused() const { return paused_; }

 private:
  void startEffect(engine::SoundId id, std::string_view file, bool loop) override;
  void expectAsset(std::string_view file) const;

  const engine::platform::AssetFolder& assets_;
  Trace trace_;
  std::map<engine::SoundId, std::string> loops_;
  // Nothing is decoded, so a single play counts as going on until it is stopped.
  std::set<engine::SoundId> singlePlays_;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
  bool paused_ = false;
};

class HostRecorder : public engine::Host {
 public:
  explicit HostRecorder(Trace trace) : trace_(std::move(trace)) {}

  bool call(const engine::HostCall& call) override;

 private:
  Trace trace_;
};

class DeviceRecorder : public engine::platform::SdlDevice {
 public:
  DeviceRecorder(const engine::platform::AssetFolder& assets, std::filesystem::path dataFolder,
                 std::string language, Trace trace)
      : SdlDevice(assets, std::move(dataFolder)),
        language_(std::move(language)),
        trace_(std::move(trace)) {}

  std::string languageCode() const override { return language_; }
  void showMessageBox(const std::string& message, const std::string& title) override {
    trace_("message", {title, message});
  }

 private:
  std::string language_;
  Trace trace_;
};

}  // namespace replay
