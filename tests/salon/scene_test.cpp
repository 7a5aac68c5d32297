// Arriving in the salon, leaving it, and what goes on there by itself.
#include <chrono>
#include <thread>

#include "Classes/frame/globals.h"
#include "tests/salon/salon_test.h"

namespace testing_support {
namespace {

using Strings = std::vector<std::string>;
using SalonScene = SalonTest;

constexpr const char* kHintHand = "HV_HairSalonHand.png";
constexpr const char* kEyesShut = "HV_Character_EyeAnimation1.png";

TEST_F(SalonScene, ResetsTheLookGreetsAndTakesNoInputForFourSeconds) {
  openChooser();
  // Starts from a value other than zero, so that a reset can be told from a flag left alone. Hair
  // and dress go to 0, while the other two keep 3 each and add up to 6.
  game::HairFlag = game::DressFlag = game::PurshFlag = game::CrownFlag = 3;
  forgetEvents();
  openActivity(kSalonButton);
  EXPECT_EQ(screen(), "HairSalon");
  EXPECT_EQ(timesCalled("multitouchoff"), 1);
  EXPECT_EQ(game::whichLevel, 1);
  EXPECT_EQ(game::HairFlag + game::DressFlag, 0);
  EXPECT_EQ(game::PurshFlag + game::CrownFlag, 6);

  // Still within the opening: the greeting has been heard, but neither the back key nor the tap
  // has an effect. Half a second later the same tap turns the page.
  wait(2.6);
  EXPECT_EQ(timesPlayed("IT'S TIME FOR THE HAIR TREATMENT.mp3"), 1);
  game().back();
  tap(kSalonNextPage);
  EXPECT_EQ(screen(), "HairSalon");
  EXPECT_TRUE(shows(kShampoo));

  wait(0.5);
  tap(kSalonNextPage);
  EXPECT_TRUE(shows(kDryer));
}

TEST_F(SalonScene, EveryWayOutIsSilentAndHandsInputOn) {
  openSalon();
  game().down({400, 500});
  game().move({400, 520});
  // The silence checked below means something only if a noise was running before.
  ASSERT_FALSE(game().loops().empty());
  game().back();
  // The finger is still down while the salon closes, and its further moves must not start the
  // noise again.
  game().move({400, 540});
  wait(1.6);
  game().up({400, 540});
  EXPECT_EQ(screen(), "Level Screen");
  EXPECT_TRUE(game().loops().empty());

  // The dryer starts on a mere touch, but not on one that presses a corner button.
  for (const Point button : {kSalonHomeButton, kSalonNextButton}) {
    openSalon();
    choose(kDryer);
    forgetEvents();
    tap(button);
    // The blower's noise would be in this list if the press on the button had also reached the
    // dryer.
    EXPECT_EQ(effectsPlayed(), Strings{"Other button.mp3"});
    wait(1.6);
    EXPECT_NE(screen(), "HairSalon");
    if (button == kSalonHomeButton) {
      EXPECT_EQ(screen(), "Level Screen");
    }
    EXPECT_TRUE(engine::input().isDelivering());
  }
}

TEST_F(SalonScene, ALostTouchPutsTheToolAway) {
  openSalon();
  choose(kShower);
  game().down({700, 500});
  // Each move is 5 points long. The second one starts the tool because the distance adds up to 10
  // from where the finger came down.
  game().move({700, 505});
  EXPECT_TRUE(game().loops().empty()) << "too short a move";
  game().move({700, 510});
  EXPECT_EQ(game().loops(), Strings{"HV_shower.mp3"});
  EXPECT_TRUE(shows("SV_Panel_Shower_Use.png"));
  EXPECT_FALSE(shows(kShower) || shows("Setting_next.png") || shows("Setting_2_11.png"));

  game().loseTouch();
  EXPECT_TRUE(game().loops().empty());
  EXPECT_FALSE(shows("SV_Panel_Shower_Use.png"));
  EXPECT_TRUE(shows(kShower) && shows("Setting_next.png") && shows("Setting_2_11.png"));
}

TEST_F(SalonScene, HintsStopWithAStrokeReturnWithAChoiceAndLeaveNothingBehind) {
  // Looks every 0.1 s for up to 6 s and returns as soon as the hand is there. A false result
  // therefore means six seconds without a hint.
  const auto hintComes = [this] {
    for (int i = 0; i < 60; ++i, wait(0.1)) {
      if (shows(kHintHand)) return true;
    }
    return false;
  };
  openSalon();
  tap({100, 600});
  EXPECT_TRUE(hintComes());
  dab({100, 300});
  EXPECT_FALSE(hintComes());
  choose(kTowel);
  EXPECT_TRUE(hintComes());

  // Lets the current hint pass before counting. After two more minutes the number of nodes has to
  // be the same, so hints that come and go must remove what they add.
  wait(6);
  const std::size_t nodes = salon().childCount();
  wait(120);
  EXPECT_EQ(salon().childCount(), nodes);
}

TEST_F(SalonScene, SheBlinksEveryThreeSecondsAndPullsAFaceNowAndThen) {
  openSalon();
  wait(2.15);  // Into the first blink, at 6.15 s.
  int faces = 0;
  // One round waits 1 + 2 = 3 s, as long as the time between blinks, so each round looks at the
  // same moments: eyes shut, then open again a second later.
  for (int tick = 0; tick < 100; ++tick) {
    ASSERT_TRUE(shows(kEyesShut) && !shows("salon_eyeani_1.png")) << tick;
    // Lips other than the normal ones during a blink count as a pulled face, which has to be gone
    // a second later.
    faces += !shows("HV_Lips_Normal.png");
    wait(1);
    ASSERT_TRUE(!shows(kEyesShut) && shows("HV_Lips_Normal.png")) << tick;
    wait(2);
  }
  // Chance decides which blinks come with a face, so anything from 16 to 44 in 100 will do.
  EXPECT_NEAR(faces, 30, 14);
}

TEST_F(SalonScene, ToolsShowOnHerFace) {
  const std::vector<std::pair<const char*, Strings>> cases{
      {kShampoo, {kEyesShut}},
      {kDryer, {kEyesShut}},
      {kOil, {"HV_Eyebrow_Happy.png", "HV_Lips_Happy.png"}},
      {kRazor, {"HV_Eyebrow_Sad.png", "HV_Lips_Angry.png"}},
  };
  openSalon();
  for (const auto& [tool, pictures] : cases) {
    choose(tool);
    game().down({60, 400});
    // Moves to and fro by 20 points for 7 s. That is longer than two blinks are apart, so her own
    // faces get the chance to replace the tool's, and must not.
    for (int move = 1; move <= 70; ++move) {
      game().move({60, move % 2 ? 420.f : 400.f});
      wait(0.1);
      for (const std::string& picture : pictures) ASSERT_TRUE(shows(picture)) << picture;
    }
    game().up({60, 400});
    wait(1.1);
    for (const std::string& picture : pictures) EXPECT_FALSE(shows(picture)) << picture;
    // Compares pointers, which works because the table holds the constant itself. With one sound
    // in three seconds, a stroke of 7 s has room for those at about 0, 3 and 6 s.
    if (tool == kOil) {
      EXPECT_NEAR(timesPlayed("GIRL EXPRESSION.mp3"), 3, 1) << "one in three seconds at most";
    }
    forgetEvents();
  }
}

// Her faces come and go at any time, the way out of the salon too, and none of them waits for its
// pictures.
TEST_F(SalonScene, AFaceThatSheMakesIsNeverHeldForItsPictures) {
  launch({.width = 1280, .height = 800, .draw = true});
  openSalon();
  // In real time, because pictures are decoded beside the frames.
  for (int frame = 0; frame < 30; ++frame) {
    // About half a second of real time, in which pictures can be decoded before the count starts.
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  // Reading the figures also resets them, so frames held while the salon opened don't count below.
  game().stats();  // Counts afresh from here.
  choose(kOil);
  game().down({60, 400});
  game().move({60, 420});
  game().frame();
  // Without the face on the screen, a count of zero held frames would prove nothing.
  ASSERT_TRUE(shows("HV_Eyebrow_Happy.png"));
  EXPECT_EQ(game().stats().framesHeld, 0);
}

TEST_F(SalonScene, PosesForAScreenshot) {
  openSalonWith({{600, 584}});
  // Taken before the pose, because the expected size is relative: four fifths of this in the pose,
  // and the whole of it afterwards.
  const float height = spriteOf("MakeUP_Chara.png")->box.height;
  salon().showOnShare();
  EXPECT_NEAR(spriteOf("MakeUP_Chara.png")->box.height, 0.8 * height, 0.01);
  EXPECT_EQ(front(0).root(), (Point{574, 544}));
  EXPECT_TRUE(shows("HV_Next_Button.png"));
  salon().hideOnShare();
  EXPECT_NEAR(spriteOf("MakeUP_Chara.png")->box.height, height, 0.01);
  // The strand has to return to exactly where it was, so its root is compared without a tolerance,
  // unlike the height.
  EXPECT_EQ(front(0).root(), (Point{600, 584}));
  EXPECT_FALSE(shows("HV_Next_Button.png"));
}

TEST_F(SalonScene, EachToolSpeaksOnceAndMakesItsNoiseInEveryStroke) {
  openActivity(kSalonButton);
  playSalon(*this);
  dab({700, 500});
  EXPECT_TRUE(game().loops().empty());

  Strings heard = effectsPlayed();
  // Drops what was heard before the first tool, such as the greeting. If the phrase were absent,
  // `find` would return the end, the whole list would go and the comparison would fail.
  heard.erase(heard.begin(), std::ranges::find(heard, "NICE SHAMPOO.mp3"));
  std::erase(heard, "Tap Button.mp3");
  // This sound comes with her faces and not with a tool's stroke, so it has no fixed place in the
  // order.
  std::erase(heard, "GIRL EXPRESSION.mp3");
  // clang-format off
  EXPECT_EQ(heard, (Strings{
      "NICE SHAMPOO.mp3", "HV_shampoo rub.mp3",
      "COOL SHOWER .mp3", "HV_shower.mp3",
      "WIPE IT PROPERLY .mp3", "HV_towel.mp3",
      "HV_blower.mp3",  // The dryer starts with any touch, also the tap on itself...
      "HV_blower.mp3", "WOW HAIR DRYER .mp3",
      "HV_blower.mp3",  // ...and the tap on the next tool.
      "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "HV_hair restoration.mp3",
      "COMB IT PROPERLY .mp3", "HV_comb.mp3",
      "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "HV_scissor cut.mp3",
      "TRIM IT CAREFULLY .mp3", "HV_hair trimmer.mp3",
      "USE IT CAREFULLY .mp3", "HV_razer.mp3",
      "STRAIGHT HAIR LOOKS SO COOL .mp3", "HV_hair straightener.mp3",
      "I LOVE CURLS .mp3", "HV_hair design machine sound.mp3",
      "HV_hair design machine sound.mp3",
      "NICE COLOR .mp3", "HV_spray.mp3",
      "HV_spray.mp3"}));
  // clang-format on
}

}  // namespace
}  // namespace testing_support
