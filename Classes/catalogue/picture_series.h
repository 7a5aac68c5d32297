// The numbered pictures of a category's items. Items count from 0; file numbers start anywhere.
#pragma once

#include <string>

#include "engine/log.h"

namespace game::catalogue {

struct PictureSeries {
  const char* pattern;  // With one "%d".
  int firstNumber;

  std::string operator[](int item) const { return engine::format(pattern, firstNumber + item); }
};

}  // namespace game::catalogue
