// The treatments of pages 3 to 6.
#include "tests/spa/spa_test.h"

namespace testing_support::spa {
namespace {

constexpr const char* kSlice = "Phase5_cucumber_left.png";
constexpr const char* kRing = "round-indication2.png";
constexpr const char* kHand = "Common_Indication_Hand.png";

// The two slices have to lie on the eyes together. Here each is rinsed off before the other is
// placed, so two placements and two rinses still leave sparkles() at 0. A slice put on an occupied
// eye makes no sound, which keeps the plays at 1.
TEST_F(SpaTest, EitherSliceFitsEitherEyeButOneAloneDoesNotCount) {
  turnPages(2);
  use(kLeftSlice, {{kRightEye.x, 200}, kRightEye});
  EXPECT_FLOAT_EQ(spriteOf(kSlice)->box.centre().x, 598);
  use(kRightSlice, {{kRightEye.x, 200}, kRightEye});
  EXPECT_EQ(timesPlayed("Cucumber put.mp3"), 1) << "that eye is taken";

  use(kShower, {kRightEye}, 0.2);
  EXPECT_FALSE(shows(kSlice));
  EXPECT_TRUE(shows("Phase5_left_panal.png"));
  use(kRightSlice, {kLeftEye});
  use(kShower, {kLeftEye});
  EXPECT_EQ(sparkles(), 0);

  giveCucumbers(*this);
  giveCucumbers(*this);
  EXPECT_EQ(sparkles(), 1);
}

TEST_F(SpaTest, APlacedSliceLeavesWithThePageButStillCounts) {
  turnPages(2);
  use(kLeftSlice, {kLeftEye});
  turnPages(1);
  EXPECT_FALSE(shows(kSlice));
  turnPages(-1);
  // The page turn took the slice off the left eye, so the other slice fits there. Both placements
  // count although they were on the same eye, because no rinse came between them.
  use(kRightSlice, {kLeftEye});
  use(kShower, {kLeftEye});
  EXPECT_EQ(sparkles(), 1);
}

TEST_F(SpaTest, ASliceIsOpaqueWhenPickedUpAfterTheEyePatches) {
  turnPages(3);
  giveEyePatches(*this);
  turnPages(-1);
  game().down(kLeftSlice.icon);
  EXPECT_EQ(opacityOf(kSlice), 255);
}

TEST_F(SpaTest, PimplesGoOneByOneAndThenTheCottonBudIsFree) {
  turnPages(3);
  game().down(kPimpleRemover.icon);
  wait(0.2);
  EXPECT_EQ(spritesOf(kRing).size(), 8u);
  // Subtracting reach puts the finger where the tool itself meets the given point. The second move
  // is one unit away and must not take another pimple, so 8 becomes 7 and not 6.
  game().move(Point{513, 480} - kPimpleRemover.reach);
  game().move(Point{514, 480} - kPimpleRemover.reach);
  EXPECT_EQ(timesPlayed("pimple remove.mp3"), 1);
  EXPECT_EQ(spritesOf("phase5_pimple.png").size(), 7u);
  EXPECT_EQ(spritesOf(kRing).size(), 7u);
  lift();
  EXPECT_FALSE(shows(kRing));

  // With pimples left the cotton bud does nothing. Once the remover has cleared them the bud
  // sounds 8 times, and the remover's last pass adds no sparkle to the two.
  use(kCottonBud, allOverTheFace(50));
  EXPECT_EQ(timesPlayed("Cotton Swab.mp3"), 0);
  use(kPimpleRemover, allOverTheFace(50));
  use(kCottonBud, allOverTheFace(50));
  use(kPimpleRemover, allOverTheFace(50));
  EXPECT_EQ(timesPlayed("Cotton Swab.mp3"), 8);
  EXPECT_EQ(sparkles(), 2);
}

TEST_F(SpaTest, TwoEyePatchesSoakAndTakeTheDarkCirclesAway) {
  turnPages(3);
  use(kLeftPatch, {kLeftEye});
  // Two seconds is longer than the 1.5 s that suffice for the pair below, so the soaking cannot
  // have begun with one patch.
  wait(2);
  EXPECT_TRUE(shows("Phase5_Eyecream_left.png")) << "it waits for the other one";
  use(kRightPatch, {kRightEye});
  EXPECT_EQ(opacityOf("phase5_eye_blackag.png"), 255);
  wait(1.5);
  EXPECT_FALSE(shows("phase5_eye_blackag.png"));
  EXPECT_FALSE(shows("Phase5_Eyecream_left.png"));
  EXPECT_TRUE(shows("Phase5_Eyecream_left_Panal.png"));
  EXPECT_EQ(sparkles(), 1);
}

TEST_F(SpaTest, OnePinchPlucksEveryHairItMeets) {
  turnPages(4);
  game().down(kTweezers.icon);
  game().move(Point{445, 482} - kTweezers.reach);
  wait(0.15);
  EXPECT_TRUE(shows("Phase5_eye_brow_animation_2.png"));
  wait(1.5);
  EXPECT_TRUE(shows("Phase5_eye_brow_animation_1.png"));
  EXPECT_EQ(timesPlayed("tweezer.mp3"), 1);
  EXPECT_FALSE(shows("eye_brow_hair_L1.png") || shows("eye_brow_hair_L3.png"));
  EXPECT_TRUE(shows("eye_brow_hair_R1.png"));
}

TEST_F(SpaTest, HeldToolsNeedTwoUnbrokenSecondsOnTheFace) {
  const struct {
    int pagesOn;
    Tool tool;
    const char* loop;
  } cases[] = {{4, kSteamer, "steam machine.mp3"},
               {1, kGlowSponge, "glow bottle.mp3"},
               {0, kShinerSponge, "Shiner bottle.mp3"}};
  for (const auto& [pagesOn, tool, loop] : cases) {
    SCOPED_TRACE(loop);
    // The turns add up, since the game is not relaunched between the cases: four pages on, then
    // one more, then none.
    turnPages(pagesOn);
    forgetEvents();
    use(tool, {kNose}, 1.5);
    carry(tool, {kNose});
    wait(1.5);
    // Leaving the face restarts the count: 1.5 s before it and 1.9 s after it would make 3.4 s,
    // yet the loop still plays. Going from the nose to the eye does not restart it, so the next
    // 0.3 s bring the unbroken time to 2.2 s and end the loop.
    game().move({100, 400});
    game().move(kNose);
    wait(1);
    game().move(kLeftEye);
    wait(0.9);
    EXPECT_THAT(game().loops(), ::testing::ElementsAre(loop));
    EXPECT_EQ(sparkles(), 0);
    wait(0.3);
    EXPECT_TRUE(game().loops().empty());
    lift();
    // The treatment is already complete, so another full hold adds no second sparkle.
    use(tool, {kNose}, 2.5);
    EXPECT_EQ(sparkles(), 1);
  }
}

TEST_F(SpaTest, TheNoseStripCleansOnlyWhenItIsPeeled) {
  turnPages(4);
  use(kNoseStrip, {kNose});
  EXPECT_TRUE(shows(kHand));
  // Turning the page discards the strip, so the tap has nothing to peel and the dirt stays.
  turnPages(1);
  turnPages(-1);
  tapAndWait(*this, kNose);
  EXPECT_FALSE(shows(kHand));
  EXPECT_TRUE(shows("phase5_nose_dirty_mask.png"));

  giveNoseStrip(*this);
  EXPECT_FALSE(shows("phase5_nose_dirty_mask.png"));
  EXPECT_FALSE(shows(kHand));
  wait(0.2);
  giveNoseStrip(*this);
  EXPECT_EQ(timesPlayed("tape release.mp3"), 1) << "it does not stick to a clean nose";
}

TEST_F(SpaTest, TheSprayEndsEvenWhenOneMoveTakesItPastTenMarkers) {
  turnPages(5);
  game().down(kSpray.icon);
  game().move(Point{512, 540} - kSpray.reach);  // Six markers.
  game().move(Point{500, 215} - kSpray.reach);  // A seventh.
  wait(0.2);
  EXPECT_EQ(sparkles(), 0);
  // The count jumps from 7 to 12 in one move without ever being 10, so the end has to be
  // recognised by passing ten as well as by meeting it.
  game().move(Point{610, 330} - kSpray.reach);  // Five more.
  wait(0.2);
  EXPECT_EQ(sparkles(), 1);
}

}  // namespace
}  // namespace testing_support::spa
