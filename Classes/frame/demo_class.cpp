/*
 * Turns each request of the game into a host call given by class name, method name and arguments,
 * and handles some of the host's reports. Requests to the activity share `callActivity`. The video
 * reports go the other way: they leave a stored flag, which `isAdcolonyAdAvailable` reads later.
 */
#include "Classes/frame/demo_class.h"

#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kActivity = "AppActivity";
constexpr const char* kBridge = "AndroidJNI";
constexpr std::string_view kVideoAvailableKey = "isAdColonyAdAvailable";

// Most of the activity's methods return the activity.
void callActivity(const char* method, const char* thenCall = "") {
  // `Show_Banner` and `Hide_Banner` differ only in `thenCall`: both name `getAd` first, then
  // `adshow` or `adhide`.
  host().call(
      {.className = kActivity, .method = method, .returnsInstance = true, .thenCall = thenCall});
}

void reportVideo(const std::string& message, bool available) {
  // The same text serves as both arguments of the message box.
  device().showMessageBox(message, message);
  storedKeys().setBool(kVideoAvailableKey, available);
  storedKeys().flush();
}

}  // namespace

void demoClass::ORVPromotion_HideMoreButton() { callActivity("hideMore"); }
void demoClass::ORVPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::ORVPromotion_ShowHomeScreenPopup(bool show) {
  callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::setMultiTouchOn(bool on) {
  host().call({"GameSurfaceView", on ? "multitouchon" : "multitouchoff"});
}

void demoClass::ShowFullScreenAd() { host().call({"GameActivity", "showInterstitialAd"}); }

void demoClass::My_LanguageCodeIs(int code) {
  // The code travels as decimal text, so 13 is sent as "13".
  host().call({kActivity, "call_multilang", {std::to_string(code)}});
}

void demoClass::Open_Share_Sheet() {
  // The host is given only the file's name, not the image itself.
  host().call({kBridge, "SaveImageAndroidJNI", {std::string(kScreenshotFile)}});
}

void demoClass::ResumeCallback() { host().call({kBridge, "onGameResumed"}); }
void demoClass::getInstance() { callActivity("getInstance"); }
void demoClass::Show_Banner() { callActivity("getAd", "adshow"); }
void demoClass::Hide_Banner() { callActivity("getAd", "adhide"); }

void demoClass::saveToGallry(const std::string& path) {
  host().call({kBridge, "SaveImageToGallery", {path}});
}

void demoClass::ShowAdColonyAd() { host().call({"LorvantaActivity", "showAdColonyVideoAd"}); }
// Answers from the stored flag without asking the host, so it is only as fresh as the last video
// report.
bool demoClass::isAdcolonyAdAvailable() { return storedKeys().getBool(kVideoAvailableKey); }

void CamaraCallback() {
  logInfo("camara final redirect");
  logInfo("IMAGE CAPTURED");
}

void isAdColonyAdAvailable() { reportVideo("AdColony ad Available", true); }
// A video that has been shown is used up, so the flag stays false until the host reports another.
void AdColonyVideoShown() { reportVideo("AdColony Video Compelte", false); }
void saveShareCallback() { logInfo("Sharing Done"); }

}  // namespace game
