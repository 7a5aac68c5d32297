#include "Classes/frame/splash_activity.h"

#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"

namespace game {

SplashActivity::SplashActivity() {
  isMainScreen = true;
  Touch_Enable();
  demoClass::ORVPromotion_HideMoreButton();
  createSprite(*this, "splash_lorvanta_landscape.png", kDesignCentre);
  playButton_ = &createSprite(*this, "play_portrait.png", {538, 203});
}

void SplashActivity::onTouchesEnded(Point finger) {
  if (!playButton_->box().contains(finger)) return;
  Touch_Disable();
  TapSound();
  scenes().replace(createMainMenuScene());
}

}  // namespace game
