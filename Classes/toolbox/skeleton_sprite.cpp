/*
 * Makes a sprite follow a bone: every frame, follow copies the bone's scale, rotation and
 * position, each with its offset and each under its own switch. AttachBone picks the bone. Drawing
 * is separate: draw leaves the sprite out during excluded animations, while follow carries on, so
 * it is in the right place when it reappears.
 */
#include "Classes/toolbox/skeleton_sprite.h"

#include <algorithm>

#include "engine/log.h"

namespace game {

using namespace engine;

CCSkeletonSprite::CCSkeletonSprite(std::string_view file, const Skeleton& skeleton)
    : Sprite(file), skeleton_(skeleton) {
  everyFrame("follow", [this] { follow(); });
}

CCSkeletonSprite::CCSkeletonSprite(std::string_view file, Rect part, const Skeleton& skeleton)
    : CCSkeletonSprite(file, skeleton) {
  part_ = part;
  // The size comes from the part, as draw uses it for the area to fill.
  setSize({part.width, part.height});
}

void CCSkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY,
                                  float offsetRotation, float offsetScaleX, float offsetScaleY) {
  // An unknown name is logged but still stored; follow then leaves the sprite where it is.
  if (!skeleton_.boneTransform(name)) logWarning("Argument must be non-NULL, Can not find Bone");
  bone_ = name;
  offset_ = {offsetX, offsetY};
  offsetRotation_ = offsetRotation;
  offsetScale_ = {offsetScaleX, offsetScaleY};
  // Places the sprite at once instead of waiting for the next frame.
  follow();
}

void CCSkeletonSprite::ExcludedAnimationInList(const std::string& name) {
  if (name.empty()) {
    logWarning("Invalid Animation Name");
  } else {
    excluded_.push_back(name);
  }
}

void CCSkeletonSprite::follow() {
  const std::optional<Transform> bone = skeleton_.boneTransform(bone_);
  if (!bone) return;
  if (CanUpdateScaling) {
    // The length of an axis is the bone's scale along it: an x axis of (0, 2) gives 2.
    setScale(distance({}, bone->xAxis) * offsetScale_.x,
             distance({}, bone->yAxis) * offsetScale_.y);
  }
  if (CanUpdateRotation) {
    // The same axis (0, 2) points at 90 degrees, so the sprite gets its offset minus 90, as node
    // rotation runs the other way.
    setRotation(offsetRotation_ - toDegrees(std::atan2(bone->xAxis.y, bone->xAxis.x)));
  }
  // The offset is added as it is, neither turned nor scaled with the bone.
  if (CanUpdatePosition) setPosition(bone->origin + offset_);
}

bool CCSkeletonSprite::isExcluded() const {
  return std::ranges::count(excluded_, skeleton_.currentAnimation(track_)) > 0;
}

void CCSkeletonSprite::draw(DrawList& list, const Transform& toWorld) {
  // Forced visibility overrides the exclusion list, but not a missing texture.
  if (!texture() || (isExcluded() && !forcedVisibility_)) return;
  const auto [width, height] = texture()->size();
  // The region is in fractions of the texture, with y flipped. A part at y 0 and 50 high in a
  // texture of height 200 spans 0.75 to 1.
  list.addSprite({
      .texture = texture().get(),
      .transform = toWorld,
      .area = {0, 0, size().width, size().height},
      .region = {part_.x / width, 1 - part_.top() / height, part_.right() / width,
                 1 - part_.y / height},
      .color = color(),
      .opacity = opacity(),
      .blend = {},
  });
}

}  // namespace game
