// The load hook, and the native methods of GameSurfaceView, through which a host plays the game.

#include "jni/native_app.h"

#include <exception>
#include <memory>

#include "Classes/frame/game_application.h"
#include "engine/engine.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/sdl_device.h"
#include "jni/java_host.h"
#include "jni/java_text.h"

namespace {

// Made when the library loads and then lent to play, which dereferences it unchecked.
std::unique_ptr<game::GameApplication> application;

// Leaves an exception pending, which Java sees only once the native method returns, so callers
// return right after. If a step fails, the later ones are skipped and the exception that Java
// raised for that step stands instead.
void throwToJava(JNIEnv& env, const char* message,
                 const char* typeName = "java/lang/IllegalStateException") {
  jclass type = env.FindClass(typeName);
  if (type == nullptr) return;
  jmethodID constructor = env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
  jstring text = constructor != nullptr ? jni::toJava(env, message) : nullptr;
  jobject error = text != nullptr ? env.NewObject(type, constructor, text) : nullptr;
  if (error != nullptr) env.Throw(static_cast<jthrowable>(error));
}

}  // namespace

void NativeAppInit(JNIEnv* /*env*/) {
  // The log belongs to the game's thread, and the host has yet to say how much of it it wants.
  engine::postToMainThread([] { engine::logInfo("main: NativeAppInit"); });
  application = std::make_unique<game::GameApplication>();
}

extern "C" {

// Java calls this on loading the library. If it offers no JNI 1.6 environment, JNI_ERR makes the
// load fail, and no application is made.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  NativeAppInit(static_cast<JNIEnv*>(env));
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_GameSurfaceView_play(
    JNIEnv* env, jclass /*view*/, jstring assets, jint width, jint height, jboolean verbose) {
  const engine::platform::PixelSize size{width, height};
  // Checked before play is reached: a width of 0, for one, is refused with an
  // IllegalArgumentException.
  if (!size.isSensible()) {
    const std::string refusal =
        engine::format("a window cannot be %dx%d pixels: each side is from 1 to %d", width, height,
                       engine::platform::PixelSize::kLongestSide);
    throwToJava(*env, refusal.c_str(), "java/lang/IllegalArgumentException");
    return;
  }
  // A C++ exception must not pass into Java's frames, so it ends here and goes on as an
  // IllegalStateException with the same message.
  try {
    engine::platform::PlayOptions options;
    options.assets = jni::toNative(*env, assets);
    options.window.size = size;
    options.verbose = verbose == JNI_TRUE;
    // The environment is valid only on the calling thread, so the host must be used on that thread
    // alone. It lives until play returns.
    jni::JavaHost host(*env);
    engine::platform::play(*application, host, options);
  } catch (const std::exception& error) {
    throwToJava(*env, error.what());
  }
}

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_GameSurfaceView_close(JNIEnv* /*env*/,
                                                                           jclass /*view*/) {
  // Only asks for the end; the call to play returns by itself afterwards.
  engine::platform::requestQuit();
}

JNIEXPORT jstring JNICALL
Java_com_lorvanta_glimmerwick_GameSurfaceView_writablePath(JNIEnv* env, jclass /*view*/) {
  // The folder comes from a static function, so this needs no device object and no call to play.
  return jni::toJava(*env, engine::platform::SdlDevice::userDataFolder().string());
}

}  // extern "C"
