// The user's machine: its files, its language and its message box.
#pragma once

#include "engine/backend.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/message_boxes.h"

namespace engine::platform {

class SdlDevice : public Device {
 public:
  SdlDevice(const AssetFolder& assets, std::filesystem::path dataFolder)
      : assets_(assets), dataFolder_(std::move(dataFolder)) {}

  // The game's own folder among the user's application data. It is made if it can be. Empty if the
  // user has no home, and then the game keeps nothing.
  static std::filesystem::path userDataFolder();

  std::optional<std::string> readAsset(std::string_view file) override {
    return assets_.read(file);
  }
  std::filesystem::path writablePath() const override { return dataFolder_; }
  std::string languageCode() const override;
  void showMessageBox(const std::string& message, const std::string& title) override;

 private:
  const AssetFolder& assets_;
  std::filesystem::path dataFolder_;
  MessageBoxes messageBoxes_;
};

}  // namespace engine::platform
