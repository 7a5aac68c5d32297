// A sprite that follows a bone, such as a flower in the girl's hand. Add it to the skeleton.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace game {

class CCSkeletonSprite : public engine::Sprite {
 public:
  CCSkeletonSprite(std::string_view file, const engine::Skeleton& skeleton);
  // Shows only `part` of the picture, in design units from its lower-left corner.
  CCSkeletonSprite(std::string_view file, engine::Rect part, const engine::Skeleton& skeleton);

  // An unknown bone is logged, and the sprite then follows none.
  void AttachBone(const std::string& name, float offsetX = 0, float offsetY = 0,
                  float offsetRotation = 0, float offsetScaleX = 1, float offsetScaleY = 1);

  // While its track plays an excluded animation the sprite hides, unless visibility is forced.
  void ExcludedAnimationInList(const std::string& name);
  void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
  bool GetForcedVisibility() const { return forcedVisibility_; }
  void SetTrack(int track) { track_ = track; }
  int GetTrack() const { return track_; }

  bool CanUpdateScaling = true;
  bool CanUpdateRotation = true;
  bool CanUpdatePosition = true;

 protected:
  void draw(engine::DrawList& list, const engine::Transform& toWorld) override;

 private:
  void follow();
  bool isExcluded() const;

  const engine::Skeleton& skeleton_;
  engine::Rect part_{0, 0, size().width, size().height};
  std::string bone_;
  engine::Point offset_;
  engine::Point offsetScale_{1, 1};
  float offsetRotation_ = 0;
  std::vector<std::string> excluded_;
  int track_ = 0;
  bool forcedVisibility_ = false;
};

}  // namespace game
