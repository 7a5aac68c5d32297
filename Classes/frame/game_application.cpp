/*
 * Prepares the globals and stored keys at launch, then runs the splash scene, and pauses or
 * resumes scenes and sound together as the game leaves and returns. Launch order matters: the
 * reset of the globals comes before whatever fills them, and the banner's ratios are reset before
 * the first scene runs.
 */
#include "Classes/frame/game_application.h"

#include <array>

#include "Classes/frame/banner_scaling.h"
#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/language.h"
#include "Classes/frame/splash_activity.h"
#include "Classes/frame/stored_key_names.h"

namespace game {
namespace {

constexpr std::string_view kResumeKey = "isResumeOnLangChange";
constexpr std::string_view kLastFlagKey = "SpineResetData";
constexpr int kFirstFlagNumber = 1000;
constexpr int kMostFlags = 10000;

struct DeviceClass {
  Size frame;
  bool large;
};

constexpr std::array<DeviceClass, 4> kNarrowDevices{{
    {{568, 320}, false},
    {{2208, 1242}, true},
    {{1334, 750}, true},
    {{1136, 640}, false},
}};

// The numbered keys from "1000" up each name a skeleton flag that must not outlast a launch.
void clearSkeletonFlags() {
  StoredKeys& stored = storedKeys();
  int last = stored.getInt(kLastFlagKey);
  // Bounds the loop below against a damaged value: a stored 50000 is cut to 11000. A value under
  // 1000 skips the loop altogether.
  if (last > kFirstFlagNumber + kMostFlags) {
    logWarning("The stored count of skeleton flags, %d, cannot be right", last);
    last = kFirstFlagNumber + kMostFlags;
  }
  for (int number = kFirstFlagNumber; number <= last; ++number) {
    // Two steps: the numbered key holds a name, and that name completes the flag's key. If "1000"
    // holds "Hair", the flag cleared is "SpineDataFlag_Hair".
    stored.setBool("SpineDataFlag_" + stored.getString(std::to_string(number)), false);
  }
}

void restartSkeletonFlags() {
  StoredKeys& stored = storedKeys();
  stored.setInt("SpineIndex", 1);
  stored.setBool("IsAppOpenFirsTime_Spine", false);
  stored.setInt(kLastFlagKey, kFirstFlagNumber);
  stored.flush();
}

void classifyDevice() {
  const Size frame = Engine::current().frameSize;
  GlobalSizeX = frame.width;
  GlobalSizeY = frame.height;
  My_ScreenSize = kDesignSize;
  for (const DeviceClass& known : kNarrowDevices) {
    // The match is on the exact frame in landscape. 1334 by 750 sets `isIphone6`, a width of 44
    // and a 480 by 320 screen; an unlisted frame keeps the design size.
    if (known.frame != frame) continue;
    isIphone6 = known.large;
    I5_Width = 44;
    My_ScreenSize = {480, 320};
  }
}

void forgetBanner() {
  StoredKeys& stored = storedKeys();
  // A ratio of 1 is full height, so a banner from an earlier launch does not squeeze this one's
  // scenes.
  stored.setFloat(keys::kPushScale, 1);
  stored.setFloat(keys::kReplaceScale, 1);
  stored.setBool(keys::kBannerAtBottom, true);
  stored.flush();
}

void setPaused(bool paused) {
  scenes().setPaused(paused);
  audio().setPaused(paused);
}

}  // namespace

SurfaceAttributes GameApplication::surfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::didFinishLaunching() {
  // Has to come first, since it would wipe the language, the text dictionary and the device class
  // set below.
  resetGlobals();
  settleLanguage();
  demoClass::My_LanguageCodeIs(kEnglish);

  // Clearing goes before restarting, which puts the last number back to 1000 and would leave the
  // loop that one key only.
  clearSkeletonFlags();
  restartSkeletonFlags();
  towerPositions = PropertyList::load("MultiLanguage.plist");
  classifyDevice();
  clearSkeletonFlags();
  forgetBanner();
  GoogleAnalytics::setTrackerWithTrackingId(GLIMMERWICK_TRACKING_ID);
  isIphone5 = true;
  restartSkeletonFlags();
  prepareHairSalon();

  scenes().setSwitchHook(scaleSceneForBanner);
  scenes().run(SplashActivity::createScene());
  return true;
}

void GameApplication::didEnterBackground() {
  storedKeys().setBool(kResumeKey, false);
  storedKeys().flush();
  setPaused(true);
}

void GameApplication::willEnterForeground() {
  // Read before the next line flips it. After a trip to the background it is false, so no callback
  // is made and true is stored; another return without such a trip finds true and calls the host.
  const bool resumeIsDue = storedKeys().getBool(kResumeKey);
  storedKeys().setBool(kResumeKey, !resumeIsDue);
  storedKeys().flush();
  if (resumeIsDue) demoClass::ResumeCallback();
  logInfo("Back in the foreground");
  setPaused(false);
}

}  // namespace game
