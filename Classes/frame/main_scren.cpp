/*
 * Builds the main menu, clears the last play-through's choices and leads on to the chooser. The
 * constructor sets up the settings panel, arms the timers that start the voice and the music, and
 * then adds the scenery. A touch on play loads the chooser's pictures and runs a press action
 * whose last step starts the fade, while a touch on the title speaks it and restarts its flourish.
 * The global isShare, which the settings panel raises while it shares a screenshot, keeps both
 * from answering.
 */
#include "Classes/frame/main_scren.h"

#include "Classes/frame/demo_class.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/level_screen.h"
#include "Classes/frame/particle_setup.h"
#include "Classes/frame/setting_panel.h"
#include "Classes/frame/title.h"
#include "engine/skeleton.h"

namespace game {

std::unique_ptr<Scene> createMainMenuScene() { return MainScren::createScene(); }

// settings_ has to be declared before settingsGlobal_, which is built from it.
MainScren::MainScren()
    : settings_(addChild(std::make_unique<SettingPanel>(), 10000)),
      particles_(ParticleSetup::addTo(*this, 50000)) {
  GoogleAnalytics::sendScreen("Glimmerwick : Main Screen");
  hidePromotion();
  addSettingPanel();
  resetChoiceFlags();
  isMainScreen = true;
  isLevelScreen = false;
  I5_Height = 88;

  after("Start_Vocal", 1, Start_Vocal);
  after("LoadORV", 1, LoadORV);
  holdInputForOpening();
  SettouchEnableWithDuration(1.5f);
  armBackKeyAfter(3);

  addScenery();
  // The music starts a second later, in LoadORV, so its volume is already set by then.
  applySoundSwitches();
}

void MainScren::addSettingPanel() {
  settings_.setSettingPanel(false, false, SettingPanel::kLeftFanningDown);
  settings_.setPosition({3.0f * static_cast<float>(I5_Width), 0});
  // The hook looks up playButton_ when it is called, so it may be set here although addScenery
  // makes the button later.
  settings_.setShareHook([this](bool capturing) { playButton_->setVisible(!capturing); });
}

void MainScren::addScenery() {
  // The whole menu is narrowed, so the background is widened to fill the window still.
  setScaleX(kWideScreenScaleX);
  background_ = &createSprite(*this, "Main_Background.png", kDesignCentre);
  background_->setScaleX(1.25f);
  createSprite(*this, "HairShadow.png", {391, 374});

  auto& girl = add<Skeleton>("Girl.json", "Girl.atlas");
  girl.setPosition({277, -125});
  girl.setAnimation(0, "Idle_EB", true);

  title_ = &addTitle(*this, {711, 578}, 2);
  title_->run(forever(titleFlourish(1)));

  playButton_ = &createSprite(*this, "play.png", {703, 260});
  // The dice are rolled once, as the action is built, so the rest has the same length in each
  // round.
  playButton_->run(forever(sequence(rotateTo(0.8f, -5), rotateTo(0.8f, 5), rotateTo(0.8f, 0),
                                    delay(1 + dice().fraction()))));
}

void MainScren::showControls(bool shown) {
  playButton_->setVisible(shown);
  settings_.setVisible(shown);
}

Layer::Claim MainScren::onTouchesBegan(Point finger) {
  if (!isShare) {
    // A running pulse moves the scale away from 1, so a second touch during it does not press play
    // again.
    if (playButton_->box().contains(finger) && playButton_->scaleX() == 1) pressPlay();
    if (title_->box().contains(finger) && !background_->isBusy()) pressTitle();
  }
  return Claim::kShared;
}

void MainScren::pressPlay() {
  chooserPictures_ = LevelScreen::loadPictures();
  demoClass::ORVPromotion_HideMoreButton();
  // The pulse takes 0.2 s each way and the rest 0.5 s, so the fade starts about 0.9 s after the
  // touch.
  playButton_->run(sequence(pulse(0.2f, 0.9f), delay(0.5f), call(Navigation)));
  particles_.ResetParticle(false, playButton_->position(), 0.1f);
  Touch_Disable();
}

void MainScren::pressTitle() {
  Start_Vocal();
  background_->run(delay(3));  // The title never rests, so the background keeps its busy time.
  // Without this the old endless flourish would run on beside the new one, both driving the same
  // scale and rotation.
  title_->stopAllActions();
  title_->run(forever(titleFlourish(1)));
}

void MainScren::onKeyReleased() {
  // Presses within half a second of an accepted one are dropped, and do not lengthen the wait.
  if (backKeyBusy_) return;
  backKeyBusy_ = true;
  after("ResetKeyback", 0.5f, [this] { ResetKeyback(); });
  if (!settings_.isShareItemBusy()) demoClass::getInstance();
}

void MainScren::Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
void MainScren::Start_Vocal() { sayTitle(); }

void MainScren::LoadORV() {
  demoClass::ORVPromotion_ShowHomeScreenPopup(true);
  demoClass::ORVPromotion_ShowMoreButton();
  audio().stopMusic();
  audio().playMusic("main screen.mp3");
}

void MainScren::Navigation() { fadeToScene(createChooserScene, kMenuFadeSeconds); }

}  // namespace game
