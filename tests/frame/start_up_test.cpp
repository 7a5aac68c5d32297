// Start-up, the life cycle, languages and the host bridge.
#include <gmock/gmock.h>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/language.h"
#include "Classes/frame/setting_panel.h"
#include "tests/support/stage_test.h"

namespace {

using namespace game;
using namespace testing_support;
using testing::ElementsAre;

// Lets a test launch the game several times over one data folder, so that what one launch stores
// is there for the next.
class StartUpTest : public GameTest {
 protected:
  void launchWithKeys(std::string_view json) {
    // The file has to be there before the launch, because start-up is what reads and resets these
    // keys.
    writeFile(data_.path() / "stored_keys.json", json);
    relaunch();
  }
  void relaunch() {
    replay::Options options;
    options.data = data_.path();
    launch(options);
  }

 private:
  // Lives as long as the fixture, and so through all launches of one test.
  replay::TemporaryFolder data_;
};

TEST_F(StartUpTest, GreetsTheHostAndWaitsOnTheSplash) {
  launch();
  wait(5);
  game().back();
  // The drag starts on the spot that leaves the splash and ends elsewhere, so it does nothing. The
  // same way backwards, further down, opens the menu.
  drag({{538, 203}, {900, 600}});
  EXPECT_TRUE(shows("splash_lorvanta_landscape.png"));
  EXPECT_THAT(hostCalls(),
              ElementsAre("call_multilang 13", testing::StartsWith("setTrackerWithTrackingId UA-"),
                          "hideMore"));
  drag({{900, 600}, {538, 203}});
  EXPECT_TRUE(shows("play.png")) << "only where the touch ends counts";
}

TEST_F(StartUpTest, ResetsSkeletonFlagsAndBannerKeysButKeepsTheLanguage) {
  // The stored number is the last key to go through, counting from 1000: 1001 covers "a" and "b",
  // whose flags are cleared, while "c" under 1002 is beyond it and keeps its flag. Afterwards the
  // number is back at 1000.
  launchWithKeys(R"({"SpineResetData": 1001, "1000": "a", "1001": "b", "1002": "c",
                     "SpineDataFlag_a": true, "SpineDataFlag_b": true, "SpineDataFlag_c": true,
                     "Scale_Ratio": 0.5, "IsLocalAppLanguage": true, "MyMultiLanguageID": 19})");
  // Reads the file anew, so the checks cover what was saved and not only what the game holds in
  // memory.
  const engine::StoredKeys saved(game().dataFolder() / "stored_keys.json");
  EXPECT_FALSE(saved.getBool("SpineDataFlag_a") || saved.getBool("SpineDataFlag_b"));
  EXPECT_TRUE(saved.getBool("SpineDataFlag_c"));
  EXPECT_EQ(saved.getInt("SpineResetData"), 1000);
  EXPECT_EQ(saved.getInt("SpineIndex"), 1);
  EXPECT_EQ(saved.getFloat("Scale_Ratio"), 1);
  EXPECT_EQ(LanguageID, 19);
  EXPECT_EQ(timesCalled("call_multilang 13"), 1);
}

TEST_F(StartUpTest, HugeStoredCountDoesNotHang) {
  // Going through every key from 1000 up to this number would take some two billion steps, so
  // start-up has to refuse it and log that.
  launchWithKeys(R"({"SpineResetData": 2147483647})");
  EXPECT_TRUE(logged("cannot be right"));
}

TEST_F(StartUpTest, DeviceLanguageSetsTheIndexButTextsStayEnglish) {
  std::string entries = "<key>Hello</key><array>";
  // One text for each index from 0 to 54, each naming its index, so the text that comes back tells
  // which index was used to look it up.
  for (int i = 0; i < 55; ++i) entries += engine::format("<string>hello %d</string>", i);
  // Declared outside the loop because every launch in it reads from this folder.
  const PatchedAssets assets;
  assets.write("MultiLanguage.plist", plist(entries + "</array>"));
  for (const auto& [code, index] :
       {std::pair{"ad", 0}, {"fr", 19}, {"zh", 54}, {"hr", 13}, {"", 13}}) {
    replay::Options options;
    options.assets = assets.path();
    options.language = code;
    launch(options);
    EXPECT_EQ(LanguageID, index) << code;
    // Index 13 is used whatever the language: with "fr" LanguageID is 19, yet the text is still
    // "hello 13".
    EXPECT_EQ(OrvMultiLanguageString("Hello"), "hello 13");
    EXPECT_EQ(OrvMultiLanguageString("Unknown"), "");
  }
}

