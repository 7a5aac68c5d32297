// A skeleton file and its atlas, read and checked. skeleton.h describes the two formats.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

struct SkeletonData {
  static constexpr int kNone = -1;

  // The values that place a bone, in the order of `Bone::setup`.
  enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kChannelCount };
  using Placement = std::array<float, kChannelCount>;

  struct Bone {
    std::string name;
    int parent;
    Placement setup;
  };
  struct Region {
    std::string name;
    Size size;
    TextureRegion area;
  };
  struct Slot {
    std::string name;
    int bone;
    int region;
    Point offset;
  };
  template <typename Value>
  struct Key {
    float time;
    Value value;
  };
  struct BoneTimeline {
    int bone;
    Channel channel;
    std::vector<Key<float>> keys;  // Never empty.
  };
  struct SlotTimeline {
    int slot;
    std::vector<Key<int>> keys;
  };
  struct Animation {
    std::string name;
    float duration;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
  };

  // Files that cannot be read are reported and give a skeleton with nothing in it.
  static std::shared_ptr<const SkeletonData> load(std::string_view skeletonFile,
                                                  std::string_view atlasFile);

  std::shared_ptr<Texture> page;
  std::vector<Region> regions;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Animation> animations;
};

// Where the item of that name stands in `items`, or `SkeletonData::kNone`.
template <typename Named>
int indexOfName(const std::vector<Named>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return SkeletonData::kNone;
}

}  // namespace engine
