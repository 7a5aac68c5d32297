// Text between UTF-8 and Java. JNI's own "UTF" functions use another encoding, and abort on bytes
// that are not valid in it, so both directions go through Java's decoder.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

// A new local reference. Null, with an exception pending, if Java is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);
// Null gives the empty text.
std::string toNative(JNIEnv& env, jstring text);

}  // namespace jni
