// Releases every local reference that is made during its life. The whole game runs inside one
// native call, so a reference left for Java to release would be held until the game ends.
#pragma once

#include <jni.h>

#include <utility>

namespace jni {

class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env) : env_(env), open_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { closeKeeping(nullptr); }

  // Ends the frame early, and gives a reference to `survivor` that belongs to the frame outside.
  jobject closeKeeping(jobject survivor) {
    return std::exchange(open_, false) ? env_.PopLocalFrame(survivor) : survivor;
  }

 private:
  static constexpr jint kCapacity = 16;

  JNIEnv& env_;
  bool open_;
};

}  // namespace jni
