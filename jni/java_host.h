// Makes the game's calls on the Java classes of the host. A method that is missing or that throws
// does not stop the game.
#pragma once

#include <jni.h>

#include "engine/backend.h"

namespace jni {

class JavaHost : public engine::Host {
 public:
  // `env` is that of the game's thread.
  explicit JavaHost(JNIEnv& env) : env_(env) {}

  bool call(const engine::HostCall& call) override;

 private:
  // Both are false if there is no such method, and may leave an exception pending.
  bool invoke(const engine::HostCall& call);
  bool invokeOn(jobject instance, jclass type, const std::string& method);
  jvalue toValue(const engine::HostCall::Argument& argument);
  bool hasThrown() const { return env_.ExceptionCheck() == JNI_TRUE; }

  JNIEnv& env_;
};

}  // namespace jni
