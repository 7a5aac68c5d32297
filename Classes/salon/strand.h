// One lock of hair. Its position is its root, its y scale its length and its x scale its width. At
// rotation 0 it points straight up.
#pragma once

#include "engine/sprite.h"

namespace game::salon {

enum class HairStrandType { kStraight = 1, kCurl, kSoftCurl };
// As a fraction of a strand's picture.
using StrandLength = float;

class Strand : public engine::Sprite {
 public:
  // Front strands are drawn over the face, back strands behind it.
  enum class Side { kFront, kBack };

  static constexpr StrandLength kFullLength = 1;

  Strand(Side side, engine::Point dictionaryRoot);

  bool isFront() const { return side_ == Side::kFront; }
  engine::Point root() const { return position(); }
  engine::Point dictionaryRoot() const { return dictionaryRoot_; }
  // The dictionary's root, pulled in to fit the narrowed face.
  engine::Point fittedRoot() const;

  // Whether the strand, as it is turned and scaled now, lies under a point of the screen.
  bool isUnder(engine::Point point) const;
  // Neither shaved off nor a stub: what most tools need to get a grip.
  bool canBeStyled() const { return isVisible() && !isStub(); }

  StrandLength length() const { return scaleY(); }
  void setLength(StrandLength length) { setScaleY(length); }
  // The length at which the strand would end at `point`.
  StrandLength cutRatio(engine::Point point) const;
  // Too short to be cut any shorter.
  bool isShort() const;
  bool isStub() const;
  void trimToStub();
  void grow();

  HairStrandType type() const { return type_; }
  void setType(HairStrandType type);
  // Alternates the two pictures of its type until its actions are stopped.
  void flutter();

  bool hangsDown() const;
  void hangDown();
  // Eases a hanging strand off the vertical, so that the shower can wet it again.
  void startDrying();
  void rememberRotation() { previousRotation_ = rotation(); }
  // Turns by as much as `angle` differs from the remembered rotation.
  void dragTo(float angle) { setRotation(rotation() + (angle - previousRotation_)); }

 private:
  Side side_;
  engine::Point dictionaryRoot_;
  HairStrandType type_ = HairStrandType::kStraight;
  float previousRotation_ = 0;
};

}  // namespace game::salon
