// The main menu with its settings panel, the chooser, and the way between them.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/main_scren.h"
#include "Classes/frame/scenes.h"
#include "tests/support/stage_test.h"

namespace {

using namespace game;
using namespace testing_support;
using testing::ElementsAre;

constexpr const char* kWipe = "CCTransitionRoundFade.png";
constexpr const char* kShareCall = "SaveImageAndroidJNI Image_Save.png";

class MenuTest : public GameTest {
 protected:
  void openSettings() {
    openMainMenu();
    tapSprite("Setting_1_1.png");
    wait(1.8);
    forgetEvents();
  }
  // In real time, because pictures are decoded beside the frames: each frame is followed by
  // `pause`, a sixtieth of a second at the least.
  void framesInRealTime(int count, std::chrono::nanoseconds pause = kSixtieth) {
    for (int frame = 0; frame < count; ++frame) {
      game().frame();
      std::this_thread::sleep_for(std::max(pause, kSixtieth));
    }
  }
  // In a window that takes the menu's and the chooser's pictures at their full size.
  void launchAtFullSize() {
    launch({.width = 2560, .height = 1600, .draw = true, .waitForTheDisplay = true});
  }
  // How long this machine takes to show the chooser straight after the menu, its pictures all
  // unread, in frames as they come: the time that a test gives them to be readied ahead is a
  // multiple of that, so that it holds on slow cores and under the sanitizers as on fast ones,
  // and a loader that leaves them until the chooser shows fails it on any. Launches the game anew.
  std::chrono::nanoseconds timeToShowTheChooser() {
    launchAtFullSize();
    openMainMenu();
    framesInRealTime(60);
    const auto start = std::chrono::steady_clock::now();
    scenes().replace(createChooserScene());
    game().stats();
    do {
      framesInRealTime(1);
    } while (game().stats().framesHeld > 0);
    const auto taken = std::chrono::steady_clock::now() - start;
    launchAtFullSize();
    return taken;
  }
  // The pause after each frame for `count` frames to last `factor` times as long as the chooser
  // takes to show here, or a sixtieth of a second if that is longer.
  std::chrono::nanoseconds pauseToReadyTheChooser(int count, int factor = 2) {
    return std::max<std::chrono::nanoseconds>(factor * timeToShowTheChooser() / count, kSixtieth);
  }

  static constexpr std::chrono::nanoseconds kSixtieth = std::chrono::milliseconds(16);

