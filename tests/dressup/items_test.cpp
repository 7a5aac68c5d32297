// Dressing her: pictures, flags, sounds, the finale, and the look that travels between scenes.
#include <gmock/gmock.h>

#include <set>

#include "Classes/frame/globals.h"
#include "tests/support/play_catalogue.h"

namespace testing_support {
namespace {

using ::testing::ElementsAre;

// The blank before ".mp3" is part of these names; without it no praise would be counted.
const std::set<std::string> kPraise{"AMAZING .mp3",   "COOL .mp3",         "SUITABLE .mp3",
                                    "WONDERFUL .mp3", "LOOKING GOOD .mp3", "NICE CHOICE .mp3"};

// One category of the dress-up scene and what its items should do. Items are indexed from 0, while
// picture numbers start at firstNumber: item 0 is DressHairThumb_0.png for hair but
// DressDressThumb_1.png for dresses.
struct Kind {
  int category;
  int count;
  // Holds the worn item's index plus one, whatever number the pictures start at, and 0 when
  // nothing is worn.
  int* flag;
  std::string stem;
  int firstNumber;
  const char* bare;  // Null where nothing is left to see.
  std::vector<std::string> sounds;
};

const Kind kKinds[] = {
    {1, 9, &game::HairFlag, "DressHair", 0, "DressHairUse_D.png", {"Sparkle 1.mp3"}},
    {2, 10, &game::DressFlag, "DressDress", 1, "DressDressUse_0.png", {"Sparkle 2.mp3"}},
    {3, 9, &game::EaringFlag, "DressEaring", 1, nullptr, {"Sparkle 3.mp3"}},
    {4, 9, &game::NecklessFlag, "DressNecklesh", 1, nullptr, {"Tap Button.mp3", "Sparkle 4.mp3"}},
    {5, 9, &game::PurshFlag, "DressPursh", 1, nullptr, {"Sparkle 1.mp3"}},
    {6, 9, &game::ShoesFlag, "DressShoes", 1, "DressShoesUse_0.png", {"Sparkle 2.mp3"}},
    {7, 9, &game::CrownFlag, "DressCroun", 1, nullptr, {"Sparkle 2.mp3"}},
    {8, 9, &game::BracletFlag, "DressBraslate", 1, nullptr, {"Sparkle 3.mp3"}},
};

class DressUpItems : public GameTest {
 protected:
  // Counts what was played since the last forgetEvents, so a test must clear the events before the
  // tap it wants to judge.
  int praises() const {
    int count = 0;
    for (const std::string& line : kPraise) count += timesPlayed(line);
    return count;
  }
  // Either of the two lines may close the scene, so the tests look at their sum.
  int closingLines() const {
    return timesPlayed(
               "I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP .mp3") +
           timesPlayed("I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3");
  }

  // Gives the number of praises heard.
  int putOnAndTakeOff(const Kind& kind, int item) {
    const std::string thumbnail = numbered(kind.stem + "Thumb_", item + kind.firstNumber);
    const std::string picture = numbered(kind.stem + "Use_", item + kind.firstNumber);
    SCOPED_TRACE(thumbnail);
    // A thumbnail must be in view to be tapped. The tap at this fixed spot has to bring up the
    // ones that are not.
    if (!shows(thumbnail)) {
      tap({975, 58});
      wait(0.7);
    }
    forgetEvents();
    tapSprite(thumbnail);
    EXPECT_EQ(effectsPlayed(), kind.sounds);
    EXPECT_EQ(shows(picture), kind.stem != "DressCroun") << "only a crown waits for its burst";
    wait(0.7);
    EXPECT_EQ(*kind.flag, item + 1);
    EXPECT_TRUE(shows(picture));
    EXPECT_TRUE(isAnimated(*this, thumbnail));
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 1);
    // Read before the events are forgotten, or the praise for putting the item on would be lost.
    const int heard = praises();

