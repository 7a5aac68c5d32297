/*
 * Both choosers' shared front is drawn from a single table, which the constructor turns into
 * sprites and `loadPictures` into textures, so a picture added there is both shown and loaded
 * ahead.
 */
#include "Classes/frame/chooser_front.h"

#include <array>

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/title.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr float kTitleScale = 0.5f;
struct Piece {
  const char* picture;
  engine::Point position;
};

// Back to front, which puts the backdrop first. The tree stands on the bottom edge of the window.
std::array<Piece, 4> pieces() {
  // Built afresh on each call because the tree's height reads `I5_Height` at that moment: at 0 it
  // stands at y = 31.
  return {{{"Level_Background.png", engine::kDesignCentre},
           {"shadow.png", {533, 55}},
           {"Level_building.png", {529, 384}},
           {"Leveltree.png", {512, static_cast<float>(31 - I5_Height)}}}};
}

}  // namespace

ChooserFront::ChooserFront(engine::Node& scene) {
  for (const auto& [picture, position] : pieces()) createSprite(scene, picture, position);
  TitleSprite = &addTitle(scene, {537, 661}, 0);
  TitleSprite->setScale(kTitleScale);
}

std::vector<std::shared_ptr<engine::Texture>> ChooserFront::loadPictures() {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const Piece& piece : pieces()) pictures.push_back(engine::textures().get(piece.picture));
  return pictures;
}

void ChooserFront::touch(engine::Point finger) {
  // While the title is still busy with one flourish, a further touch neither repeats the sound nor
  // starts a second.
  if (!TitleSprite->box().contains(finger) || TitleSprite->isBusy()) return;
  sayTitle();
  TitleSprite->run(titleFlourish(kTitleScale));
}

}  // namespace game
