// The two masks: brushing, washing and towelling.
#include "Classes/spa/phase5.h"
#include "engine/render_target.h"
#include "tests/spa/spa_test.h"

namespace testing_support::spa {
namespace {

using ::testing::ElementsAre;

// The two names differ only in a capital and a hyphen. This one is the coat that the brush puts
// on; kDirt is on the face from the start and goes only with a complete coat.
constexpr const char* kMud = "Phase5_dirty_mask.png";
constexpr const char* kDirt = "phase5_dirty-mask.png";
constexpr const char* kDrop = "phase4_Water_Drop_animation.png";
constexpr const char* kTowelIcon = "Phase5_towel_Panal.png";
constexpr Point kLeftCheek{450, 325};
constexpr Point kForehead{540, 520};

// Green has to exceed red by more than 20: with red at 100, 121 passes and 120 does not.
bool isGreen(engine::Color colour) { return colour.g > colour.r + 20; }

// Over the face and the room beside it, above the brush.
double meanDifference(const replay::Picture& a, const replay::Picture& b) {
  double sum = 0;
  int count = 0;
  // Compares the green channel at 220 × 400 = 88,000 points and returns the mean difference per
  // point.
  for (float y = 340; y < 560; ++y) {
    for (float x = 300; x < 700; ++x, ++count) sum += std::abs(a.at({x, y}).g - b.at({x, y}).g);
  }
  return sum / count;
}

TEST_F(SpaTest, TheMaskShowsWhereTheBrushHasBeenAndStaysWhenItIsPickedUpAgain) {
  use(kMudBrush, {kLeftCheek + Point{40, 0}});
  // Picking the brush up again must not wipe the coat that the first stroke left.
  game().down(kMudBrush.icon);
  EXPECT_TRUE(isGreen(game().picture().at(kLeftCheek)));
  EXPECT_FALSE(isGreen(game().picture().at(kForehead)));
  lift();

  use(kMudBrush, allOverTheFace(80));
  EXPECT_TRUE(isGreen(game().picture().at(kForehead)));
  wait(1);
  EXPECT_EQ(timesPlayed("GOOD JOB .mp3"), 1);
  EXPECT_EQ(sparkles(), 1);
}

TEST_F(SpaTest, OneFastMoveLeavesAnUnbrokenBandAsWideAsTheStampsDiagonal) {
  // From the finger to the centre of the stamp. Subtracting it gives the finger's place for a
  // wanted stamp: for kLeftCheek that is {545, 181}.
  constexpr Point kStampReach{-95, 144};
  for (const float way : {1.0f, -1.0f}) {
    const Point across{way * 150, 150};
    // At right angles to the stroke and about 64 units long, which is half the stamp's diagonal.
    const Point corner{way * -45, 45};
    // Going to another page and back clears the band left by the previous direction.
    turnPages(1);
    turnPages(-1);
    game().down(kMudBrush.icon);
    game().move(Point{kMudBrush.icon.x, -200});  // Round the face, to the start of the stroke.
    game().move(Point{kLeftCheek.x - across.x, -200} - kStampReach);
    // The stroke's middle line passes 0.8 of a corner from the cheek, about 51 units, so the cheek
    // is just inside the band. The point checked below is 1.2 corners away, about 76 units, and
    // must stay clean.
    game().move(kLeftCheek - corner * 0.8f - across - kStampReach);
    game().move(kLeftCheek - corner * 0.8f + across - kStampReach);
    lift();
    const replay::Picture picture = game().picture();
    EXPECT_TRUE(isGreen(picture.at(kLeftCheek))) << way;
    EXPECT_FALSE(isGreen(picture.at(kLeftCheek + corner * 0.4f))) << way;
  }
}

TEST_F(SpaTest, AStrokeAcrossTheWholeScreenIsOneDrawCall) {
  const engine::RenderTarget* canvas = nullptr;
  for (const engine::Node* child : layer<game::Phase5>().children()) {
    if (!canvas) canvas = dynamic_cast<const engine::RenderTarget*>(child);
  }
  ASSERT_NE(canvas, nullptr);
  game().down(kMudBrush.icon);
  game().move({0, 200});
  // Counted only after the brush has been brought to the edge, so the difference belongs to the
  // one long move.
  const std::size_t before = canvas->drawCalls();
  game().move({1024, 300});
  EXPECT_EQ(canvas->drawCalls(), before + 1);
}

TEST_F(SpaTest, TheSnapshotCannotBeSeenWithOrWithoutABanner) {
  for (const float height : {1.0f, 0.9f}) {
    if (height < 1) game().banner("89");
    for (const char* arrow : {"phase5_next.png", "phase5_prev.png"}) {  // For a new snapshot.
      wait(0.6);
      tapSprite(arrow);
    }
    wait(0.6);
    while (!eyesShut()) game().frame();  // Compare between two blinks.
    // Long enough for the eyes to open again, with the next blink still seconds away from both
    // pictures.
    wait(0.2);
    const replay::Picture before = game().picture();
    // Picking up the brush brings the mask's sprite onto the screen before anything is painted,
    // and the view must not change visibly.
    game().down(spriteOf("Phase5_dirty_mask_brushPanal.png")->box.centre());
    ASSERT_TRUE(shows(kMud));
    // Edges are resampled once more. The mask, or a shift, would differ by far more.
    EXPECT_LT(meanDifference(before, game().picture()), 0.6) << height;
    lift();
  }
}

TEST_F(SpaTest, ACompleteCoatWashesOffIn85FramesAndTakesTheDirtAlong) {
  use(kMudBrush, allOverTheFace(80));
  game().down(kShower.icon);
  game().move(kNose);
  // The coat loses 3 a frame. The move has already taken the first 3 from 255, and 84 frames more
  // take 252 to 0.
  EXPECT_EQ(opacityOf(kMud), 252);
  wait(84 / 60.0);
  EXPECT_EQ(opacityOf(kMud), 0);
  EXPECT_TRUE(shows(kDirt));

  wait(2 / 60.0);
  EXPECT_FALSE(shows(kDirt));
  EXPECT_EQ(effectsPlayed().back(), "FEELING FRESH .mp3");
  EXPECT_TRUE(game().loops().empty());
  EXPECT_TRUE(eyesShut());
  lift();
  EXPECT_EQ(spritesOf(kDrop).size(), 25u);
  EXPECT_EQ(opacityOf(kTowelIcon), 255);
}

TEST_F(SpaTest, APartialCoatWashesOffButLeavesTheDirt) {
  use(kMudBrush, {kLeftCheek});
  // 1.6 seconds are 96 frames, more than the 85 that a coat lasts, so the dirt stays because the
  // coat was partial and not for lack of time.
  use(kShower, {kNose}, 1.6);
  EXPECT_FALSE(shows(kMud));
  EXPECT_TRUE(shows(kDirt));
  EXPECT_EQ(opacityOf(kTowelIcon), 255);
  EXPECT_EQ(sparkles(), 0);
}

TEST_F(SpaTest, ARaisedShowerWetsABareFaceAndTheTowelMustReachEveryDrop) {
  // Held at the nose, the shower leaves no drops on a bare face; they come only when it is raised.
  use(kShower, {kNose});
  EXPECT_FALSE(shows(kDrop));
  use(kShower, {kRaisedShower});
  use(kTowel, {kLeftCheek});
  EXPECT_THAT(spritesOf(kDrop).size(), ::testing::AllOf(::testing::Gt(0u), ::testing::Lt(25u)));
  EXPECT_EQ(sparkles(), 0);

  use(kTowel, allOverTheFace(30));
  EXPECT_FALSE(shows(kDrop));
  EXPECT_EQ(sparkles(), 1);
  EXPECT_EQ(opacityOf(kTowelIcon), 150);
  EXPECT_EQ(timesPlayed("SHOWER PLEASE .mp3"), 1);
  EXPECT_EQ(timesPlayed("WIPE THE FACE .mp3"), 1);
}

TEST_F(SpaTest, TurningThePageThrowsAwayTheCoatAndTheWater) {
  use(kMudBrush, allOverTheFace(80));
  // Here the shower wets the face while the coat stays on, so both are there to be thrown away.
  use(kShower, {{700, 520}});
  ASSERT_TRUE(shows(kMud) && shows(kDrop));
  EXPECT_EQ(opacityOf(kTowelIcon), 150) << "a complete coat has to come off first";
  turnPages(1);
  turnPages(-1);
  EXPECT_FALSE(shows(kMud));
  EXPECT_FALSE(shows(kDrop));
  // With the coat gone this is a bare face again, and the same shower that would finish a complete
  // coat must leave the dirt.
  use(kShower, {kNose}, 1.6);
  EXPECT_TRUE(shows(kDirt));
}

TEST_F(SpaTest, TheEndOfABrushSoundLeavesTheShowerRunning) {
  game().down(kMudBrush.icon);
  game().move(kNose);
  game().move(kNose);
  ASSERT_EQ(timesPlayed("Mask Spread.mp3"), 1);
  lift();
  // The shower starts while the brush's sound may still be playing. When that sound ends, it must
  // not take the new loop with it.
  game().down(kShower.icon);
  wait(1);
  EXPECT_THAT(game().loops(), ElementsAre("Shower.mp3"));
}

}  // namespace
}  // namespace testing_support::spa
