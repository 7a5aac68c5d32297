/*
 * Draws a texture in a node's rectangle, whole or in part. Both `draw` methods go through
 * `drawPart`, which cuts the same fractions out of the rectangle and the picture, so a partly
 * filled bar is cropped, not squeezed.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Sprite::Sprite(std::string_view file) : Sprite(textures().get(file)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
  setAnchor({0.5f, 0.5f});
  if (texture_) setSize(texture_->size());
}

void Sprite::setTexture(std::string_view file) { texture_ = textures().get(file); }

void Sprite::setPicture(std::string_view file) {
  setTexture(file);
  if (texture_) setSize(texture_->size());
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
  drawPart(list, toWorld, {0, 0, 1, 1});
}

void Sprite::drawPart(DrawList& list, const Transform& toWorld, const Rect& part) const {
  const auto u = [this](float x) { return flippedX_ ? 1 - x : x; };
  // Parts count y upwards and the picture downwards, hence `1 - y` when not flipped.
  const auto v = [this](float y) { return flippedY_ ? y : 1 - y; };
  const auto [width, height] = size();
  list.addSprite({
      .texture = texture_.get(),
      .transform = toWorld,
      .area = {part.x * width, part.y * height, part.width * width, part.height * height},
      .region = {u(part.x), v(part.top()), u(part.right()), v(part.y)},
      .color = color(),
      .opacity = opacity(),
      .blend = blend_,
  });
}

void ProgressBar::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(DrawList& list, const Transform& toWorld) {
  const float shown = percentage_ / 100;
  // At 25 percent from the top the part is y 0.75 to 1, which unflipped shows the picture's
  // uppermost quarter.
  drawPart(list, toWorld,
           fill_ == Fill::kFromTop ? Rect{0, 1 - shown, 1, shown} : Rect{1 - shown, 0, shown, 1});
}

}  // namespace engine