    forgetEvents();
    tapItem(*this, thumbnail);
    EXPECT_EQ(*kind.flag, 0);
    EXPECT_FALSE(shows(picture));
    // Passes without a look at the screen where the kind has no bare picture.
    EXPECT_TRUE(!kind.bare || shows(kind.bare));
    EXPECT_FALSE(isAnimated(*this, thumbnail));
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap Button.mp3"));
    return heard;
  }
};

// Each item is taken off before the next goes on, so each starts with its flag at 0. Praise is
// summed by the parity of the index, since an odd item must get none.
TEST_F(DressUpItems, EveryItemGoesOnAndComesOff) {
  int praisesByParity[2] = {};
  for (const Kind& kind : kKinds) {
    openDressUp(*this);  // Afresh, so that the finale stays out of it.
    chooseDressCategory(*this, kind.category);
    for (int item = 0; item < kind.count; ++item) {
      praisesByParity[item % 2] += putOnAndTakeOff(kind, item);
    }
  }
  // Forty items have an even index, and two in nine of those go unpraised.
  EXPECT_GT(praisesByParity[0], 20);
  // Seven in nine of forty is about 31. The bounds accept 21 to 39, which leaves room for chance
  // but fails if every even item is praised.
  EXPECT_LT(praisesByParity[0], 40);
  EXPECT_EQ(praisesByParity[1], 0);
}

TEST_F(DressUpItems, OnlyPuttingOnCountsTowardsTheOneFinale) {
  openDressUp(*this);
  tapItem(*this, "DressHairThumb_3.png");
  openDressUp(*this);
  playDressUp(*this);  // Takes that hair off again.
  EXPECT_EQ(closingLines(), 0);
  EXPECT_FALSE(isAnimated(*this, "done.png"));

  chooseDressCategory(*this, 1);
  forgetEvents();
  // The other categories are filled by now, so this hair completes the look and sets off the
  // finale.
  tapItem(*this, "DressHairThumb_0.png");
  EXPECT_EQ(closingLines(), 1);
  EXPECT_EQ(praises(), 0) << "the closing line takes the place of the praise";
  EXPECT_EQ(timesPlayed("particle 1.mp3"), 1);
  EXPECT_EQ(timesPlayed("particle 2.mp3"), 0);
  EXPECT_TRUE(isAnimated(*this, "done.png"));

  // The events are not forgotten in between, so a count still at 1 means that a further item
  // brings no second closing line. The new hair also takes the place of the first, whose thumbnail
  // stops moving.
  tapItem(*this, "DressHairThumb_1.png");
  EXPECT_EQ(closingLines(), 1);
  EXPECT_FALSE(isAnimated(*this, "DressHairThumb_0.png"));
}

TEST_F(DressUpItems, MakeUpCarriesOverAndHairAndEarringsCarryBack) {
  openMakeUp(*this);
  playMakeUp(*this);  // The second item of each category.
  tapSprite("Setting_next.png");
  wait(1.6);
  for (auto file : {"DressHairUse_1.png", "DressEyeLanceUse_3.png", "DressBlushUse_2.png",
                    "DressEyeLashUse_1.png", "DressEyeShadowUse_3.png", "DressLipsUse_2.png",
                    "DressEyeBrowUse_3.png", "DressEaringUse_2.png"}) {
    EXPECT_TRUE(shows(file)) << file;
  }

  // Puts on picture 3 of hair and of earrings. Dress-up numbers hair from 0 and make-up from 1, so
  // that hair is MakeUseHair4.png there, while earrings start at 1 in both and stay at 3.
  playDressUp(*this);
  openMakeUp(*this);
  EXPECT_TRUE(shows("MakeUseHair4.png"));
  EXPECT_TRUE(shows("MakeUseEaring3.png"));
}

// Dress-up has thumbnails for nine hairs, numbered 0 to 8. Make-up's hairs 10 and 11 appear there
// as DressHairUse_9.png and DressHairUse_10.png, with no thumbnail of their own to take them off,
// so choosing another must replace them.
TEST_F(DressUpItems, HairThatOnlyMakeUpOffersCanBeReplaced) {
  for (const int number : {10, 11}) {
    openMakeUp(*this);
    tapItem(*this, numbered("MakeThumbHair", number));
    openDressUp(*this);
    EXPECT_TRUE(shows(numbered("DressHairUse_", number - 1)));
    tapItem(*this, "DressHairThumb_1.png");
    EXPECT_TRUE(shows("DressHairUse_1.png"));
    EXPECT_EQ(game::HairFlag, 2);
  }
}

TEST_F(DressUpItems, OnlyThePurseAndTheCrownOutlastTheMainMenu) {
  openDressUp(*this);
  playDressUp(*this);
  openChooser();
  wait(0.5);
  game().back();
  wait(2);
  // Stops the test if the way back did not reach the main menu, as the checks below would then
  // prove nothing.
  ASSERT_EQ(screen(), "Main Screen");
  openDressUp(*this);
  for (const Kind& kind : kKinds) {
    // The address of the flag tells the kinds apart. Picture 3 of each kind was put on before, so
    // one number serves for all, and the kinds that are not kept must no longer show it.
    const bool kept = kind.flag == &game::PurshFlag || kind.flag == &game::CrownFlag;
    EXPECT_EQ(shows(numbered(kind.stem + "Use_", 3)), kept) << kind.stem;
  }
}

}  // namespace
}  // namespace testing_support
