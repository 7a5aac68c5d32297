/*
 * Hands out a program's arguments one by one and turns exceptions that escape the program into a
 * message and an exit status.
 */
#include "engine/platform/command_line.h"

#include <iostream>

#include "engine/log.h"

namespace engine::platform {

int CommandLine::run(const char* name, const std::function<int()>& program) {
  try {
    return program();
  } catch (const UsageError& error) {
    // Caught ahead of `std::exception`, its base, which would otherwise take it.
    std::cerr << name << ": " << error.what() << "\nTry '" << name << " --help'.\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

// Needs `atEnd()` to be false: an empty span has no front.
std::string_view CommandLine::next() {
  last_ = rest_.front();
  rest_ = rest_.subspan(1);
  return last_;
}

std::string_view CommandLine::value() {
  // Thrown before `next` replaces `last_`, so the message names the option.
  if (atEnd()) throw UsageError(std::string(last_) + " needs a value");
  return next();
}

PixelSize CommandLine::sizeValue() {
  const std::string text(value());
  if (const auto size = PixelSize::parse(text)) return *size;
  throw UsageError(format("'%s' is not a size such as 1280x800, with sides from 1 to %d",
                          text.c_str(), PixelSize::kLongestSide));
}

}  // namespace engine::platform