  Rect background() {
    return spriteOf(screen() == "Main Screen" ? "Main_Background.png" : "Level_Background.png")
        ->box;
  }
};

TEST_F(MenuTest, OpensWithVoiceMusicAndALivingGirl) {
  launch();
  forgetEvents();
  openMainMenu();
  EXPECT_THAT(hostCalls(), ElementsAre("sendScreen Glimmerwick : Main Screen", "mainScreenFalse",
                                       "hideMore", "mainScreenTrue", "showMore"));
  EXPECT_THAT(effectsPlayed(), ElementsAre("Other button.mp3", "GLIMMERWICK.mp3"));
  EXPECT_EQ(events().back().fields[0], "main screen.mp3");

  const Rect before = spriteOf("Girl.png")->box;
  wait(0.5);
  EXPECT_NE(spriteOf("Girl.png")->box, before);
}

TEST_F(MenuTest, TitleSpeaksAgainOnlyAfterThreeSeconds) {
  openMainMenu();
  forgetEvents();
  for (const double pause : {0.4, 2.2, 0.9}) {
    wait(pause);
    tap({681, 578});
  }
  EXPECT_EQ(timesPlayed("GLIMMERWICK.mp3"), 2);
}

TEST_F(MenuTest, BackKeyIsArmedLateAndHeldOffByRepeatsAndAMovingPanel) {
  openMainMenu();
  game().back();
  wait(1.5);
  EXPECT_EQ(timesCalled("getInstance"), 0);
  game().back();
  game().back();
  EXPECT_EQ(timesCalled("getInstance"), 1);
  tapSprite("Setting_1_1.png");
  wait(1);
  game().back();
  EXPECT_EQ(timesCalled("getInstance"), 1);
}

TEST_F(MenuTest, PanelFansOutAndFoldsBack) {
  openMainMenu();
  EXPECT_FALSE(shows("Setting_2_1.png"));
  const Rect toggle = spriteOf("Setting_1_1.png")->box;
  tap(toggle.centre());
  wait(1.5);
  tap(toggle.centre());  // Too early to close it.
  wait(1.5);
  EXPECT_NEAR(spriteOf("Setting_2_1.png")->box.centre().y, 708 - 1.1 * toggle.height, 0.1);
  EXPECT_NEAR(spriteOf("Setting_5_1.png")->box.centre().y, 708 - 4.4 * toggle.height, 0.1);

  tap(toggle.centre());
  tapSprite("Setting_3_1.png");
  wait(1);
  EXPECT_NEAR(spriteOf("Setting_5_1.png")->box.centre().y, 708, 0.1);
  EXPECT_EQ(game().effectsVolume(), 1);
}

TEST_F(MenuTest, SwitchesSetTheVolumesAndLastUntilTheNextLaunch) {
  openSettings();
  tapSprite("Setting_3_1.png");
  EXPECT_TRUE(effectsPlayed().empty());
  tapSprite("Setting_2_1.png");
  EXPECT_EQ(game().musicVolume() + game().effectsVolume(), 0);

  openChooser();
  tapSprite("Setting_home.png");
  wait(1.5);
  openSettings();
  EXPECT_TRUE(shows("Setting_2_2.png"));
  tapSprite("Setting_3_2.png");
  EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
  EXPECT_EQ(game().effectsVolume(), 1);
  EXPECT_EQ(game().musicVolume(), 0);

  launch();
  openMainMenu();
  EXPECT_EQ(game().musicVolume(), 1);
}

TEST_F(MenuTest, SharesAFullHeightPictureWithoutControlsOnce) {
  openSettings();
  game().banner("79");
  wait(0.5);
  tapSprite("Setting_4_1.png");
  tapSprite("Setting_4_1.png");
  tapSprite("play.png");
  wait(2);
  EXPECT_THAT(hostCalls(), ElementsAre(kShareCall));
  EXPECT_NEAR(background().height, 768 * 0.8, 0.1);

  const std::string png = readFile(game().dataFolder() / "Image_Save.png");
  auto& shared = scenes().running()->add<Sprite>(
      Engine::current().backend.renderer.textureFromPng("shared", png));
  EXPECT_EQ(shared.size(), (Size{1024 / kPixelsPerUnit, 768 / kPixelsPerUnit}));

  // Laid over the window, it matches the bare menu where the controls are and along the bottom.
  game().banner("99");
  wait(0.5);
  shared.setVisible(false);
  layer<MainScren>().hideOnShare();
  const replay::Picture bare = game().picture();
  shared.setVisible(true);
  shared.setPosition(kDesignCentre);
  shared.setSize(kDesignSize);
  const replay::Picture laidOver = game().picture();
  for (const Point point : {Point{640, 250}, {105, 700}, {900, 20}}) {
    EXPECT_NEAR(laidOver.at(point).r, bare.at(point).r, 20) << point.x;
    EXPECT_NEAR(laidOver.at(point).g, bare.at(point).g, 20) << point.x;
  }
}

TEST_F(MenuTest, SavedPictureReplacesALinkInsteadOfWritingThroughIt) {
  openSettings();
  const auto picture = game().dataFolder() / "Image_Save.png";
  const auto elsewhere = game().dataFolder() / "elsewhere";
  writeFile(elsewhere, "kept");
  std::filesystem::create_symlink(elsewhere, picture);
  tapSprite("Setting_4_1.png");
  EXPECT_EQ(readFile(elsewhere), "kept");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(picture)));
  EXPECT_TRUE(readFile(picture).starts_with("\x89PNG"));
}

TEST_F(MenuTest, FailedSaveIsLoggedAndNotShared) {
  openSettings();
  std::filesystem::create_directory(game().dataFolder() / "Image_Save.png");
  tapSprite("Setting_4_1.png");
  EXPECT_TRUE(logged("Cannot save"));
  EXPECT_EQ(timesCalled(kShareCall), 0);
  EXPECT_TRUE(shows("play.png") && shows("Setting_4_1.png"));
  wait(3);
  openChooser();
}

TEST_F(MenuTest, RoundFadeSwapsTheScenesAtItsMiddle) {
  openMainMenu();
  tapSprite("play.png");
  wait(0.85);
  EXPECT_FALSE(shows(kWipe));
  wait(0.5);
  EXPECT_TRUE(shows("play.png") && !shows("Level_building.png"));
  while (shows("play.png")) game().frame();
  EXPECT_TRUE(shows("Level_building.png"));
  EXPECT_FLOAT_EQ(spriteOf(kWipe)->box.width, textures().get(kWipe)->size().width);
  EXPECT_NE(Main_setting, nullptr);

  forgetEvents();
  wait(0.5);
  EXPECT_FALSE(shows(kWipe));
  EXPECT_THAT(hostCalls(), ElementsAre("showMore", "showInterstitialAd"));
  EXPECT_EQ(events().back().fields[0], "level screen.mp3");
  EXPECT_EQ(Main_setting, nullptr);
}

