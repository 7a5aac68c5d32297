#include "Classes/frame/game_scene.h"

#include "Classes/frame/demo_class.h"
#include "Classes/frame/transition_round_fade.h"

namespace game {

void fadeToScene(SceneFactory factory, float seconds) {
  if (scenes().isSwitching()) return;
  textures().dropUnused();  // Two scenes are about to be in memory at once.
  // Asked for before the incoming scene's pictures, so that it is decoded first if the scene that
  // leaves does not hold it already: the transition shows it at once.
  const auto wipe = textures().get(TransitionRoundFade::kPicture);
  if (wipe) wipe->keepReady();
  scenes().replace(std::make_unique<TransitionRoundFade>(seconds, factory()));
}

void GameScene::onEnter() {
  if (leaving_ == Leaving::kThroughTheFade) {
    fadePicture_ = textures().get(TransitionRoundFade::kPicture);
    if (fadePicture_) fadePicture_->keepReady();
  }
}

void GameScene::onBackKey() {
  if (backKeyArmed_) onKeyReleased();
}

void GameScene::onTransitionEnded() {
  if (opening_) Touch_Disable();
}

void GameScene::Touch_Enable() {
  opening_ = false;
  input().setEnabled(true);
}

void GameScene::Touch_Disable() { input().setEnabled(false); }

void GameScene::SettouchEnableWithDuration(float seconds) {
  Touch_Disable();
  after("Touch_Enable", seconds, [this] { Touch_Enable(); });
}

void GameScene::holdInputForOpening() {
  opening_ = true;
  Touch_Disable();
}

void GameScene::armBackKeyAfter(float seconds) {
  after("EnabledKeyBack", seconds, [this] { EnabledKeyBack(); });
}

void GameScene::onKeyReleased() {
  stopAllActions();
  audio().stopAllEffects();
  cancelAllTimers();
  leaveFor(createChooserScene);
}

void GameScene::leaveFor(SceneFactory factory, float seconds) {
  Touch_Disable();
  fadeToScene(factory, seconds);
}

void GameScene::hidePromotion() {
  demoClass::ORVPromotion_ShowHomeScreenPopup(false);
  demoClass::ORVPromotion_HideMoreButton();
}

void GameScene::logTouchPoint(Point finger) {
  logInfo("Vec2(POSX*%.0f,POSY*%.0f)", finger.x, finger.y);
}

}  // namespace game
