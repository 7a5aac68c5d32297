// Small values that last from one launch to the next. A key that is absent, or of another type,
// reads as false, 0 or the empty text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class StoredKeys {
 public:
  // A file that is damaged, that cannot be read or that is too large to be ours is set aside as
  // `<file>.corrupt`, and the keys start afresh. If it cannot be set aside, it is never written.
  // Without a file the keys last until the game ends.
  explicit StoredKeys(std::filesystem::path file);

  // Far more than the game ever stores, and little enough to read at every launch.
  static constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

  bool getBool(std::string_view key) const;
  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;

  void setBool(std::string_view key, bool value) { set(key, value); }
  void setInt(std::string_view key, int value) { set(key, static_cast<double>(value)); }
  void setFloat(std::string_view key, float value) { set(key, static_cast<double>(value)); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

  // Replaces the file in one step, if anything has changed.
  void flush();

 private:
  using Value = std::variant<bool, double, std::string>;

  void set(std::string_view key, Value value);
  template <typename T>
  T get(std::string_view key) const;
  bool parse(const std::string& text);
  void setAside(const char* problem);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool failureReported_ = false;
  bool writable_ = true;  // False while a file that was not ours to replace is in the way.
};

}  // namespace engine
