// The spa as a whole: its pages, its ways out and its celebration.
#include "Classes/frame/globals.h"
#include "Classes/frame/setting_panel.h"
#include "Classes/spa/phase5.h"
#include "tests/spa/spa_test.h"

namespace testing_support::spa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kThanks = "MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH .mp3";
constexpr const char* kConfettiSound = "particle 2.mp3";
constexpr Point kHome{56, 714};
constexpr Point kNextActivity{955, 713};

using SpaOpening = GameTest;

// Uses the plain fixture, since SpaTest would have waited until the welcome was over and the back
// key worked.
TEST_F(SpaOpening, WelcomesHerWithFreshChoicesAndArmsTheBackKeyLate) {
  openChooser();
  // Both are set after the chooser opens and before the spa does, so the spa itself must reset
  // LipFlag and leave CrownFlag alone.
  game::LipFlag = game::CrownFlag = 3;
  openActivity(kSpaButton);
  EXPECT_EQ(screen(), "Spa View");
  EXPECT_EQ(game::LipFlag, 0);
  EXPECT_EQ(game::CrownFlag, 3);

  game().back();
  // The early press must be dropped, not kept for later: once the key is armed the spa is still
  // there, and only a second press leaves it.
  wait(1.1);
  EXPECT_EQ(screen(), "Spa View");
  EXPECT_EQ(timesPlayed("IT'S TIME FOR THE SPA .mp3"), 1);
  game().back();
  EXPECT_EQ(screen(), "Level Screen");
}

TEST_F(SpaTest, ArrowsPageThroughSixPagesAndNoFurther) {
  const std::vector<std::string> firstIcons{"Phase5_dirty_mask_brushPanal.png",
                                            "Phase5_face_dot_brushPanal.png",
                                            "Phase5_left_panal.png",
                                            "Phase5_pimple_Panal.png",
                                            "Phase5_tweezers_Panal.png",
                                            "Phase5_spary_bottle_Panal.png"};
  int page = 0;
  // Starts with a step back from the first page and takes six steps forward where five are
  // possible, so both ends are tried. The clamp keeps the expected page at 0 or 5 there.
  for (int step : {-1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1}) {
    turnPages(step);
    page = std::clamp(page + step, 0, 5);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shows(firstIcons[i]), i == page) << firstIcons[i];
    EXPECT_EQ(shows("phase5_prev.png"), page > 0);
    EXPECT_EQ(shows("phase5_next.png"), page < 5);
  }
}

TEST_F(SpaTest, AToolFollowsTheFingerAndGoesBackWhileInputRests) {
  // A locked tool makes no sound at all, not even the one for being picked up.
  use(kTowel, {kNose});
  EXPECT_THAT(effectsPlayed(), IsEmpty()) << "the towel is locked";

  const Point finger = carry(kShower, {{800, 300}});
  EXPECT_THAT(effectsPlayed(), ElementsAre("Shower.mp3", "Tap Button.mp3", "SHOWER PLEASE .mp3"));
  EXPECT_FLOAT_EQ(spriteOf("Phase5_shower.png")->box.y, finger.y);
  EXPECT_FALSE(shows("Phase5_showerPanal.png"));
  EXPECT_FALSE(shows("Setting_next.png"));
  EXPECT_TRUE(eyesShut());

  game().up(finger);
  EXPECT_THAT(game().loops(), IsEmpty());
  EXPECT_TRUE(shows("Setting_next.png"));
  EXPECT_FALSE(eyesShut());
  // The tool is still on its way home and input is off, so this tap on the home button is lost. A
  // tenth of a second later the same tap works.
  wait(0.4);
  tap(kHome);
  wait(0.1);
  EXPECT_EQ(screen(), "Spa View");
  EXPECT_FALSE(shows("Phase5_shower.png"));
  EXPECT_TRUE(shows("Phase5_showerPanal.png"));
  tap(kHome);
  EXPECT_EQ(screen(), "Level Screen");
}

TEST_F(SpaTest, NoLoopOutlivesALostTouchOrTheBackKey) {
  carry(kShower, {kNose});
  game().loseTouch();
  EXPECT_THAT(game().loops(), IsEmpty());
  // Input has to be back on before the shower can be picked up a second time.
  wait(0.6);
  carry(kShower, {kNose});
  EXPECT_THAT(game().loops(), ElementsAre("Shower.mp3"));
  game().back();
  wait(2);
  EXPECT_THAT(game().loops(), IsEmpty());
  EXPECT_EQ(screen(), "Level Screen");
}

TEST_F(SpaTest, NextWorksBeforeAnythingIsDone) {
  tap(kNextActivity);
  wait(1.6);
  EXPECT_NE(screen(), "Spa View");
  EXPECT_FALSE(shows("phase5_face.png"));
}

TEST_F(SpaTest, SheBlinksEveryFourSecondsAndEveryThreeAfterATouch) {
  // Measures from the start of one blink to the start of the next. The wait gets past the first
  // blink, or the second loop would end at once. The tolerance of 0.02 seconds is little more than
  // one frame.
  const auto secondsBetweenBlinks = [this] {
    while (!eyesShut()) game().frame();
    const double first = game().time();
    wait(0.2);
    while (!eyesShut()) game().frame();
    return game().time() - first;
  };
  EXPECT_NEAR(secondsBetweenBlinks(), 4, 0.02);
  tapAndWait(*this, {100, 400});
  EXPECT_NEAR(secondsBetweenBlinks(), 3, 0.02);
}

