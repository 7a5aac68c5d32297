// Picture buttons that act when the finger is lifted on them.
#pragma once

#include <functional>
#include <string>

#include "engine/sprite.h"

namespace engine {

class MenuItem : public Sprite {
 public:
  using Callback = std::function<void(MenuItem&)>;

  MenuItem(std::string normalPicture, std::string selectedPicture, Callback callback);

  void setNormalPicture(std::string file);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  friend class Menu;

  void setSelected(bool selected);

  std::string normalPicture_;
  std::string selectedPicture_;
  Callback callback_;
  bool enabled_ = true;
};

// Holds menu items as its children. Where enabled items overlap, the hindmost is the one pressed.
class Menu : public Layer {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesMoved(Point finger) override;
  void onTouchesEnded(Point finger) override;

 private:
  bool isShown() const;
  MenuItem* itemAt(Point finger) const;
  void select(const MenuItem* item);

  bool enabled_ = true;
};

}  // namespace engine
