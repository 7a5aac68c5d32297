// Nodes that show a picture. Neighbours with one texture are drawn in one call, so a batch of
// sprites is simply a plain `Node` that holds them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

// Anchored at its centre. A picture that cannot be read gives an empty sprite.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view file);
  explicit Sprite(std::shared_ptr<Texture> texture);

  // Shows another picture in the rectangle that the sprite already has.
  void setTexture(std::string_view file);
  // Shows another picture at that picture's own size.
  void setPicture(std::string_view file);
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Mirrors the picture within the sprite's rectangle; children and the anchor stay.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(DrawList& list, const Transform& toWorld) override;
  // Draws a part of the sprite, given as fractions of its size from the lower-left corner.
  void drawPart(DrawList& list, const Transform& toWorld, const Rect& part) const;

 private:
  std::shared_ptr<Texture> texture_;
  Blend blend_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

// A picture that is uncovered from one edge as its percentage goes from 0 to 100.
class ProgressBar : public Sprite {
 public:
  enum class Fill { kFromTop, kFromRight };

  ProgressBar(std::string_view file, Fill fill) : Sprite(file), fill_(fill) {}

  float percentage() const { return percentage_; }
  void setPercentage(float percentage);

 protected:
  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  Fill fill_;
  float percentage_ = 0;
};

}  // namespace engine
