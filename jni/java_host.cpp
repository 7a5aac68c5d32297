/*
 * Turns a HostCall into JNI calls: it derives the class path and signature, looks up a static
 * method, converts the arguments and, if asked, calls a second method on the returned instance.
 * The inner steps leave an exception pending, and the outer call clears it in one place at the
 * end.
 */
#include "jni/java_host.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "jni/java_text.h"
#include "jni/local_frame.h"

namespace jni {
namespace {

using engine::HostCall;

std::string classPathOf(const HostCall& call) {
  return "com/lorvanta/glimmerwick/" + call.className;
}

const char* signatureOf(const HostCall::Argument& argument) {
  if (std::holds_alternative<int>(argument)) return "I";
  if (std::holds_alternative<bool>(argument)) return "Z";
  return "Ljava/lang/String;";
}

// An int and a string with no instance returned give "(ILjava/lang/String;)V". This must match the
// Java declaration exactly, or the lookup fails.
std::string signatureOf(const HostCall& call) {
  std::string signature = "(";
  for (const HostCall::Argument& argument : call.arguments) signature += signatureOf(argument);
  return signature + (call.returnsInstance ? ")L" + classPathOf(call) + ";" : ")V");
}

}  // namespace

bool JavaHost::call(const HostCall& call) {
  const LocalFrame frame(env_);
  const bool exists = invoke(call);
  if (exists && hasThrown()) {
    engine::logWarning("The host's %s.%s threw:", call.className.c_str(), call.method.c_str());
    env_.ExceptionDescribe();
  }
  // A failed lookup leaves an exception too, which is dropped here without a warning. Left
  // pending, it would forbid most later JNI calls.
  env_.ExceptionClear();
  return exists;
}

bool JavaHost::invoke(const HostCall& call) {
  jclass type = env_.FindClass(classPathOf(call).c_str());
  if (type == nullptr) return false;
  jmethodID method = env_.GetStaticMethodID(type, call.method.c_str(), signatureOf(call).c_str());
  if (method == nullptr) return false;

  std::vector<jvalue> values;
  for (const HostCall::Argument& argument : call.arguments) {
    values.push_back(toValue(argument));
    // A string that could not be made leaves an exception pending, and Java must not be called
    // with one. The answer is true because the method does exist.
    if (hasThrown()) return true;
  }
  if (!call.returnsInstance) {
    env_.CallStaticVoidMethodA(type, method, values.data());
    return true;
  }
  jobject instance = env_.CallStaticObjectMethodA(type, method, values.data());
  // The order matters: after an exception the instance must not be used, and true lets the outer
  // call log what was thrown.
  return hasThrown() || call.thenCall.empty() || invokeOn(instance, type, call.thenCall);
}

bool JavaHost::invokeOn(jobject instance, jclass type, const std::string& method) {
  jmethodID found = env_.GetMethodID(type, method.c_str(), "()V");
  if (found == nullptr || instance == nullptr) return false;
  env_.CallVoidMethod(instance, found);
  return true;
}

jvalue JavaHost::toValue(const HostCall::Argument& argument) {
  if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
  if (const auto* flag = std::get_if<bool>(&argument)) return {.z = static_cast<jboolean>(*flag)};
  return {.l = toJava(env_, std::get<std::string>(argument))};
}

}  // namespace jni
