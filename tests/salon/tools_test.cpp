// What each tool does to the strands. Most tests use one front and one back strand, which both
// start out curly, full length and pointing left.
#include <set>

#include "tests/salon/salon_test.h"

namespace testing_support {
namespace {

// The roots share x = 560 and lie 140 units apart in height, so a dab level with one can leave the
// other strand as it was.
constexpr Point kFrontRoot{560, 600};
constexpr Point kBackRoot{560, 460};

class SalonTools : public SalonTest {
 protected:
  void openWithTwoStrands() { openSalonWith({kFrontRoot}, {kBackRoot}); }
  // A point on a strand that still points left: along(kBackRoot, 100) is {460, 460}. Once the
  // strand has been turned, the result no longer lies on it.
  static Point along(Point root, float units) { return root - Point{units, 0}; }
  // length() is a share of the picture's height, with 1 for full length, so the height turns it
  // into units.
  float lengthInUnits(const Strand& strand) { return strand.length() * strand.size().height; }
  void turnBack() { turnSalonPage(*this, kSalonPreviousPage); }
};

TEST_F(SalonTools, ShampooFoamsOnceAMoveOnFrontHairOnly) {
  openSalonWith({kFrontRoot, kFrontRoot, {560, 660}, {170, 485}}, {kBackRoot});
  // The first point is on the back strand. The second is 60 units along the front strand rooted at
  // {560, 660}, so lying on front hair is not enough to raise foam.
  for (const Point barren : {along(kBackRoot, 100), Point{500, 660}, Point{100, 500}}) dab(barren);
  wait(0.5);
  EXPECT_FALSE(shows(kBubble));
  dab(along(kFrontRoot, 100));
  wait(0.5);
  // Two front strands share kFrontRoot and the dab touches both, yet it leaves one bubble: foam is
  // counted by the move, not by the strand.
  EXPECT_EQ(spritesOf(kBubble).size(), 1u);

  // This puts a second bubble at x = 360 beside the one at x = 460. The towel's dab at x = 540
  // then has to remove exactly one of them.
  dab(along(kFrontRoot, 200));
  choose(kTowel);
  dab(along(kFrontRoot, 20));
  wait(0.5);
  EXPECT_EQ(spritesOf(kBubble).size(), 1u) << "the towel takes only what it covers";
  turnSalonPage(*this, kSalonNextPage);
  EXPECT_FALSE(shows(kBubble));
}

TEST_F(SalonTools, FoamStopsGrowingOnceItCoversHerAndTheNewestBubbleTakesTheOldestsPlace) {
  constexpr Point kFirstDab{333, 555};
  // The tolerance of 0.01 units picks out a bubble made by a dab at that very point, and not a
  // close neighbour left by the scribbling.
  const auto bubblesAt = [this](Point centre) {
    return std::ranges::count_if(spritesOf(kBubble), [centre](const Sighting& bubble) {
      return distance(bubble.box.centre(), centre) < 0.01F;
    });
  };
  openSalon();
  choose(kShampoo);
  dab(kFirstDab);
  wait(0.5);
  ASSERT_EQ(bubblesAt(kFirstDab), 1);

  while (spritesOf(kBubble).size() < 500) scribbleOverHair(*this);
  // The loop may stop with the count just at 500, so this scribble carries the foaming past the
  // limit. The count must hold while the oldest bubbles, the one at kFirstDab among them, give
  // way.
  scribbleOverHair(*this);
  constexpr Point kLastDab{444, 555};
  dab(kLastDab);
  wait(0.5);
  EXPECT_EQ(spritesOf(kBubble).size(), 500u);
  EXPECT_EQ(bubblesAt(kLastDab), 1);
  EXPECT_EQ(bubblesAt(kFirstDab), 0);
}

TEST_F(SalonTools, ShampooIsHeardOnlyAtTheHeightOfHerHead) {
  openSalon();
  game().down({100, 340});
  // The heights go below, onto, below and above 370, so the loop has to stop when the finger sinks
  // again, not merely start once.
  for (const float y : {355.f, 370.f, 358.f, 400.f}) {
    game().move({100, y});
    EXPECT_EQ(game().loops().size(), y >= 370 ? 1u : 0u) << y;
  }
}

TEST_F(SalonTools, ShowerRinsesAndWetsAndTheTowelDries) {
  openSalon();
  scribbleOverHair(*this);
  ASSERT_GT(spritesOf(kBubble).size(), 50u);
  choose(kShower);
  drag({{200, 620}, {1000, 620}, {1000, 540}, {200, 540}, {200, 450}, {1000, 450}});
  wait(0.3);
  EXPECT_FALSE(shows(kBubble));
  EXPECT_NEAR(static_cast<double>(spritesOf(kDrop).size()), 45, 20);

  choose(kTowel);
  wait(5.1);
  // 180 is straight down, so the wet strands end up hanging one degree to either side of it, front
  // and back in opposite directions.
  EXPECT_EQ(front(0).rotation(), 181);
  EXPECT_EQ(back(0).rotation(), 179);
  scribbleOverHair(*this);
  // Drops run down after the shower, so the towel also goes over the area below the hair, from y =
  // 150 to y = 40.
  drag({{300, 150}, {720, 150}, {720, 40}, {300, 40}});
  EXPECT_LE(spritesOf(kDrop).size(), 3u) << "but for any that trickled behind the towel";
}

TEST_F(SalonTools, CombAndTowelTurnWhatTheyTouchTheWayOfTheDrag) {
  for (const char* tool : {kTowel, kComb}) {
    // A fresh start for each tool, or the comb would meet a strand that the towel had already
    // turned.
    launch();
    openWithTwoStrands();
    choose(tool);
    dab(along(kBackRoot, 100));
    EXPECT_FLOAT_EQ(back(0).rotation(), 180);
    EXPECT_EQ(front(0).rotation(), -90);
    // The dab left the strand hanging down, so the drag passes 100 units below the root to meet
    // it. It runs to the right, and 90 points right, as -90 points left.
    drag({kBackRoot + Point{-60, -100}, kBackRoot + Point{0, -100}});
    EXPECT_FLOAT_EQ(back(0).rotation(), 90);
  }
}

TEST_F(SalonTools, DryerFluttersBlowsAwayAndRelayers) {
  openWithTwoStrands();
  choose(kDryer);
  game().down({560, 520});
  std::set<std::string> pictures;
  // The set keeps each name once, so the test depends on which pictures the flutter uses and not
  // on how long each one shows.
  for (int frame = 0; frame < 30; ++frame, game().frame()) {
    pictures.insert(back(0).texture()->name());
  }
  EXPECT_EQ(pictures, (std::set<std::string>{"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"}));

  // The finger is now 100.5 units below the front root and 39.5 above the back one. Hair is blown
  // away from it, the front strand up and the back strand down. The angle for up is stored as 360
  // here, not 0.
  game().move({560, 499.5f});
  EXPECT_FLOAT_EQ(front(0).rotation(), 360);
  EXPECT_FLOAT_EQ(back(0).rotation(), 180);
  EXPECT_EQ(front(0).zOrder(), 1699);
  EXPECT_EQ(back(0).zOrder(), 0);
  game().up({560, 499.5f});
  EXPECT_FALSE(front(0).isBusy() || back(0).isBusy());
}

TEST_F(SalonTools, AllCuttersShortenToTheFingerAndDifferOnShortHair) {
  for (const std::string_view tool : {kScissors, kTrimmer, kRazor}) {
    SCOPED_TRACE(tool);
    launch();
    openWithTwoStrands();
    choose(tool);
    // The cut falls on a whole unit, rounded down: 99.9 gives 99. The next dab, at 120, is beyond
    // the new end and must change nothing.
    dab(along(kBackRoot, 99.9f));
    EXPECT_FLOAT_EQ(lengthInUnits(back(0)), 99);
    dab(along(kBackRoot, 120));
    EXPECT_FLOAT_EQ(lengthInUnits(back(0)), 99);
    dab(along(kBackRoot, 40));
    // Lets the pieces of the earlier cuts disappear, so that the count below can only fall by a
    // piece from the last one.
    wait(0.6);

    // At 40 units the strand counts as short. Scissors now leave it alone, the trimmer makes a
    // stub of scale 0.04, and the razor hides it but keeps its length.
    dab(along(kBackRoot, 20));
    EXPECT_EQ(back(0).scaleX(), tool == kTrimmer ? 0.04f : 1);
    EXPECT_FLOAT_EQ(back(0).length(), tool == kTrimmer ? 0.04f : 40 / back(0).size().height);
    EXPECT_EQ(back(0).isVisible(), tool != kRazor);
    // A cut piece uses the same picture as the strand, so it shows up as one extra sprite that is
    // gone 0.6 seconds later.
    const std::size_t withPiece = spritesOf("HV_Curl_Hair_1.png").size();
    wait(0.6);
    EXPECT_EQ(withPiece - spritesOf("HV_Curl_Hair_1.png").size(), tool == kScissors ? 0u : 1u);
    EXPECT_EQ(front(0).length(), 1);
  }
}

TEST_F(SalonTools, AStubEscapesAllButTheRazorAndTheOil) {
  openWithTwoStrands();
  choose(kTrimmer);
  dab(along(kFrontRoot, 40));
  // The first cut leaves 40 units, which is short enough for this one to make a stub.
  dab(along(kFrontRoot, 20));
  choose(kStraightener);
  dab(along(kFrontRoot, 3));
  // Two pages back from the irons is the page that preselects the dryer, so no tool has to be
  // chosen.
  turnBack();
  turnBack();
  dab(along(kFrontRoot, 3));  // The dryer.
  EXPECT_EQ(front(0).rotation(), -90);
  EXPECT_EQ(front(0).texture()->name(), "HV_Curl_Hair_1.png");

  choose(kRazor);
  dab(kFrontRoot + Point{0, 30});
  ASSERT_FALSE(front(0).isVisible());

  turnBack();
  choose(kOil);
  dab(kFrontRoot + Point{0, 8});
  EXPECT_TRUE(front(0).isVisible());
  EXPECT_EQ(front(0).scaleX(), 1);
  // The stub's 0.04 and ten steps of 0.1 make 1.04. Growth stops once the length has reached 1, so
  // the remaining dabs add nothing.
  for (int i = 0; i < 15; ++i) dab(kFrontRoot);
  EXPECT_NEAR(front(0).length(), 1.04, 1e-5);
}

TEST_F(SalonTools, HairCutAtTheVeryRootGrowsBack) {
  openWithTwoStrands();
  choose(kScissors);
  dab(kFrontRoot);
  ASSERT_EQ(front(0).length(), 0);
  // The trimmer must not turn a length of 0 into a stub of 0.04, or the oil would bring it to 0.14
  // instead of 0.1.
  choose(kTrimmer);
  dab(kFrontRoot);
  turnBack();
  choose(kOil);
  dab(kFrontRoot);
  EXPECT_FLOAT_EQ(front(0).length(), 0.1f);
}

TEST_F(SalonTools, IronsAndBottlesChangeOnlyWhatTheyTouch) {
  openWithTwoStrands();
  // The strand starts out curly, so the curler comes last, when there is something for it to
  // change.
  for (const auto& [tool, picture] : {std::pair{kStraightener, "HV_Straight_Hair_1.png"},
                                      std::pair{kSoftCurler, "HV_Soft_Curl_Hair_1.png"},
                                      std::pair{kCurler, "HV_Curl_Hair_1.png"}}) {
    choose(tool);
    dab(along(kBackRoot, 100));
    EXPECT_EQ(back(0).texture()->name(), picture);
    EXPECT_EQ(front(0).texture()->name(), "HV_Curl_Hair_1.png");
  }

  turnSalonPage(*this, kSalonNextPage);
  const engine::Color skyBlue{135, 206, 250};
  const char* puff = "HV_HairParticleImage.png";
  // This dab meets no hair, so it must give no puff. The next one shows that the preselected
  // bottle is the sky blue one.
  dab({800, 500});
  EXPECT_FALSE(shows(puff));
  dab(along(kBackRoot, 100));
  EXPECT_EQ(back(0).color(), skyBlue);
  EXPECT_NE(front(0).color(), skyBlue);
  EXPECT_EQ(spriteOf(puff).value().color, skyBlue);
  wait(0.2);
  EXPECT_FALSE(shows(puff));
}

}  // namespace
}  // namespace testing_support
