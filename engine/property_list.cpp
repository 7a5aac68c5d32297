/*
 * Builds a tree of values from XML and answers lookups in it. `load` fetches the asset, and
 * `parse` has the reader walk the XML recursively and copy its texts, so the document can go
 * afterwards. Lookups return references into the tree, or to one shared empty value.
 */
#include "engine/property_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "engine/engine.h"

namespace engine {
namespace {

// The root is at depth 0, so depth 32 is still read and 33 fails the whole list. This bounds the
// recursion.
constexpr int kDeepestNesting = 32;

const PropertyList& nothing() {
  static const PropertyList empty;
  return empty;
}

}  // namespace

class PropertyListReader {
 public:
  static bool read(pugi::xml_node element, int depth, PropertyList& value) {
    if (element.type() != pugi::node_element || depth > kDeepestNesting) return false;
    value.exists_ = true;
    const std::string_view type = element.name();
    if (type == "dict") return readDictionary(element, depth, value);
    if (type == "array") return readArray(element, depth, value);
    value.text_ = type == "true" || type == "false" ? type : element.child_value();
    // A key standing where a value belongs, as when two keys follow each other, spoils the list.
    return type != "key";
  }

 private:
  static bool readArray(pugi::xml_node element, int depth, PropertyList& array) {
    for (const pugi::xml_node item : element.children()) {
      if (!read(item, depth + 1, array.items_.emplace_back())) return false;
    }
    return true;
  }

  static bool readDictionary(pugi::xml_node element, int depth, PropertyList& dictionary) {
    // The map sorts the keys, as the binary search in `operator[]` needs; of duplicates the last
    // one wins.
    std::map<std::string, pugi::xml_node> entries;
    // Steps over a key and its value together. A last key without a value is paired with a null
    // node, which `read` refuses.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
      if (std::string_view(key.name()) != "key") return false;
      entries[key.child_value()] = key.next_sibling();
    }
    for (const auto& [key, item] : entries) {
      dictionary.keys_.push_back(key);
      if (!read(item, depth + 1, dictionary.items_.emplace_back())) return false;
    }
    return true;
  }
};

PropertyList PropertyList::load(std::string_view file) {
  if (const auto xml = device().readAsset(file)) {
    if (auto list = parse(*xml)) return std::move(*list);
  }
  reportMissingAsset(file);
  return {};
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
  pugi::xml_document document;
  // Trimming matters to `number`, since `from_chars` does not skip leading spaces.
  if (!document.load_buffer(xml.data(), xml.size(),
                            pugi::parse_default | pugi::parse_trim_pcdata)) {
    return std::nullopt;
  }
  PropertyList root;
  if (!PropertyListReader::read(document.child("plist").child("dict"), 0, root))
    return std::nullopt;
  return root;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
  return found != keys_.end() && *found == key ? items_[found - keys_.begin()] : nothing();
}

const PropertyList& PropertyList::at(std::size_t index) const {
  return index < items_.size() ? items_[index] : nothing();
}

float PropertyList::number(float fallback) const {
  constexpr float kLargest = 1e9f;  // Leaves room to compute with it.
  float value = 0;
  const auto result = std::from_chars(text_.data(), text_.data() + text_.size(), value);
  // Text such as "12px" gives 12, as only its start must be a number. Empty text, NaN and anything
  // beyond the limit give the fallback.
  return result.ec == std::errc{} && std::abs(value) <= kLargest ? value : fallback;
}

}  // namespace engine
