#include "Classes/catalogue/catalogue_scene.h"

#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"

namespace game::catalogue {

namespace {

constexpr int kPanelZOrder = 4;
constexpr std::string_view kFinaleTimer = "CheckPArticle";

}  // namespace

CatalogueScene::CatalogueScene(const std::string& screenName, Activity activity, int particleZOrder)
    : HintObj(add<HintAnimation>()), ParticleObj(ParticleSetup::addTo(*this, particleZOrder)) {
  GoogleAnalytics::sendScreen(screenName);
  hidePromotion();
  whichLevel = activity;
  armBackKeyAfter(1);
}

void CatalogueScene::addPanel(const PanelStyle& style, const PanelContents& contents) {
  auto panel = std::make_unique<ItemPanel>(style, contents, SidePannel.empty());
  SidePannel.push_back(&addChild(std::move(panel), kPanelZOrder));
}

void CatalogueScene::showCategory(int index, const Pager& buttons) {
  SettouchEnableWithDuration(kCategoryLockSeconds);
  shownPanel().slideOut();
  HintObj.stopRotateEffect(buttons[category()]);

  SelectedPannel = index + 1;
  HintObj.setRotateEffect(buttons[index]);
  jelly(buttons[index]);
  shownPanel().slideIn();
}

void CatalogueScene::turnPageAt(Point finger) {
  if (!shownPanel().turnPageAt(localToWorld(finger))) return;
  TapButtonSound();
  SettouchEnableWithDuration(kTapLockSeconds);
}

std::optional<int> CatalogueScene::pressThumbAt(Point finger) {
  const std::optional<int> item = shownPanel().itemAt(localToWorld(finger));
  if (item) {
    jelly(shownPanel().Thumb[*item]);
    SettouchEnableWithDuration(kTapLockSeconds);
  }
  return item;
}

void CatalogueScene::putOn(WornPart& part, int item, const Flourish& flourish) {
  audio().playEffect(flourish.sparkleSound);
  stopWobbleOf(part);
  part.putOn(item, flourish.reveal);
  ParticleObj.ResetParticle(false, part.position() + Point{0, flourish.burstLift},
                            kBurstDelaySeconds);
  HintObj.setRotateEffect(shownPanel().Thumb[item]);
}

void CatalogueScene::takeOff(WornPart& part) {
  stopWobbleOf(part);
  part.takeOff();
}

void CatalogueScene::stopWobbleOf(const WornPart& part) {
  const Pager& thumbs = shownPanel().Thumb;
  const std::optional<int> worn = part.item();
  // Make-up offers more hairstyles than dress-up has thumbnails for.
  if (worn && *worn < thumbs.count()) HintObj.stopRotateEffect(thumbs[*worn]);
}

void CatalogueScene::watchForFinale() {
  if (!FinaleDone) everyFrame(kFinaleTimer, [this] { CheckPArticle(); });
}

void CatalogueScene::CheckPArticle() {
  if (!CategoryUsed.all()) return;
  FinaleDone = true;
  cancelTimer(kFinaleTimer);
  celebrate();
}

void CatalogueScene::pressHome() {
  audio().stopAllEffects();
  TapButtonSound();
  HomeButton->run(pulse(0.2f, 0.9f));
  leaveFor(createChooserScene);
}

}  // namespace game::catalogue