TEST_F(StartUpTest, ListedWindowSizesMoveTheSettingsPanel) {
  struct Case {
    int width, height;
    float toggleX;
    bool large;
  };
  // The last two sizes share a panel position, but only the last one sets the flag, so the flag
  // cannot be worked out from the position.
  for (const Case& c :
       {Case{1024, 600, 123.55f, false}, {1136, 640, 235.75f, false}, {1334, 750, 235.75f, true}}) {
    replay::Options options;
    options.width = c.width;
    options.height = c.height;
    launch(options);
    openMainMenu();
    EXPECT_NEAR(spriteOf("Setting_1_1.png")->box.centre().x, c.toggleX, 0.01) << c.width;
    EXPECT_EQ(isIphone6, c.large);
  }
}

TEST_F(StartUpTest, BackgroundHoldsTheGameAndOnlyASecondForegroundTellsTheHost) {
  launch();
  tap({538, 203});
  // Sent away straight after the tap that leaves the splash, before the menu has spoken. The three
  // seconds that follow must not count, or the title would have been said by the time of the
  // check.
  game().background();
  wait(3);
  EXPECT_TRUE(game().isSoundPaused());
  game().foreground();
  EXPECT_FALSE(game().isSoundPaused());
  EXPECT_EQ(timesPlayed("GLIMMERWICK.mp3"), 0);
  EXPECT_EQ(timesCalled("onGameResumed"), 0);
  // A second return with no background before it. The first only let the sound go on; this one
  // tells the host.
  game().foreground();
  wait(1);
  EXPECT_EQ(timesPlayed("GLIMMERWICK.mp3"), 1);
  EXPECT_EQ(timesCalled("onGameResumed"), 1);
}

TEST_F(StartUpTest, VideoAvailabilityIsStoredAcrossLaunches) {
  relaunch();
  isAdColonyAdAvailable();
  EXPECT_THAT(events().back().fields,
              ElementsAre("AdColony ad Available", "AdColony ad Available"));
  // A new launch over the same folder, so the answer below can only come from what was stored.
  relaunch();
  EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
  AdColonyVideoShown();
  EXPECT_THAT(events().back().fields,
              ElementsAre("AdColony Video Compelte", "AdColony Video Compelte"));
  relaunch();
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
}

TEST_F(StartUpTest, CallsThatNoSceneMakesReachTheHostWithTheirArguments) {
  launch();
  // Drops the calls made by the launch, because the list below must match exactly and in order.
  forgetEvents();
  // Ten calls give thirteen entries: showing the banner, hiding it and OpenLevelScreen each reach
  // the host as two.
  demoClass::Show_Banner();
  demoClass::Hide_Banner();
  demoClass::saveToGallry("a.png");
  demoClass::ShowAdColonyAd();
  demoClass::setMultiTouchOn(true);
  SettingPanel::OpenLevelScreen();
  GoogleAnalytics::sendEvent("play", "tap", "comb", 3);
  GoogleAnalytics::setDispatchInterval(20);
  GoogleAnalytics::setTrackUncaughtExceptions(true);
  GoogleAnalytics::setCustomDimension(2, "pink");
  EXPECT_THAT(hostCalls(),
              ElementsAre("getAd", "adshow", "getAd", "adhide", "SaveImageToGallery a.png",
                          "showAdColonyVideoAd", "multitouchon", "showMore", "showInterstitialAd",
                          "sendEvent play tap comb 3", "setDispatchInterval 20",
                          "setTrackUncaughtExceptions true", "setCustomDimension 2 pink"));
}

}  // namespace
