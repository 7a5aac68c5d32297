// Calls to the host, written out for logs and traces.
#pragma once

#include <string>
#include <variant>

#include "engine/backend.h"

namespace engine::platform {

inline std::string textOf(const HostCall::Argument& argument) {
  if (const auto* number = std::get_if<int>(&argument)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&argument)) return *flag ? "true" : "false";
  // Reached when the argument is neither number nor flag; `std::get` throws if it is no string
  // either.
  return std::get<std::string>(argument);
}

// Such as "AppActivity.setMultiTouch(false)".
inline std::string textOf(const HostCall& call) {
  std::string text = call.className + "." + call.method + "(";
  for (const HostCall::Argument& argument : call.arguments) {
    // Compares addresses, not values, so a later argument equal to the first still gets its comma.
    if (&argument != call.arguments.data()) text += ", ";
    text += textOf(argument);
  }
  // With `thenCall` set to "show", the text ends in ").show()".
  return text + (call.thenCall.empty() ? ")" : ")." + call.thenCall + "()");
}

}  // namespace engine::platform
