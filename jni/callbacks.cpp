// The native methods of AndroidJNI. The host may call them on any thread and at any time, so each
// hands its work to the game's own thread.

#include <jni.h>

#include "Classes/frame/demo_class.h"
#include "engine/engine.h"
#include "jni/java_text.h"

using engine::postToMainThread;

extern "C" {

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_AndroidJNI_ScaleMyView(JNIEnv* env,
                                                                            jclass /*bridge*/,
                                                                            jstring figure) {
  postToMainThread([text = jni::toNative(*env, figure)] { game::ScaleMyView(text); });
}

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_AndroidJNI_CamaraCallback(JNIEnv* /*env*/,
                                                                               jclass /*bridge*/) {
  postToMainThread(game::CamaraCallback);
}

JNIEXPORT void JNICALL
Java_com_lorvanta_glimmerwick_AndroidJNI_isAdColonyAdAvailable(JNIEnv* /*env*/, jclass /*bridge*/) {
  postToMainThread(game::isAdColonyAdAvailable);
}

JNIEXPORT void JNICALL
Java_com_lorvanta_glimmerwick_AndroidJNI_AdColonyVideoShown(JNIEnv* /*env*/, jclass /*bridge*/) {
  postToMainThread(game::AdColonyVideoShown);
}

JNIEXPORT void JNICALL
Java_com_lorvanta_glimmerwick_AndroidJNI_saveShareCallback(JNIEnv* /*env*/, jclass /*bridge*/) {
  postToMainThread(game::saveShareCallback);
}

}  // extern "C"
