#include "Classes/frame/chooser_front.h"

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/title.h"

namespace game {
namespace {

constexpr float kTitleScale = 0.5f;

}  // namespace

ChooserFront::ChooserFront(engine::Node& scene) {
  createSprite(scene, "Level_Background.png", engine::kDesignCentre);
  createSprite(scene, "shadow.png", {533, 55});
  createSprite(scene, "Level_building.png", {529, 384});
  createSprite(scene, "Leveltree.png", {512, static_cast<float>(31 - I5_Height)});
  TitleSprite = &addTitle(scene, {537, 661}, 0);
  TitleSprite->setScale(kTitleScale);
}

void ChooserFront::touch(engine::Point finger) {
  if (!TitleSprite->box().contains(finger) || TitleSprite->isBusy()) return;
  sayTitle();
  TitleSprite->run(titleFlourish(kTitleScale));
}

}  // namespace game
