// The native methods of BridgeScenarios: the ways into the running game that no real host has.

#include <jni.h>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/google_analytics.h"
#include "engine/engine.h"

namespace {

using game::demoClass;
using game::GoogleAnalytics;

// Runs as one task on the main thread, posted by the native method of the same name below. It
// checks no result itself, so a wrong call shows only in what it leaves behind. The switches are
// called with both values, because each value can take its own way to the host.
void makeEveryCall() {
  demoClass::ORVPromotion_HideMoreButton();
  demoClass::ORVPromotion_ShowMoreButton();
  demoClass::ORVPromotion_ShowHomeScreenPopup(true);
  demoClass::ORVPromotion_ShowHomeScreenPopup(false);
  demoClass::setMultiTouchOn(true);
  demoClass::setMultiTouchOn(false);
  demoClass::ShowFullScreenAd();
  demoClass::My_LanguageCodeIs(-7);
  demoClass::Open_Share_Sheet();
  demoClass::ResumeCallback();
  demoClass::Show_Banner();
  demoClass::Hide_Banner();
  // The path mixes a two-byte character, one beyond the 16-bit range, which Java holds as a
  // surrogate pair, and a byte that is never valid UTF-8. The dot also ends the hex escape; a hex
  // digit there would be read as part of it.
  demoClass::saveToGallry("/pictures/Zo\u00eb \U0001F451 \xff.png");
  demoClass::ShowAdColonyAd();
  GoogleAnalytics::sendScreen("Screen");
  GoogleAnalytics::sendEvent("category", "action", "", -5);
  GoogleAnalytics::setDispatchInterval(30);
  GoogleAnalytics::setTrackUncaughtExceptions(true);
  GoogleAnalytics::setTrackUncaughtExceptions(false);
  GoogleAnalytics::setCustomDimension(2, "value");
}

void callWhatIsMissing() {
  // Three ways to fail: no such class, no such method, and an instance that lacks the follow-up
  // method.
  const engine::HostCall calls[] = {
      {"NoSuchActivity", "showMore"},
      {"AppActivity", "noSuchMethod"},
      {.className = "AppActivity",
       .method = "getAd",
       .returnsInstance = true,
       .thenCall = "noSuch"},
  };
  for (const engine::HostCall& call : calls) {
    // Logs the first method even when the follow-up is at fault, so the third entry gives "lacks
    // getAd".
    if (!engine::host().call(call)) engine::logInfo("lacks %s", call.method.c_str());
  }
}

void tapSplashButton() {
  // Both events share one point and one task, so this is a tap without any movement.
  engine::input().touchDown({538, 203});
  engine::input().touchUp({538, 203});
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_BridgeScenarios_makeEveryCall(JNIEnv*,
                                                                                   jclass) {
  // Java may call on another thread, so the work is handed over, and returning from here does not
  // mean that it is done.
  engine::postToMainThread(makeEveryCall);
}

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_BridgeScenarios_callWhatIsMissing(JNIEnv*,
                                                                                       jclass) {
  engine::postToMainThread(callWhatIsMissing);
}

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_BridgeScenarios_tapSplashButton(JNIEnv*,
                                                                                     jclass) {
  engine::postToMainThread(tapSplashButton);
}

JNIEXPORT void JNICALL Java_com_lorvanta_glimmerwick_BridgeScenarios_pressBack(JNIEnv*, jclass) {
  engine::postToMainThread([] { engine::input().backKey(); });
}

}  // extern "C"
