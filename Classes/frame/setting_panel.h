// A fold-out menu in a corner of the screen: the music and effects switches and the share button.
#pragma once

#include <array>
#include <functional>

#include "engine/menu.h"

namespace game {

// Sets the volumes from the `music` and `effects` switches.
void applySoundSwitches();

class SettingPanel : public engine::Layer {
 public:
  enum Mode {
    kLeftFanningDown,
    kLeftFanningRight,
    kRightFanningDown,
    kRightFanningLeft,
    kFixedWithStepsBeside,
    kFixedWithStepsApart,
  };

  static std::unique_ptr<engine::Scene> scene();

  // Builds the panel. The previous and next items step `whichLevel`.
  void setSettingPanel(bool withPrevious, bool withNext, Mode mode);
  // Called with true before the screenshot of the panel's parent is taken, and with false after.
  void setShareHook(std::function<void(bool capturing)> hook) { shareHook_ = std::move(hook); }

  void EnabledPanel() { enableItems(true); }
  void DisabledPanel() { enableItems(false); }
  void HideSettingPanel() { menu_.setVisible(false); }
  void ShowSettingPanel() { menu_.setVisible(true); }
  void Share_Manage_Click() { menu_.setEnabled(true); }
  void next_method();
  static void OpenLevelScreen();

  bool isShareItemBusy() const { return items_[kShare]->isBusy(); }

 private:
  // An item's tag is its role plus 1000.
  enum Role { kToggle, kMusic, kEffects, kShare, kSpare, kPrevious, kNext, kRoleCount };
  static constexpr std::array kFanned{kMusic, kEffects, kShare, kSpare};

  engine::MenuItem& addItem(Role role, const std::string& picture, engine::Point position);
  void enableItems(bool enabled);
  void showSwitches();

  void ActionOnSettingPanel(engine::MenuItem& sender);
  void toggle();
  void unfold();
  void fold();
  void switchMusic();
  void switchEffects();
  void share();
  bool saveScreenshot();
  void setIsShare();
  void stepActivity(engine::MenuItem& sender, int step, const char* logLine);

  engine::Menu& menu_ = add<engine::Menu>();
  std::array<engine::MenuItem*, kRoleCount> items_{};
  std::function<void(bool)> shareHook_ = [](bool /*capturing*/) {};
  Mode mode_ = kLeftFanningDown;
  bool open_ = false;
};

}  // namespace game
