// Backgrounds, buttons, labels and the loading overlay.
#pragma once

#include <string>
#include <string_view>

#include "engine/menu.h"

namespace game {

engine::Sprite& createSprite(engine::Node& parent, std::shared_ptr<engine::Texture> texture,
                             engine::Point position, int zOrder = 0);
// Fills the window. On a wide screen `wideFile`, if there is one, takes the place of `file`.
engine::Sprite& createBackground(engine::Node& parent, std::string_view file,
                                 std::string_view wideFile = {});
engine::MenuItem& createButton(engine::Node& parent, std::string normalPicture,
                               std::string selectedPicture, engine::MenuItem::Callback callback,
                               engine::Point position);

// `font` is a font file among the assets, or for the second the name of an installed font.
engine::Sprite& createLabel(engine::Node& parent, const std::string& text, const std::string& font,
                            float size, engine::Point position, engine::Color color, int zOrder);
engine::Sprite& createLabelSystem(engine::Node& parent, const std::string& text,
                                  const std::string& font, float size, engine::Point position,
                                  engine::Color color, int zOrder);

// Covers the parent and keeps touches from it until it is removed.
void AddLoadingScreen(engine::Node& parent);
void RemoveLoadingScreen(engine::Node& parent);

// A layer that keeps every touch from the layers behind it.
class ModalLayer : public engine::Layer {
 public:
  Claim onTouchesBegan(engine::Point /*finger*/) override { return Claim::kExclusive; }
};

}  // namespace game
