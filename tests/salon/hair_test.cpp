// How the head of hair is built from the dictionary, whole or damaged.
#include "tests/salon/salon_test.h"

namespace testing_support {
namespace {

using SalonHair = SalonTest;
using game::salon::HairStrandType;

TEST_F(SalonHair, RootsArePulledInAndLayeredByTheFirstGust) {
  // Height grows upwards. The first four front roots are one on each side: the top one sinks by 5,
  // the bottom one rises by 40, the right one moves in by 26, and the left one moves in by 30 and
  // up by 15. The last two front roots are there for their layer only.
  openSalonWith({{500, 800}, {500, 300}, {600, 500}, {400, 500}, {283 - 30, -12.5f}, {500, -900}},
                {{600, 400}, {300, 500}});
  EXPECT_EQ(front(0).root(), (Point{500, 795}));
  EXPECT_EQ(front(1).root(), (Point{500, 340}));
  EXPECT_EQ(front(2).root(), (Point{574, 500}));
  EXPECT_EQ(front(3).root(), (Point{430, 515}));
  EXPECT_EQ(back(0).root(), (Point{575, 455}));
  EXPECT_EQ(back(1).root(), (Point{335, 500}));
  EXPECT_EQ(front(4).zOrder(), 799);
  EXPECT_EQ(front(5).zOrder(), 0) << "out of the gust's reach";
  EXPECT_EQ(back(0).zOrder(), 0);
}

TEST_F(SalonHair, SheArrivesWildAndBlonde) {
  openSalon();
  const auto isBlonde = [](const Strand& s) { return s.color() == engine::Color{255, 208, 26}; };
  EXPECT_GE(countStrands(isBlonde), 149);
  EXPECT_EQ(countStrands([](const Strand& s) { return s.type() == HairStrandType::kCurl; }), 86);
  EXPECT_EQ(countStrands([](const Strand& s) { return s.length() < 1; }), 67);
  EXPECT_EQ(front(0).texture()->name(), "HV_Curl_Hair_1.png");
  EXPECT_FLOAT_EQ(front(14).length(), 0.413019f);
  EXPECT_EQ(back(53).rotation(), 89);
  EXPECT_NEAR(back(23).rotation(), 160, 15) << "blown down and to the right";
}

// The pictures and the roots have to agree.
TEST_F(SalonHair, HidesHerScalpButNotHerEyesWhenWildAndWhenWet) {
  const auto isCovered = [this](Point point) {
    return std::ranges::any_of(salon().hair().FrontHair(),
                               [point](const Strand* strand) { return strand->isUnder(point); });
  };
  const auto expectAHairdo = [&] {
    // Probes 24 points across the head, 8 apart, at two heights: hair must lie over the upper row
    // and leave the lower one free.
    for (float x = 420; x <= 604; x += 8) {
      EXPECT_TRUE(isCovered({x, 590})) << x;
      EXPECT_FALSE(isCovered({x, 439})) << x;
    }
  };
  openSalon();
  expectAHairdo();
  choose(kShower);
  scribbleOverHair(*this);
  // Makes sure that the shower reached each strand, so that the second look at the hairdo is at
  // hair that hangs straight down throughout.
  EXPECT_EQ(countStrands([](const Strand& strand) { return strand.rotation() != 180; }), 0);
  expectAHairdo();
}

TEST_F(SalonHair, ADictionaryWithoutPartsOrGroupsIsLoggedAndStillPlays) {
  openChooser();
  // An empty dictionary has neither group, which differs from a group without entries. The salon
  // must open without strands and get through a whole play with each tool's strokes finding no
  // hair.
  game::HairSalonViewConfig::SalonDictionary = {};
  openActivity(kSalonButton);
  playSalon(*this);
  EXPECT_TRUE(salon().hair().strands().empty());
  EXPECT_TRUE(logged("has no Character_Body") && logged("has no BackHair"));
}

TEST_F(SalonHair, ExtraStrandsKeepTheGustsDirectionUpToALimit) {
  // Of 400 equal roots 300 are kept, so index 299 is the last strand there is. It shows what a
  // strand far down the list gets: full length and no curl.
  openSalonWith(std::vector<Point>(400, {253, 485}));
  EXPECT_EQ(salon().hair().FrontHair().size(), 300u);
  EXPECT_FLOAT_EQ(front(299).rotation(), 180);
  EXPECT_EQ(front(299).length(), 1);
  EXPECT_EQ(front(299).type(), HairStrandType::kStraight);
}

}  // namespace
}  // namespace testing_support
