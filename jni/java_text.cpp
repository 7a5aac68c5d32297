/*
 * Converts text through java.lang.String itself, by its byte array constructor one way and
 * getBytes the other, both told to use UTF-8. Each direction opens a local frame, looks up its
 * method and copies the bytes across.
 */
#include "jni/java_text.h"

#include "jni/local_frame.h"

namespace jni {
namespace {

// A method of java.lang.String that takes the name of an encoding, and the name to give it.
struct Codec {
  // Each lookup runs only if the one before it succeeded, since a failed one leaves an exception
  // pending. The members must stay declared in this order, which is the order they are initialised
  // in.
  Codec(JNIEnv& env, const char* name, const char* signature)
      : type(env.FindClass("java/lang/String")),
        method(type != nullptr ? env.GetMethodID(type, name, signature) : nullptr),
        encoding(method != nullptr ? env.NewStringUTF("UTF-8") : nullptr) {}

  bool isReady() const { return encoding != nullptr; }

  jclass type;
  jmethodID method;
  jstring encoding;
};

}  // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
  LocalFrame frame(env);
  const Codec decoder(env, "<init>", "([BLjava/lang/String;)V");
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = decoder.isReady() ? env.NewByteArray(length) : nullptr;
  if (bytes == nullptr) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jobject decoded = env.NewObject(decoder.type, decoder.method, bytes, decoder.encoding);
  // Carries the string out to the caller's frame; a plain return would free it with this one.
  return static_cast<jstring>(frame.closeKeeping(decoded));
}

std::string toNative(JNIEnv& env, jstring text) {
  if (text == nullptr) return {};
  const LocalFrame frame(env);
  const Codec encoder(env, "getBytes", "(Ljava/lang/String;)[B");
  if (!encoder.isReady()) return {};
  auto* bytes =
      static_cast<jbyteArray>(env.CallObjectMethod(text, encoder.method, encoder.encoding));
  // The caller gets the empty text, with the exception still pending.
  if (env.ExceptionCheck() == JNI_TRUE) return {};

  const jsize length = env.GetArrayLength(bytes);
  std::string encoded(length, '\0');
  env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(encoded.data()));
  return encoded;
}

}  // namespace jni
