#include "Classes/frame/splash_activity.h"

#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"

namespace game {

// It leaves for the menu without a fade.
SplashActivity::SplashActivity() : GameScene(Leaving::kAtOnce) {
  isMainScreen = true;
  Touch_Enable();
  demoClass::ORVPromotion_HideMoreButton();
  createSprite(*this, "splash_lorvanta_landscape.png", kDesignCentre);
  playButton_ = &createSprite(*this, "play_portrait.png", {538, 203});
  after("loadAhead", 0, [this] { loadAhead(); });
}

// Other scenes load while a transition hides them. The menu has none, so the pictures that it shows
// first load while the splash is up, largest first, and go with the splash.
void SplashActivity::loadAhead() {
  for (const char* file : {"Main_Background.png", "HairShadow.png", "Girl.png", "MS_Title13.png",
                           "play.png", "Setting_1_1.png"}) {
    menuPictures_.push_back(textures().get(file));
  }
}

void SplashActivity::onTouchesEnded(Point finger) {
  if (!playButton_->box().contains(finger)) return;
  Touch_Disable();
  TapSound();
  scenes().replace(createMainMenuScene());
}

}  // namespace game