// The scene that is up holds the fade's picture, so that the fade does not begin by leaving the
// last frame up while that is decoded.
TEST_F(MenuTest, RoundFadeShowsItsPictureFromItsFirstFrame) {
  launch({.draw = true});
  openMainMenu();
  // In real time, because pictures are decoded beside the frames.
  for (int frame = 0; frame < 60; ++frame) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  game().stats();
  fadeToScene(createChooserScene, kMenuFadeSeconds);
  game().frame();
  game().frame();
  EXPECT_TRUE(shows(kWipe));
  const replay::Stats stats = game().stats();
  EXPECT_EQ(stats.framesHeld, 0);
  EXPECT_EQ(stats.framesShown, 2);
}

// In a window that takes the pictures at their full size, the chooser's are decoded and uploaded
// while the fade closes over the menu, in frames that draw as well.
TEST_F(MenuTest, RoundFadeIsNeverHeldForTheNextScenesPictures) {
  const int halfOfTheFade = static_cast<int>(kMenuFadeSeconds * 60 / 2);
  const std::chrono::nanoseconds pause = pauseToReadyTheChooser(halfOfTheFade);
  openMainMenu();
  framesInRealTime(60);
  game().stats();
  game().takePicturesHeldFor();
  fadeToScene(createChooserScene, kMenuFadeSeconds);
  framesInRealTime(halfOfTheFade, pause);
  framesInRealTime(70 - halfOfTheFade);
  EXPECT_EQ(game().stats().framesHeld, 0)
      << "with " << pause / std::chrono::milliseconds(1) << " ms after each frame, for "
      << testing::PrintToString(game().takePicturesHeldFor());
  EXPECT_FALSE(shows(kWipe));
}

// Play pulses for most of a second before the fade starts, and the chooser's pictures decode
// meanwhile, even in a window that takes them at their full size.
TEST_F(MenuTest, TheChoosersPicturesLoadWhilePlayIsPressed) {
  const int pressed = 40;
  const std::chrono::nanoseconds pause = pauseToReadyTheChooser(pressed);
  openMainMenu();
  tapSprite("play.png");
  framesInRealTime(pressed, pause);
  ASSERT_TRUE(shows("play.png")) << "the fade began before the pictures could be looked at";
  game().stats();
  game().takePicturesHeldFor();
  // The chooser at once, without the half of a fade that would give it time of its own.
  scenes().replace(createChooserScene());
  game().frame();
  EXPECT_EQ(game().stats().framesHeld, 0)
      << "with " << pause / std::chrono::milliseconds(1) << " ms after each frame, for "
      << testing::PrintToString(game().takePicturesHeldFor());
  EXPECT_TRUE(shows("Level_building.png"));
}

TEST_F(MenuTest, RoundFadeTakesASecondFromTheMenusAndLongerFromActivitiesAndBackKeys) {
  const std::function<void()> openDressUp = [this] {
    openActivity(kDressUpButton);
    wait(1);
  };
  const struct {
    const char* leaving;
    std::function<void()> open;
    std::function<void()> leave;
    double seconds;
  } cases[] = {
      {"the main menu", [this] { openMainMenu(); }, [this] { tapSprite("play.png"); }, 1.0},
      {"the chooser for an activity", [this] { openChooser(); }, [this] { tap(kDressUpButton); },
       1.0},
      {"the chooser by its home button", [this] { openChooser(); },
       [this] { tapSprite("Setting_home.png"); }, 1.0},
      {"the chooser by the back key", [this] { openChooser(); }, [this] { game().back(); }, 1.5},
      {"an activity by its home button", openDressUp, [this] { tapSprite("Setting_2_11.png"); },
       1.5},
      {"an activity by the back key", openDressUp, [this] { game().back(); }, 1.5},
  };
  for (const auto& [leaving, open, leave, seconds] : cases) {
    SCOPED_TRACE(leaving);
    launch();
    open();
    leave();
    for (int frame = 0; frame < 120 && !scenes().isSwitching(); ++frame) game().frame();
    ASSERT_TRUE(scenes().isSwitching());
    int frames = 0;
    for (; scenes().isSwitching(); ++frames) game().frame();
    EXPECT_NEAR(frames / 60.0, seconds, 0.02);
  }
}

TEST_F(MenuTest, SecondSwitchIsIgnoredWithoutMakingItsScene) {
  openChooser();
  game().back();
  forgetEvents();
  fadeToScene(createSpaScene, 1);
  wait(2);
  EXPECT_EQ(screen(), "Main Screen");
  EXPECT_TRUE(shows("play.png"));
}

