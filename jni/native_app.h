// The library's entry when a Java host loads it.
#pragma once

#include <jni.h>

// Makes the application object, which lasts until the process ends. The load hook calls it, once.
void NativeAppInit(JNIEnv* env);
