// A cut-out figure: pictures from an atlas, pinned to bones that keyframes move.
//
// The atlas is JSON. Regions are [x, y, width, height] in pixels from the page's top-left corner:
//
//   {"page": "Girl.png", "regions": {"head": [0, 0, 400, 420], ...}}
//
// The skeleton is JSON too, in design units with y up and clockwise degrees. A bone is placed in
// its parent, which comes earlier in the list. Slots are listed back to front; `x` and `y` place
// the centre of the slot's region on its bone, and a slot without a region shows nothing.
//
//   {"bones": [{"name": "root"}, {"name": "neck", "parent": "root", "x": 0, "y": 500,
//               "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "face", "bone": "neck", "region": "head", "x": 0, "y": 90}],
//    "animations": {"Idle": {
//        "duration": 4,
//        "bones": {"neck": {"rotation": [[0, -2], [2, 2], [4, -2]], "y": [[0, 0], ...]}},
//        "slots": {"face": [[0, "head"], [3, "head_blink"], [3.1, ""]]}}}}
//
// Bone keys are [seconds, value] for `x`, `y` and `rotation` (added to the bone's own) and `scaleX`
// and `scaleY` (multiplied with it), eased smoothly from key to key. Slot keys switch the region.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/skeleton_data.h"

namespace engine {

// The node's position is the origin of the root bone.
class Skeleton : public Node {
 public:
  Skeleton(std::string_view skeletonFile, std::string_view atlasFile, float skeletonScale = 1);
  explicit Skeleton(std::shared_ptr<const SkeletonData> data, float skeletonScale = 1);

  // Tracks are applied in rising order. An unknown animation is logged and ignored.
  void setAnimation(int track, std::string_view name, bool loop);
  // Plays it when what the track holds has come to its end.
  void queueAnimation(int track, std::string_view name, bool loop);
  void clearTracks();
  // Empty when the track plays nothing.
  std::string currentAnimation(int track = 0) const;

  const SkeletonData& data() const { return *data_; }
  // From the bone's space to the node's, as posed now.
  std::optional<Transform> boneTransform(std::string_view name) const;
  void setSlotOpacity(std::string_view name, int opacity);

 protected:
  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  struct Entry {
    const SkeletonData::Animation* animation;
    bool loop;
  };
  struct Track {
    std::vector<Entry> entries;  // The first is playing.
    float time = 0;
  };

  void step();
  void pose();

  std::shared_ptr<const SkeletonData> data_;
  float skeletonScale_;
  std::map<int, Track> tracks_;
  std::vector<Transform> bones_;
  std::vector<int> slotRegions_;
  std::vector<int> slotOpacities_;
};

}  // namespace engine
