/*
 * Plays keyframed animations on a tree of bones and draws the pictures pinned to them. `step`
 * moves the tracks' clocks on by one tick, then `pose` rebuilds `bones_` and `slotRegions_` from
 * the setup values and the tracks, and `draw` reads both. Changes to the tracks pose at once, so
 * `boneTransform` need not wait for a tick. A track in `tracks_` has at least one entry, which is
 * why `front()` is taken without asking.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

using Data = SkeletonData;

// Needs keys in rising time. A key at exactly `time` counts as reached, and of several at one time
// the last wins: with keys at 0, 2, 2 and 4, time 2 gives the key at 4.
template <typename Value>
auto firstKeyAfter(const std::vector<Data::Key<Value>>& keys, float time) {
  return std::upper_bound(keys.begin(), keys.end(), time,
                          [](float t, const Data::Key<Value>& key) { return t < key.time; });
}

float sample(const std::vector<Data::Key<float>>& keys, float time) {
  const auto next = firstKeyAfter(keys, time);
  if (next == keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  const float t = (time - last->time) / (next->time - last->time);
  // Eases in and out: from -2 at 0 s to 2 at 2 s, time 0.5 gives t = 0.25, a weight of 0.15625 and
  // the value -1.375.
  return std::lerp(last->value, next->value, t * t * (3 - 2 * t));
}

void applyAnimation(const Data::Animation& animation, float time,
                    std::vector<Data::Placement>& bones, std::vector<int>& slotRegions) {
  for (const Data::BoneTimeline& timeline : animation.bones) {
    float& value = bones[timeline.bone][timeline.channel];
    const float keyed = sample(timeline.keys, time);
    value = timeline.channel >= Data::kScaleX ? value * keyed : value + keyed;
  }
  for (const Data::SlotTimeline& timeline : animation.slots) {
    const auto next = firstKeyAfter(timeline.keys, time);
    if (next != timeline.keys.begin()) slotRegions[timeline.slot] = std::prev(next)->value;
  }
}

}  // namespace

Skeleton::Skeleton(std::string_view skeletonFile, std::string_view atlasFile, float skeletonScale)
    : Skeleton(Data::load(skeletonFile, atlasFile), skeletonScale) {}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, float skeletonScale)
    : data_(std::move(data)),
      skeletonScale_(skeletonScale),
      slotOpacities_(data_->slots.size(), 255) {
  pose();
  everyFrame("pose", [this] { step(); });
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
  // An unknown name leaves the track playing; a known one drops the queue and the clock with it.
  if (indexOfName(data_->animations, name) != Data::kNone) tracks_.erase(track);
  queueAnimation(track, name, loop);
}

void Skeleton::queueAnimation(int track, std::string_view name, bool loop) {
  const int index = indexOfName(data_->animations, name);
  if (index == Data::kNone) {
    logInfo("The skeleton has no animation %s", std::string(name).c_str());
    return;
  }
  // Reached only with a known animation, so no track is made without an entry. The pointer stays
  // good because `data_` is held and const.
  tracks_[track].entries.push_back({&data_->animations[index], loop});
  pose();
}

void Skeleton::clearTracks() {
  tracks_.clear();
  pose();
}

std::string Skeleton::currentAnimation(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? "" : found->second.entries.front().animation->name;
}

std::optional<Transform> Skeleton::boneTransform(std::string_view name) const {
  const int index = indexOfName(data_->bones, name);
  if (index == Data::kNone) return std::nullopt;
  return bones_[index];
}

void Skeleton::setSlotOpacity(std::string_view name, int opacity) {
  const int index = indexOfName(data_->slots, name);
  if (index != Data::kNone) slotOpacities_[index] = std::clamp(opacity, 0, 255);
}

void Skeleton::step() {
  for (auto& [number, track] : tracks_) {
    const Entry playing = track.entries.front();
    const float duration = playing.animation->duration;
    track.time += kTickSeconds;
    if (track.time < duration) continue;
    // A waiting entry takes over at the end of the current round, even from a looping one, and
    // starts at 0.
    if (track.entries.size() > 1) {
      track.entries.erase(track.entries.begin());
      track.time = 0;
    } else {
      // A loop carries the excess over, so 4.01 of 4 seconds becomes 0.01; otherwise the clock
      // rests at the end and holds the last pose.
      track.time = playing.loop ? std::fmod(track.time, duration) : duration;
    }
  }
  pose();
}

void Skeleton::pose() {
  // Starting from the setup each time keeps the added offsets from piling up tick after tick.
  std::vector<Data::Placement> placements;
  for (const Data::Bone& bone : data_->bones) placements.push_back(bone.setup);
  slotRegions_.clear();
  for (const Data::Slot& slot : data_->slots) slotRegions_.push_back(slot.region);
  for (const auto& [number, track] : tracks_) {
    applyAnimation(*track.entries.front().animation, track.time, placements, slotRegions_);
  }

  const Transform root = Transform::of({}, 0, skeletonScale_, skeletonScale_);
  bones_.clear();
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const auto [x, y, degrees, widthScale, heightScale] = placements[i];
    const int parentBone = data_->bones[i].parent;
    // Parents stand earlier in the list, so their transforms are already worked out.
    bones_.push_back((parentBone == Data::kNone ? root : bones_[parentBone]) *
                     Transform::of({x, y}, degrees, widthScale, heightScale));
  }
}

void Skeleton::draw(DrawList& list, const Transform& toWorld) {
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    if (slotRegions_[i] == Data::kNone) continue;
    const Data::Slot& slot = data_->slots[i];
    const Data::Region& region = data_->regions[slotRegions_[i]];
    const auto [width, height] = region.size;
    // The area is centred on the slot's offset: a region 4 wide at offset 1 spans -1 to 3.
    list.addSprite({
        .texture = data_->page.get(),
        .transform = toWorld * bones_[slot.bone],
        .area = {slot.offset.x - width / 2, slot.offset.y - height / 2, width, height},
        .region = region.area,
        .color = color(),
        .opacity = slotOpacities_[i] * opacity() / 255,
        .blend = {},
    });
  }
}

}  // namespace engine