TEST_F(SpaTest, TheWholeTreatmentEndsInOneCelebration) {
  playSpa(*this);
  wait(2);
  EXPECT_EQ(timesPlayed(kThanks), 1);
  EXPECT_EQ(timesPlayed(kConfettiSound), 1);
  for (const char* blemish : {"phase5_dirty-mask.png", "phase5_face-dot.png", "phase5_pimple.png",
                              "phase5_pimple_dot.png", "phase5_eye_blackag.png",
                              "phase5_nose_dirty_mask.png", "eye_brow_hair_L1.png"}) {
    EXPECT_FALSE(shows(blemish)) << blemish;
  }
  // The button changes size all the time once everything is done, so two widths a tenth of a
  // second apart differ.
  const float width = spriteOf("Setting_next.png")->box.width;
  wait(0.1);
  EXPECT_NE(spriteOf("Setting_next.png")->box.width, width) << "the next button pulses";

  // Going on with a finished step must not set off the celebration again.
  use(kGlowSponge, {kNose}, 3);
  EXPECT_EQ(timesPlayed(kThanks), 1);
}

TEST_F(SpaOpening, NoStepCanBeLeftOut) {
  for (int leftOut = 0; leftOut < std::ssize(wholeTreatment()); ++leftOut) {
    // A new copy for each round, so that exactly one step is left out at a time.
    std::vector<Step> steps = wholeTreatment();
    steps.erase(steps.begin() + leftOut);
    launch();
    openActivity(kSpaButton);
    play(*this, steps);
    EXPECT_EQ(timesPlayed(kThanks), 0) << leftOut;
  }
}

// She grabs whatever is on the page and scribbles over the face, knowing nothing of working ends.
TEST_F(SpaTest, LooseScribblesFinishItToo) {
  // One row for each page, in the order of the pages. Within a row the order matters too: the
  // shower needs a coat to wash off, and the towel needs water.
  const std::vector<std::vector<Tool>> pages{
      {kMudBrush, kShower, kTowel},       {kBlackheadBrush, kShower, kTowel},
      {kLeftSlice, kRightSlice, kShower}, {kPimpleRemover, kCottonBud, kLeftPatch, kRightPatch},
      {kTweezers, kSteamer, kNoseStrip},  {kSpray, kGlowSponge, kShinerSponge}};
  // The fixed seed makes the scribbles the same on every run. The braces below help, as they draw
  // x before y whatever the compiler.
  engine::Random whim(5);
  const auto somewhere = [&] {
    return Point{330 + 470 * whim.fraction(), 40 + 520 * whim.fraction()};
  };
  for (const std::vector<Tool>& page : pages) {
    for (const Tool& tool : page) {
      // Checked before each tool is picked up, so the thanks cannot have come before the last one.
      EXPECT_EQ(timesPlayed(kThanks), 0);
      Point finger = tool.icon;
      game().down(finger);
      for (int stroke = 0; stroke < 120; ++stroke) {
        // Stores the new target in finger and returns the old one, so each stroke starts where the
        // last one ended.
        const Point from = std::exchange(finger, somewhere());
        slide(from, finger, 25);
      }
      lift();
    }
    tapAndWait(*this, kNose);
    turnPages(1);
  }
  EXPECT_EQ(timesPlayed(kThanks), 1);
}

TEST_F(SpaTest, ASpriteGlidesHomeAndToTheBackWithInputOff) {
  auto& scene = layer<game::Phase5>();
  auto& sprite = scene.addChild(std::make_unique<engine::Sprite>("phase5_pimple.png"), 40);
  scene.Touch_Method(0.1f);
  scene.Touch_End_MovingSprite(sprite, kNose);
  // After 0.35 seconds the sprite is home and has dropped from layer 40 to 1, but input is still
  // off. It is back on a tenth of a second later.
  wait(0.35);
  EXPECT_EQ(sprite.position(), kNose);
  EXPECT_EQ(sprite.zOrder(), 1);
  EXPECT_FALSE(engine::input().isDelivering());
  wait(0.1);
  EXPECT_TRUE(engine::input().isDelivering());
}

TEST_F(SpaTest, HidesAndShowsASettingsPanelIfThereIsOne) {
  // Called before settingSV has been given this test's panel, so hiding has to cope with there
  // being none.
  game::Phase5::Hide_setting();
  auto& panel = layer<game::Phase5>().add<game::SettingPanel>();
  // Counted before the panel is set up, as the number to which hiding it must return.
  const std::size_t without = game().sprites().size();
  panel.setSettingPanel(false, false, game::SettingPanel::kLeftFanningDown);
  const game::ScopedGlobal guard(game::settingSV, panel);
  game::Phase5::Hide_setting();
  EXPECT_EQ(game().sprites().size(), without);
  game::Phase5::Show_setting();
  EXPECT_GT(game().sprites().size(), without);
}

}  // namespace
}  // namespace testing_support::spa
