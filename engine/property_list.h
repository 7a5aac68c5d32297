// A value from an XML property list: a dictionary, an array or a scalar kept as its text. Asking
// for something that is not there gives an empty value, so lookups can be chained.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
 public:
  // Reads an asset. One that is missing or damaged is reported and gives an empty value.
  static PropertyList load(std::string_view file);
  // Nothing unless `xml` is a well-formed list with a dictionary at its root.
  static std::optional<PropertyList> parse(std::string_view xml);

  bool exists() const { return exists_; }
  const PropertyList& operator[](std::string_view key) const;
  const PropertyList& at(std::size_t index) const;
  std::size_t size() const { return items_.size(); }  // Of a dictionary or an array.

  const std::string& text() const { return text_; }
  float number(float fallback = 0) const;  // Always finite.
  bool flag() const { return text_ == "true"; }

 private:
  friend class PropertyListReader;

  bool exists_ = false;
  std::string text_;
  std::vector<std::string> keys_;  // Sorted; one for each item of a dictionary.
  std::vector<PropertyList> items_;
};

}  // namespace engine
