/*
 * Holds settings in a map that is filled from a JSON file at construction and written back by
 * `flush`. Setters touch only the map and `changed_`, so no new value reaches the disk until
 * `flush` is called. `writable_` turns false when there is no path to write to or when a bad file
 * could not be set aside, and `flush` then does nothing.
 */
#include "engine/stored_keys.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/file_replacement.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Casting a double that is out of range is undefined, so such a value reads as 0: as an int, 3e9
// gives 0 and 2.9 gives 2.
template <typename Number>
Number narrowed(double value) {
  return std::abs(value) <= std::numeric_limits<Number>::max() ? static_cast<Number>(value) : 0;
}

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

}  // namespace

StoredKeys::StoredKeys(fs::path file) : file_(std::move(file)) {
  if (file_.empty()) {
    writable_ = false;
    logWarning("Settings will not be kept: there is no home folder to keep them in");
    return;
  }
  std::error_code error;
  const fs::file_status status = fs::status(file_, error);
  // No file yet: the keys start empty and `flush` may create it.
  if (status.type() == fs::file_type::not_found) return;
  // A size that cannot be had tells of a file that cannot be read, not of one that is too large.
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(file_, error) : 0;
  if (error) {
    setAside("cannot be read");
    return;
  }
  if (size > kMaxFileBytes) {
    setAside("is too large");
    return;
  }
  std::ifstream stream(file_, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(stream), {});
  if (!fs::is_regular_file(status) || !stream.is_open() || stream.bad()) {
    setAside("cannot be read");
  } else if (!parse(text)) {
    // `parse` stores keys as it goes, so a failure midway leaves some behind.
    values_.clear();
    setAside("is damaged");
  }
}

bool StoredKeys::parse(const std::string& text) {
  // Told not to throw, the parser returns a discarded value for bad text, which is no object
  // either.
  const auto root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return false;
  for (const auto& [key, value] : root.items()) {
    if (value.is_boolean()) {
      values_[key] = value.get<bool>();
    } else if (value.is_number()) {
      values_[key] = value.get<double>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

void StoredKeys::setAside(const char* problem) {
  std::error_code error;
  fs::path aside = withSuffix(file_, ".corrupt");
  // Tries `.corrupt`, `.corrupt2`, `.corrupt3` and so on, so that a file set aside earlier is not
  // overwritten.
  for (int n = 2; fs::exists(aside, error); ++n) aside = withSuffix(file_, format(".corrupt%d", n));
  fs::rename(file_, aside, error);
  writable_ = !error;
  if (writable_) {
    logWarning("%s %s and was set aside as %s", file_.c_str(), problem, aside.filename().c_str());
  } else {
    logWarning("%s %s and cannot be set aside, so settings will not be kept", file_.c_str(),
               problem);
  }
}

template <typename T>
T StoredKeys::get(std::string_view key) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

bool StoredKeys::getBool(std::string_view key) const { return get<bool>(key); }
int StoredKeys::getInt(std::string_view key) const { return narrowed<int>(get<double>(key)); }
float StoredKeys::getFloat(std::string_view key) const { return narrowed<float>(get<double>(key)); }
std::string StoredKeys::getString(std::string_view key) const { return get<std::string>(key); }

void StoredKeys::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // A variant compares type as well as value, so `true` over 1.0 counts as a change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void StoredKeys::flush() {
  if (!changed_ || !writable_) return;
  auto root = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
  }
  // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
  const auto failure =
      replaceFile(file_, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  // After a failure the change stays pending and the next `flush` tries again, but only the first
  // failure is logged.
  changed_ = failure.has_value();
  if (failure && !std::exchange(failureReported_, true)) {
    logWarning("Settings will not be kept: %s", failure->c_str());
  }
}

}  // namespace engine
