// Reading a program's arguments.
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/pixel_size.h"

namespace engine::platform {

// Nothing unless all of `text` is such a number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  CommandLine(int argc, char** argv) : rest_(argv + 1, argv + argc) {}

  // Calls `program` and gives its exit status. An exception becomes one message on standard error,
  // and status 2 if it is a `UsageError`, otherwise 1.
  static int run(const char* name, const std::function<int()>& program);

  bool atEnd() const { return rest_.empty(); }
  std::string_view next();
  // The value of the option that `next` has just given. Both throw `UsageError`.
  std::string_view value();
  PixelSize sizeValue();

 private:
  std::span<char*> rest_;
  std::string_view last_;
};

}  // namespace engine::platform
