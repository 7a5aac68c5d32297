/*
 * Shows three hairstyle pictures and leaves for the scene behind the one that is touched, or for
 * the chooser through the home button. The constructor fills HairSelect from kChoices in order, so
 * the touch handler can use one index for both a picture and its scene factory. Each way out plays
 * its sound first and then hands a factory to leaveFor.
 */
#include "Classes/styling/hair_selection.h"

#include "Classes/frame/corner_buttons.h"
#include "Classes/frame/demo_class.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"
#include "Classes/styling/hair_style_view.h"
#include "Classes/styling/hair_style_view2.h"
#include "Classes/styling/hair_style_view3.h"

namespace game {
namespace {

struct Choice {
  const char* picture;
  Point position;
  SceneFactory scene;
};

// The numbers of pictures and scenes differ: picture 1 opens HairStyleView2 and picture 2 opens
// HairStyleView. Reordering the entries is harmless, as pictures and factories move together.
constexpr Choice kChoices[] = {
    {"Hair_select_1.png", {426, 420}, HairStyleView2::createScene},
    {"Hair_select_2.png", {638, 420}, HairStyleView::createScene},
    {"Hair_select_3.png", {533, 207}, HairStyleView3::createScene},
};

}  // namespace

std::unique_ptr<Scene> createHairSelectionScene() { return HairSelection::createScene(); }

HairSelection::HairSelection() : ParticleObj(ParticleSetup::addTo(*this, 5000)), front_(*this) {
  GoogleAnalytics::sendScreen("Glimmerwick : Hair Selection");
  hidePromotion();

  for (const Choice& choice : kChoices) {
    HairSelect.push_back(&createSprite(*this, choice.picture, choice.position));
    HairSelect.back()->setScale(0.85f);
  }
  createSprite(*this, "shining.png", {516, 473});
  HomeButton = &addHomeButton(*this, kHomeCorner, 0.9f);
  armBackKeyAfter(1);
}

Layer::Claim HairSelection::onTouchesBegan(Point finger) {
  // The pulse started by pressHome keeps the button busy, so a second tap during it does nothing.
  if (HomeButton->box().contains(finger) && !HomeButton->isBusy()) pressHome();
  front_.touch(finger);
  for (std::size_t i = 0; i < HairSelect.size(); ++i) {
    if (HairSelect[i]->box().contains(finger)) choose(*HairSelect[i], kChoices[i].scene);
  }
  return Claim::kShared;
}

void HairSelection::pressHome() {
  TapButtonSound();
  HomeButton->run(pulse(0.2f, 0.9f));
  leaveFor(createChooserScene);
}

void HairSelection::choose(const Sprite& picture, SceneFactory scene) {
  TapSound();
  ParticleObj.ResetParticle(false, picture.position(), 0.1f);
  demoClass::ORVPromotion_HideMoreButton();
  leaveFor(scene);
}

}  // namespace game
