/*
 * Builds sprites, buttons and text labels as children of a node that the caller passes in, and
 * hands back references to them. Pictures and both kinds of label go through createSprite, which
 * adds the child and places it. The loading overlay is found again by its tag alone, so no pointer
 * to it is kept between adding and removing.
 */
#include "Classes/toolbox/widgets.h"

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "engine/engine.h"
#include "engine/toolbox/text.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLoadingTag = 5557;
constexpr int kLoadingZOrder = 100000;

Sprite& tinted(Sprite& sprite, Color color) {
  sprite.setColor(color);
  return sprite;
}

// The current language's title if one has been drawn, and otherwise the English one.
std::string titlePicture() {
  const std::string own = format("MS_Title%d.png", LanguageID);
  return device().readAsset(own) ? own : format("MS_Title%d.png", kEnglish);
}

}  // namespace

Sprite& createSprite(Node& parent, std::shared_ptr<Texture> texture, Point position, int zOrder) {
  Sprite& sprite = parent.addChild(std::make_unique<Sprite>(std::move(texture)), zOrder);
  sprite.setPosition(position);
  return sprite;
}

Sprite& createBackground(Node& parent, std::string_view file, std::string_view wideFile) {
  Sprite& sprite =
      createSprite(parent, isIphone5 && !wideFile.empty() ? wideFile : file, kDesignCentre);
  // Stretches either picture to the design size, whatever its own proportions.
  sprite.setSize(kDesignSize);
  return sprite;
}

MenuItem& createButton(Node& parent, std::string normalPicture, std::string selectedPicture,
                       MenuItem::Callback callback, Point position) {
  // Each button gets a Menu of its own, so removing the returned item leaves that Menu in the
  // parent.
  auto& item = parent.add<Menu>().add<MenuItem>(std::move(normalPicture),
                                                std::move(selectedPicture), std::move(callback));
  item.setPosition(position);
  return item;
}

Sprite& createLabel(Node& parent, const std::string& text, const std::string& font, float size,
                    Point position, Color color, int zOrder) {
  // The colour is set on the sprite and not passed to renderText, so it can change later without
  // rendering the text again.
  return tinted(createSprite(parent, renderText(text, font, size), position, zOrder), color);
}

Sprite& createLabelSystem(Node& parent, const std::string& text, const std::string& font,
                          float size, Point position, Color color, int zOrder) {
  return tinted(createSprite(parent, renderSystemText(text, font, size), position, zOrder), color);
}

void AddLoadingScreen(Node& parent) {
  // Calls are not counted: after two adds in a row there is one overlay, and a single
  // RemoveLoadingScreen takes it away.
  if (parent.childWithTag(kLoadingTag)) return;
  Layer& overlay = parent.addChild(std::make_unique<ModalLayer>(), kLoadingZOrder);
  overlay.setTag(kLoadingTag);
  createBackground(overlay, "Loading_Bgipad.png");
  createSprite(overlay, titlePicture(), {512, 500});
  createSprite(overlay, "Loading_Loading.png", {512, 220}).run(forever(rotateBy(1.5f, 360)));
}

void RemoveLoadingScreen(Node& parent) {
  if (Node* overlay = parent.childWithTag(kLoadingTag)) overlay->removeFromParent();
}

}  // namespace game
