// The language of replay scripts, and the form of the trace. `glimmerwick-replay --help` lists
// both.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string_view>

#include "tools/replay/driver.h"

namespace replay {

struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Carries out one line, and prints to `out` whatever it asks to see. Throws `BadLine`.
void runLine(std::string_view line, Driver& driver, std::ostream& out);

// Prints one line of the trace.
std::ostream& operator<<(std::ostream& out, const Event& event);

}  // namespace replay
