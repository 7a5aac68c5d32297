/*
 * Creates skeletons under a parent node and offers lookups and switches by name on them. Both
 * create functions go through addSkeleton, and both substring switches through setSlotsShown. The
 * lookups and listings read the skeleton's data and leave it unchanged.
 */
#include "Classes/toolbox/skeleton_helpers.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

// The parent owns the new skeleton, so the reference returned is good only while the skeleton
// remains its child. The data is shared and can serve several skeletons.
Skeleton& addSkeleton(Node& parent, std::shared_ptr<const SkeletonData> data, float scale,
                      Point position, int zOrder) {
  Skeleton& skeleton = parent.addChild(std::make_unique<Skeleton>(std::move(data), scale), zOrder);
  skeleton.setPosition(position);
  return skeleton;
}

// Tests each slot's name for `part`, with case counting, and changes every match. An empty `part`
// is found in any name and so switches all slots. Each call also logs two lines per slot, which
// adds up if it is called often.
void setSlotsShown(Skeleton& skeleton, const std::string& part, bool shown) {
  int index = 0;
  for (const SkeletonData::Slot& slot : skeleton.data().slots) {
    logInfo("Slot %s", slot.name.c_str());
    logInfo("Str %s", part.c_str());
    if (slot.name.find(part) != std::string::npos) {
      skeleton.setSlotOpacity(slot.name, shown ? 255 : 0);
      logInfo(shown ? "show %d" : "Hidden %d", index);
    }
    ++index;
  }
}

std::string lowerCased(std::string text) {
  // The letter is taken as unsigned char because tolower is undefined for negative values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

}  // namespace

Skeleton& createSkeletonAnimation(Node& parent, std::string_view skeletonFile,
                                  std::string_view atlasFile, float scale, Point position,
                                  int zOrder) {
  return addSkeleton(parent, SkeletonData::load(skeletonFile, atlasFile), scale, position, zOrder);
}

Skeleton& createSkeletonAnimationWithData(Node& parent, std::shared_ptr<const SkeletonData> data,
                                          float scale, Point position, int zOrder) {
  Skeleton& skeleton = addSkeleton(parent, std::move(data), scale, position, zOrder);
  // Loops on track 0, so a later setAnimation on that track replaces it.
  skeleton.setAnimation(0, "Idle", true);
  return skeleton;
}

bool CompareRunningAnimation(const Skeleton& skeleton, std::string_view name) {
  // An empty name never matches, not even when the skeleton reports an empty name itself.
  return !name.empty() && skeleton.currentAnimation() == name;
}

std::string GetRandomTapAnimation(const Skeleton& skeleton) {
  std::vector<std::string> names;
  for (const auto& animation : skeleton.data().animations) {
    // Only the comparison is in lower case. "HeadTap" matches and is returned as spelt, ready to
    // be played.
    if (lowerCased(animation.name).find("tap") != std::string::npos)
      names.push_back(animation.name);
  }
  // The empty case is settled first, so below gets at least 1 and its result is a valid index.
  return names.empty() ? "NOTFOUND" : names[dice().below(static_cast<int>(names.size()))];
}

float GetAnimationDuration(const Skeleton& skeleton, std::string_view name) {
  const auto& animations = skeleton.data().animations;
  // The index has to be checked against kNone before use. The "NOTFOUND" of GetRandomTapAnimation
  // thus gives 0, unless an animation has that name.
  const int index = indexOfName(animations, name);
  return index == SkeletonData::kNone ? 0 : animations[index].duration;
}

// The slot stays in place and is merely transparent, so ShowSlot can bring it back.
void HideSlot(Skeleton& skeleton, std::string_view slot) { skeleton.setSlotOpacity(slot, 0); }
void ShowSlot(Skeleton& skeleton, std::string_view slot) { skeleton.setSlotOpacity(slot, 255); }
void HideSlotSubStr(Skeleton& skeleton, const std::string& part) {
  setSlotsShown(skeleton, part, false);
}
void ShowSlotSubStr(Skeleton& skeleton, const std::string& part) {
  setSlotsShown(skeleton, part, true);
}

void PrintAllAnimation(const Skeleton& skeleton) {
  for (const auto& animation : skeleton.data().animations) {
    logInfo("%s,%f", animation.name.c_str(), animation.duration);
  }
}

void PrintAllSlots(const Skeleton& skeleton) {
  for (const auto& slot : skeleton.data().slots) logInfo("%s", slot.name.c_str());
}

void PrintAllBones(const Skeleton& skeleton) {
  for (const auto& bone : skeleton.data().bones) logInfo("%s", bone.name.c_str());
}

void PrintAllBonesPosition(const Skeleton& skeleton) {
  for (const auto& bone : skeleton.data().bones) {
    // A bone without a transform still prints a line, with the origin of a default Transform.
    const Point position = skeleton.boneTransform(bone.name).value_or(Transform{}).origin;
    logInfo("X:%f,Y:%f", position.x, position.y);
  }
}

}  // namespace game
