/*
 * Builds the activity chooser from one table of doors and turns touches into scene changes. Adding
 * the buttons, preloading their pictures and choosing the next scene all walk that table. A
 * pressed door stores its activity in the global WhichLevel and arms a timer; half a second later
 * Navigate, which is static and has no screen to ask, reads that global to find the factory. The
 * home button bypasses the table and leaves for the main menu.
 */
#include "Classes/frame/level_screen.h"

#include <array>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/particle_setup.h"

namespace game {
namespace {

struct Door {
  Activity activity;
  std::string_view picture;
  Point position;
  SceneFactory scene;
};

// The order matters: buttonOf takes activity - kHairSalon as an index into buttons made in this
// order, so the entry at index 2 must be the activity numbered kHairSalon + 2.
constexpr std::array<Door, 5> kDoors{{
    {kHairSalon, "hair_salon Img.png", {435, 473}, createHairSalonScene},
    {kSpa, "spa Img.png", {621, 473}, createSpaScene},
    {kHairStyling, "hair_style Img.png", {435, 308}, createHairSelectionScene},
    {kMakeUp, "makeup Img.png", {620, 308}, createMakeUpScene},
    {kDressUp, "dressup Img.png", {526, 144}, createDressUpScene},
}};

constexpr const char* kShining = "shining.png";
constexpr const char* kHome = "Setting_home.png";

// Where two buttons are hit at once, the later one opens.
constexpr std::array kHitOrder{kHairSalon, kHairStyling, kSpa, kMakeUp, kDressUp};

}  // namespace

std::unique_ptr<Scene> createChooserScene() { return LevelScreen::createScene(); }

LevelScreen::LevelScreen() : particles_(ParticleSetup::addTo(*this, 5000)), front_(*this) {
  GoogleAnalytics::sendScreen("Glimmerwick : Level Screen");
  hidePromotion();
  isMainScreen = false;
  isLevelScreen = true;

  SettouchEnableWithDuration(1);
  after("Start_Vocal", 1, Start_Vocal);
  addButtons();
  armBackKeyAfter(1);
}

// The textures are shared, so the caller must hold on to the returned list for the preloading to
// be of use.
std::vector<std::shared_ptr<Texture>> LevelScreen::loadPictures() {
  std::vector<std::shared_ptr<Texture>> pictures = ChooserFront::loadPictures();
  for (const Door& door : kDoors) pictures.push_back(textures().get(door.picture));
  for (const char* file : {kShining, kHome}) pictures.push_back(textures().get(file));
  return pictures;
}

void LevelScreen::addButtons() {
  for (const Door& door : kDoors) buttons_.push_back(&addButton(door.picture, door.position));
  createSprite(*this, kShining, {516, 473});
  homeButton_ = &addButton(kHome, {71, 621});
}

Sprite& LevelScreen::addButton(std::string_view file, Point position) {
  Sprite& button = createSprite(*this, file, position);
  button.setScaleX(kWideScreenScaleX);
  return button;
}

Layer::Claim LevelScreen::onTouchesBegan(Point finger) {
  front_.touch(finger);
  // The loop does not stop at the first hit. Each hit overwrites WhichLevel, and the last value
  // written is the one that Navigate reads.
  for (const Activity activity : kHitOrder) {
    if (buttonOf(activity).box().contains(finger)) pressActivity(activity);
  }
  if (homeButton_->box().contains(finger)) pressHome();
  return Claim::kShared;
}

void LevelScreen::pressActivity(Activity activity) {
  Tap_Sound();
  Touch_Disable();
  // The burst starts at 0.1 s, well before Navigate at 0.5 s, so it is seen on this screen.
  particles_.ResetParticle(false, buttonOf(activity).position(), 0.1f);
  WhichLevel = activity;
  demoClass::ORVPromotion_HideMoreButton();
  after("Navigate", 0.5f, Navigate);
}

void LevelScreen::pressHome() {
  demoClass::ORVPromotion_HideMoreButton();
  Tap_Sound();
  homeButton_->run(sequence(pulse(0.2f, 0.9f), delay(1)));
  TapSound();
  leaveFor(createMainMenuScene, kMenuFadeSeconds);
}

void LevelScreen::Tap_Sound() { TapSound(); }

void LevelScreen::Start_Vocal() {
  demoClass::ORVPromotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
  audio().stopMusic();
  audio().playMusic("level screen.mp3");
}

// A WhichLevel that matches no door starts no fade.
void LevelScreen::Navigate() {
  demoClass::ORVPromotion_HideMoreButton();
  for (const Door& door : kDoors) {
    if (door.activity == WhichLevel) fadeToScene(door.scene, kMenuFadeSeconds);
  }
}

}  // namespace game