TEST_F(MenuTest, NothingIsDeliveredInATransitionOrInTheMenusOpeningLock) {
  openChooser();
  forgetEvents();
  tapSprite("Setting_home.png");
  EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
  wait(1.2);
  EXPECT_FALSE(shows(kWipe));
  tapSprite("play.png");
  wait(2);
  EXPECT_EQ(screen(), "Main Screen");

  // The chooser's timer switches input on half a second before this slower fade is over.
  fadeToScene(createChooserScene, 1.5f);
  wait(1.2);
  tap(kSpaButton);
  wait(2);
  EXPECT_EQ(screen(), "Level Screen");
}

TEST_F(MenuTest, ReturningToTheMenuTakesOffAllButPurseAndCrown) {
  openChooser();
  HairFlag = DressFlag = LipFlag = PurshFlag = CrownFlag = 3;
  game().back();
  EXPECT_THAT((std::array{HairFlag, DressFlag, LipFlag, PurshFlag, CrownFlag}),
              ElementsAre(0, 0, 0, 3, 3));
}

TEST_F(MenuTest, ChoosersTitleRestsAfterATapAndItsBackKeyFadesSlowly) {
  openChooser();
  forgetEvents();
  for (const auto& [pause, timesSaid] : {std::pair{0.1, 1}, {3.3, 1}, {0.3, 2}}) {
    wait(pause);
    tap({537, 661});
    EXPECT_EQ(timesPlayed("GLIMMERWICK.mp3"), timesSaid) << pause;
  }
  game().back();
  wait(1.4);
  EXPECT_TRUE(shows(kWipe));
  wait(0.2);
  EXPECT_FALSE(shows(kWipe));
}

TEST_F(MenuTest, ControlsHideForAPictureAndComeBack) {
  openMainMenu();
  auto& menu = layer<MainScren>();
  menu.hideOnShare();
  EXPECT_FALSE(shows("play.png") || shows("Setting_1_1.png"));
  menu.ShowOnShare();
  EXPECT_TRUE(shows("play.png") && shows("Setting_1_1.png"));
}

TEST_F(MenuTest, EachChooserButtonOpensItsActivity) {
  for (const auto& [button, name] : {std::pair{kSalonButton, "HairSalon"},
                                     {kSpaButton, "Spa View"},
                                     {kStylingButton, "Hair Selection"},
                                     {kMakeUpButton, "MakeUp"},
                                     {kDressUpButton, "DressUp"}}) {
    openChooser();
    forgetEvents();
    tap(button);
    tapSprite("Setting_home.png");  // Lost: input is off.
    wait(1.5);
    EXPECT_EQ(screen(), name);
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 1);
  }
}

TEST_F(MenuTest, BannerSqueezesThisSceneToTheTopAndLaterOnesAboutTheCentre) {
  openMainMenu();
  game().banner("89");
  wait(0.5);
  EXPECT_NEAR(background().y, 76.8, 0.1);
  game().banner("89");
  game().frame();
  EXPECT_NEAR(background().y, 76.8, 0.1) << "the same figure animates nothing";

  openChooser();
  EXPECT_NEAR(background().y, 38.4, 0.1);
  EXPECT_NEAR(background().height, 691.2, 0.1);
}

TEST_F(MenuTest, TheLastOfTwoBannerReportsInOneFrameCounts) {
  openMainMenu();
  ScaleMyView("89");
  ScaleMyView("99");
  wait(0.6);
  EXPECT_NEAR(background().height, 768, 0.1);
  openChooser();
  EXPECT_NEAR(background().height, 768, 0.1);
}

TEST_F(MenuTest, BannerTextWithoutASoundNumberIsIgnored) {
  openMainMenu();
  for (const char* text : {"", "tall", "-5", "2147483647", "99999999999999999999"}) {
    forgetEvents();
    game().banner(text);
    wait(0.6);
    EXPECT_TRUE(logged("Ignoring")) << text;
    EXPECT_NEAR(background().height, 768, 0.1) << text;
  }
}

TEST_F(MenuTest, BannerReportWithoutASceneIsKeptForLater) {
  launch();
  scenes().pop();
  game().frame();
  game().banner("89");
  EXPECT_FLOAT_EQ(storedKeys().getFloat("Scale_Ratio"), 0.9f);
}

TEST_F(MenuTest, PushedSceneIsSqueezedOnlyWhileTheHostShowsALoadedBanner) {
  launch();
  storedKeys().setFloat("AdScaleRatio", 0.5f);
  for (const auto& [key, scale] : {std::pair{"AdView", 1.0f}, {"isAdLoaded", 0.5f}}) {
    storedKeys().setBool(key, true);
    scenes().push(std::make_unique<Scene>());
    game().frame();
    EXPECT_EQ(scenes().running()->scaleY(), scale);
  }
}

}  // namespace
