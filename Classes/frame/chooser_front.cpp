#include "Classes/frame/chooser_front.h"

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/title.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr float kTitleScale = 0.5f;
constexpr const char* kBackground = "Level_Background.png";
constexpr const char* kShadow = "shadow.png";
constexpr const char* kBuilding = "Level_building.png";
constexpr const char* kTree = "Leveltree.png";

}  // namespace

ChooserFront::ChooserFront(engine::Node& scene) {
  createSprite(scene, kBackground, engine::kDesignCentre);
  createSprite(scene, kShadow, {533, 55});
  createSprite(scene, kBuilding, {529, 384});
  createSprite(scene, kTree, {512, static_cast<float>(31 - I5_Height)});
  TitleSprite = &addTitle(scene, {537, 661}, 0);
  TitleSprite->setScale(kTitleScale);
}

std::vector<std::shared_ptr<engine::Texture>> ChooserFront::loadPictures() {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const char* file : {kBackground, kBuilding, kTree, kShadow}) {
    pictures.push_back(engine::textures().get(file));
  }
  return pictures;
}

void ChooserFront::touch(engine::Point finger) {
  if (!TitleSprite->box().contains(finger) || TitleSprite->isBusy()) return;
  sayTitle();
  TitleSprite->run(titleFlourish(kTitleScale));
}

}  // namespace game
