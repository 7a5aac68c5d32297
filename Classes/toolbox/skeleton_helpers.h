// Making, asking about and listing skeletons.
#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton.h"

namespace game {

// Starts no animation, unlike the variant below. The parent owns the result.
engine::Skeleton& createSkeletonAnimation(engine::Node& parent, std::string_view skeletonFile,
                                          std::string_view atlasFile, float scale,
                                          engine::Point position, int zOrder);
// Starts out playing "Idle".
engine::Skeleton& createSkeletonAnimationWithData(engine::Node& parent,
                                                  std::shared_ptr<const engine::SkeletonData> data,
                                                  float scale, engine::Point position, int zOrder);

// False for an empty name.
bool CompareRunningAnimation(const engine::Skeleton& skeleton, std::string_view name);
// One of those with "tap" in their name, in any case, or "NOTFOUND".
std::string GetRandomTapAnimation(const engine::Skeleton& skeleton);
float GetAnimationDuration(const engine::Skeleton& skeleton, std::string_view name);  // 0 if none.

// Takes the slot's whole name. Showing sets full opacity and does not bring back an earlier
// partial one.
void HideSlot(engine::Skeleton& skeleton, std::string_view slot);
void ShowSlot(engine::Skeleton& skeleton, std::string_view slot);
// These take part of a name, with case counting, and change every slot that contains it: "arm"
// reaches both "arm_left" and "forearm". An empty string reaches all slots.
void HideSlotSubStr(engine::Skeleton& skeleton, const std::string& part);
void ShowSlotSubStr(engine::Skeleton& skeleton, const std::string& part);

// The listings go to the log, one line per entry.
void PrintAllAnimation(const engine::Skeleton& skeleton);
void PrintAllSlots(const engine::Skeleton& skeleton);
void PrintAllBones(const engine::Skeleton& skeleton);
// Prints coordinates without names, in the same order as PrintAllBones, so the two lists can be
// matched line by line.
void PrintAllBonesPosition(const engine::Skeleton& skeleton);

}  // namespace game
