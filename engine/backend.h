// What the engine needs of the machine and of whoever hosts the game. engine/platform provides
// the first three on SDL2; each host provides the last.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

class Device {
 public:
  virtual ~Device() = default;

  // Assets are asked for by their bare file name, whichever folder they are in.
  virtual std::optional<std::string> readAsset(std::string_view file) = 0;
  virtual std::filesystem::path writablePath() const = 0;
  virtual std::string languageCode() const = 0;  // Such as "en".
  virtual void showMessageBox(const std::string& message, const std::string& title) = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Null if the file is missing or is no picture.
  virtual std::shared_ptr<Texture> loadTexture(std::string_view file) = 0;
  // From a PNG file that is already in memory. Null if it is none.
  virtual std::shared_ptr<Texture> textureFromPng(std::string_view name, std::string png) = 0;
  // A clear texture that covers the whole design, to be drawn into.
  virtual std::shared_ptr<Texture> createTarget(int pixelsPerUnit) = 0;
  virtual void clearTarget(Texture& target) = 0;
  virtual void drawToTarget(const DrawList& list, Texture& target) = 0;
  // Writes a PNG without alpha, as a file of its own: a device or a pipe at `path` is replaced, not
  // written into. Gives the reason if that fails.
  virtual std::optional<std::string> saveTarget(Texture& target,
                                                const std::filesystem::path& path) = 0;
};

using SoundId = std::uint32_t;
inline constexpr SoundId kNoSound = 0;

class Audio {
 public:
  virtual ~Audio() = default;

  // Ids are never `kNoSound` and never reused.
  SoundId playEffect(std::string_view file) { return start(file, false); }
  SoundId loopEffect(std::string_view file) { return start(file, true); }
  // Does nothing if that effect is over, or for `kNoSound`.
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;

  virtual void playMusic(std::string_view file) = 0;  // Loops.
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;

  // Holds, or lets go on, the music and every effect.
  virtual void setPaused(bool paused) = 0;

 protected:
  virtual void startEffect(SoundId id, std::string_view file, bool loop) = 0;

 private:
  SoundId start(std::string_view file, bool loop) {
    startEffect(++lastId_, file, loop);
    return lastId_;
  }

  SoundId lastId_ = kNoSound;
};

// A call of a static method of the host. Classes go by their bare names.
struct HostCall {
  using Argument = std::variant<std::string, int, bool>;

  std::string className;
  std::string method;
  std::vector<Argument> arguments = {};
  // The method returns an object of its own class instead of nothing.
  bool returnsInstance = false;
  // If set, this method, without arguments or result, is then called on that object.
  std::string thenCall = {};
};

class Host {
 public:
  virtual ~Host() = default;
  // False if the host has no such method.
  virtual bool call(const HostCall& call) = 0;
};

struct Backend {
  Device& device;
  Renderer& renderer;
  Audio& audio;
  Host& host;
};

}  // namespace engine
