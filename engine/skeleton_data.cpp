/*
 * Turns an atlas and a skeleton file into a `SkeletonData` in which names have become indices.
 * `load` reads the atlas first, and `readSkeleton` takes bones, then slots, then animations,
 * because the later stages look up names that the earlier ones filled in. Playback leans on the
 * checks made here, such as parents before children, keys in order and durations above zero.
 */
#include "engine/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/engine.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;

constexpr std::size_t kMostItems = 1000;
constexpr double kLargestNumber = 1e6;
// In the order of `Channel`: a position found here is cast to a channel, and `readSkeleton` fills
// the setup by the same index.
constexpr std::array<std::string_view, Data::kChannelCount> kChannelKeys{"x", "y", "rotation",
                                                                         "scaleX", "scaleY"};

// Whatever is wrong with a file is thrown, as the JSON library does, and caught in `readFile`.
void require(bool condition) {
  if (!condition) throw std::invalid_argument("damaged");
}

float number(const Json& value) {
  const double read = value.get<double>();
  require(std::abs(read) <= kLargestNumber);
  return static_cast<float>(read);
}

float number(const Json& object, std::string_view key, float fallback) {
  const auto found = object.find(key);
  return found == object.end() ? fallback : number(*found);
}

// An absent list is an empty one.
const Json& list(const Json& object, std::string_view key) {
  static const Json none = Json::object();
  const auto found = object.find(key);
  if (found == object.end()) return none;
  require(found->is_structured() && found->size() <= kMostItems);
  return *found;
}

// The empty name stands for none.
template <typename Named>
int optionalIndex(const std::vector<Named>& items, const std::string& name) {
  const int index = indexOfName(items, name);
  require(index != Data::kNone || name.empty());
  return index;
}

template <typename Named>
int index(const std::vector<Named>& items, const std::string& name) {
  // With the empty name refused here and unknown ones in `optionalIndex`, the result is a real
  // position, never `kNone`.
  require(!name.empty());
  return optionalIndex(items, name);
}

template <typename Value, typename ReadValue>
std::vector<Data::Key<Value>> readKeys(const Json& json, ReadValue readValue) {
  // `sample` reads a key without asking whether there is one, so an empty list is refused.
  require(json.is_array() && !json.empty() && json.size() <= kMostItems);
  std::vector<Data::Key<Value>> keys;
  for (const Json& key : json) {
    const float time = number(key.at(0));
    // Equal times are allowed and make a jump; falling ones would break the binary search in
    // `firstKeyAfter`.
    require(keys.empty() || time >= keys.back().time);
    keys.push_back({time, readValue(key.at(1))});
  }
  return keys;
}

void readAtlas(const Json& json, Data& data) {
  data.page = textures().get(json.at("page").get<std::string>());
  // Without a page texture a size of 1 by 1 is used, so that the regions still load and the bones
  // can still move.
  const Size page = data.page ? data.page->size() : Size{1, 1};
  for (const auto& entry : list(json, "regions").items()) {
    const auto units = [&](int i) { return number(entry.value().at(i)) / kPixelsPerUnit; };
    const Rect area{units(0), units(1), units(2), units(3)};
    // Here y runs down the page, so `area.top()`, the larger y, is the region's lower edge in the
    // picture.
    data.regions.push_back({entry.key(),
                            {area.width, area.height},
                            {area.x / page.width, area.y / page.height, area.right() / page.width,
                             area.top() / page.height}});
  }
}

Data::Animation readAnimation(const std::string& name, const Json& json, const Data& data) {
  Data::Animation animation{name, number(json.at("duration")), {}, {}};
  // `Skeleton::step` takes a looping clock modulo the duration, which has no result for 0.
  require(animation.duration > 0);
  for (const auto& [bone, channels] : list(json, "bones").items()) {
    for (const auto& [key, keys] : channels.items()) {
      const auto* channel = std::find(kChannelKeys.begin(), kChannelKeys.end(), key);
      require(channel != kChannelKeys.end());
      animation.bones.push_back(
          {index(data.bones, bone), static_cast<Data::Channel>(channel - kChannelKeys.begin()),
           readKeys<float>(keys, [](const Json& value) { return number(value); })});
    }
  }
  // An empty text gives `kNone`, which hides the slot from that key on.
  const auto region = [&](const Json& value) {
    return optionalIndex(data.regions, value.get<std::string>());
  };
  for (const auto& [slot, keys] : list(json, "slots").items()) {
    animation.slots.push_back({index(data.slots, slot), readKeys<int>(keys, region)});
  }
  return animation;
}

void readSkeleton(const Json& json, Data& data) {
  for (const Json& bone : list(json, "bones")) {
    Data::Placement setup{0, 0, 0, 1, 1};
    for (int i = 0; i < Data::kChannelCount; ++i)
      setup[i] = number(bone, kChannelKeys[i], setup[i]);
    // Looked up before this bone is added, so a bone that names itself or a later one as its
    // parent is refused. `Skeleton::pose` needs the parent's transform first.
    const int parent = optionalIndex(data.bones, bone.value("parent", ""));
    data.bones.push_back({bone.at("name").get<std::string>(), parent, setup});
  }
  require(!data.bones.empty());
  for (const Json& slot : list(json, "slots")) {
    // A slot that names no bone is refused, while one without a region is kept.
    data.slots.push_back({slot.at("name").get<std::string>(),
                          index(data.bones, slot.value("bone", "")),
                          optionalIndex(data.regions, slot.value("region", "")),
                          {number(slot, "x", 0), number(slot, "y", 0)}});
  }
  for (const auto& [name, animation] : list(json, "animations").items()) {
    data.animations.push_back(readAnimation(name, animation, data));
  }
}

bool readFile(std::string_view file, void (*read)(const Json&, Data&), Data& data) {
  try {
    read(Json::parse(device().readAsset(file).value()), data);
    return true;
  } catch (const std::exception&) {
    reportMissingAsset(file);
    return false;
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view skeletonFile,
                                                       std::string_view atlasFile) {
  auto data = std::make_shared<SkeletonData>();
  // A failed read can leave `data` half filled, so it is emptied as a whole; callers get an object
  // even then, not null.
  if (!readFile(atlasFile, readAtlas, *data) || !readFile(skeletonFile, readSkeleton, *data)) {
    *data = {};
  }
  return data;
}

}  // namespace engine
