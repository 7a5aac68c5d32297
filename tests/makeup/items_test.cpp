// Trying on make-up: pictures, flags, sounds, praise and the finale.
#include <gmock/gmock.h>

#include <set>

#include "Classes/frame/globals.h"
#include "Classes/frame/particle_setup.h"
#include "tests/support/play_catalogue.h"

namespace testing_support {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = std::set<std::string>;

// Names must match the asset files to the letter, including the space that most have before the
// dot; "PERFECT.mp3" and "NICE 1.mp3" have none.
const Lines kGeneral{
    "AMAZING .mp3",          "BEAUTIFUL .mp3",    "GORGEOUS .mp3", "IT LOOKS SO COOL .mp3",
    "IT'S MY FAVORITE .mp3", "LOOKING GOOD .mp3", "PERFECT.mp3",   "NICE 1.mp3",
    "SUPERB .mp3",           "WONDERFUL .mp3",    "WOW .mp3"};
const Lines kLashLines{"2 GREAT EYE LASHES.mp3", "2 HEY THIS EYE LASHES LOOK AWESOME.mp3",
                       "2 PERFECT EYE LASHES.mp3"};
// Two of these are general lines as well, so for them a match cannot tell which list the game drew
// from.
const Lines kShadowLines{"NICE 1.mp3", "BEAUTIFUL .mp3", "GOOD EYE SHADOW .mp3"};
const Lines kLipLines{"LOVELY LIPS .mp3", "IT LOOKS SO COOL .mp3", "LOOKING GOOD .mp3"};
const Lines kEarringLines{"BEAUTIFUL EAR RINGS .mp3", "WONDERFUL .mp3", "BEAUTIFUL .mp3"};

// What putOnAndTakeOff needs to know about one category. Items count from zero here, while
// thumbnails and flags count from one.
struct Kind {
  int category;
  int count;
  // Points at the game's own global: zero with nothing on, otherwise the item's number counted
  // from one.
  int* flag;
  const char* thumbnail;
  const char* picture;
  // The picture number of item 0. Lashes start at 0, so MakeThumbLash1 puts on MakeUseLash0;
  // elsewhere thumbnail and picture share their number.
  int firstPicture;
  const char* bare;  // Null where nothing is left to see.
  const char* sparkle;
  // Praise for items 0, 3, 6 and so on.
  Lines everyThird;
  // Praise for the items between; an empty set means that they must stay silent.
  Lines others;
};

// The rows copy the sets above when the program starts. Within one file globals are built from top
// to bottom, so the sets must stay above this table.
const Kind kKinds[] = {
    {0,
     11,
     &game::HairFlag,
     "MakeThumbHair",
     "MakeUseHair",
     1,
     "MakeUseHair0.png",
     "Sparkle 1.mp3",
     kGeneral,
     {}},
    {1,
     9,
     &game::EyeBallFlag,
     "MakeThumbBall",
     "MakeUseLance",
     1,
     "MakeUseLance0.png",
     "Sparkle 2.mp3",
     kGeneral,
     {}},
    {2,
     7,
     &game::BlushFlag,
     "MakeThumbBlus",
     "MakeUseBlus",
     1,
     nullptr,
     "Sparkle 3.mp3",
     kGeneral,
     {}},
    {3,
     10,
     &game::EyeLashFlag,
     "MakeThumbLash",
     "MakeUseLash",
     0,
     "Eye_Lash_Use_(D).png",
     "Sparkle 4.mp3",
     kLashLines,
     {}},
    {4, 7, &game::EyeShadowFlag, "MakeThumbShadow", "MakeUseShadow", 1, nullptr, "Sparkle 1.mp3",
     kShadowLines, kGeneral},
    {5, 6, &game::LipFlag, "MakeThumbLips", "MakeUseLips", 1, "Lipssstick_Use_(D).png",
     "Sparkle 2.mp3", kLipLines, kGeneral},
    {6,
     9,
     &game::EyeBrowFlag,
     "MakeThumbBrow",
     "MakeUseBrow",
     1,
     "MU_Eyabrow.png",
     "Sparkle 4.mp3",
     kGeneral,
     {}},
    {7, 9, &game::EaringFlag, "MakeThumbERing", "MakeUseEaring", 1, nullptr, "Sparkle 4.mp3",
     kEarringLines, kGeneral},
};

class MakeUpItems : public GameTest {
 protected:
  void SetUp() override { openMakeUp(*this); }

  // The sounds since the last look, without the taps.
  std::vector<std::string> takeSounds() {
    // Order is kept, as callers compare sequences. Forgetting drops events of other kinds too, so
    // anything else of interest must be read first.
    std::vector<std::string> sounds = effectsPlayed();
    std::erase(sounds, "Tap Button.mp3");
    forgetEvents();
    return sounds;
  }

  // Taps one item twice and checks both states. For lash item 4 that means MakeThumbLash5,
  // MakeUseLash4 and a flag of 5. The item must not be worn beforehand, or the first tap would
  // take it off.
  void putOnAndTakeOff(const Kind& kind, int item) {
    const std::string thumbnail = numbered(kind.thumbnail, item + 1);
    const std::string picture = numbered(kind.picture, item + kind.firstPicture);
    SCOPED_TRACE(thumbnail);
    // The item before ended with a tap sound that was read but not forgotten.
    forgetEvents();
    tapItem(*this, thumbnail);
    EXPECT_EQ(*kind.flag, item + 1);
    EXPECT_TRUE(shows(picture));
    EXPECT_TRUE(isAnimated(*this, thumbnail));
    EXPECT_THAT(takeSounds(), ElementsAre(kind.sparkle, "particle 1.mp3"));

    // Praise follows the burst after a delay. The sounds of the tap itself were taken above, so
    // only praise can turn up now.
    wait(0.4);
    // Of the six lipsticks, items 0 and 3 draw on the lip lines and items 1, 2, 4 and 5 on the
    // general ones.
    const Lines& lines = item % 3 == 0 ? kind.everyThird : kind.others;
    const std::vector<std::string> praise = takeSounds();
    EXPECT_EQ(praise.size(), lines.empty() ? 0u : 1u);
    for (const std::string& line : praise) EXPECT_THAT(lines, Contains(line));

    tapItem(*this, thumbnail);
    EXPECT_EQ(*kind.flag, 0);
    EXPECT_FALSE(shows(picture));
    // Kinds without a bare picture pass here without a look at the screen.
    EXPECT_TRUE(!kind.bare || shows(kind.bare));
    EXPECT_FALSE(isAnimated(*this, thumbnail));
    // Read without takeSounds, because the tap must be the only sound: taking off brings neither
    // sparkle nor praise.
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap Button.mp3"));
  }
};

TEST_F(MakeUpItems, EveryItemGoesOnAndComesOff) {
  for (const Kind& kind : kKinds) {
    openMakeUp(*this);  // Afresh, so that the finale stays out of it.
    chooseMakeUpCategory(*this, kind.category);
    for (int item = 0; item < kind.count; ++item) putOnAndTakeOff(kind, item);
    // The last item lies on the panel's last page, where the button for going on is dimmed.
    EXPECT_EQ(spriteOf("SideDownBtn.png")->opacity, 150) << kind.thumbnail;
  }
}

TEST_F(MakeUpItems, BlushWaitsForItsBurstAndAnotherTakesOverAtOnce) {
  chooseMakeUpCategory(*this, 2);
  tapSprite("MakeThumbBlus2.png");
  // Two looks, at 0.25 s and 0.75 s, enclose the moment at which the first blush appears.
  wait(0.25);
  EXPECT_FALSE(shows("MakeUseBlus2.png"));
  wait(0.5);
  EXPECT_TRUE(shows("MakeUseBlus2.png"));

  // No wait follows this tap: with a blush already on, the next one must show at once.
  tapSprite("MakeThumbBlus3.png");
  EXPECT_TRUE(shows("MakeUseBlus3.png"));
  EXPECT_FALSE(isAnimated(*this, "MakeThumbBlus2.png"));
}

TEST_F(MakeUpItems, InputRestsAfterATapAndHairSparklesOnTopOfHerHead) {
  tapSprite("MakeThumbHair2.png");
  wait(0.4);
  // This tap comes too early and is ignored, so the flag keeps the 2 of the first one.
  tapSprite("MakeThumbHair1.png");
  EXPECT_EQ(game::HairFlag, 2);
  const std::vector<engine::Node*> bursts = layer<game::ParticleSetup>().children();
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_EQ(bursts[0]->position(), (Point{510, 617}));
}

TEST_F(MakeUpItems, AGeneralPraiseCutsTheOneBeforeItShort) {
  chooseMakeUpCategory(*this, 5);
  // Lips2 and Lips3 are items 1 and 2, neither a multiple of three, so both draw general praise.
  tapItem(*this, "MakeThumbLips2.png");
  wait(0.4);
  // A copy, since the list of events goes on growing. Its field 0 identifies the sound and field 1
  // names the file.
  const replay::Event first = events().back();
  ASSERT_THAT(kGeneral, Contains(first.fields.at(1)));
  tapItem(*this, "MakeThumbLips3.png");
  wait(0.4);
  EXPECT_TRUE(std::ranges::any_of(events(), [&](const replay::Event& event) {
    // Matching the sound's id and not just the kind keeps the stop of some other sound from
    // counting.
    return event.kind == "stop" && event.fields[0] == first.fields[0];
  }));
}

TEST_F(MakeUpItems, TwoQuickTapsShareOnePraise) {
  chooseMakeUpCategory(*this, 5);
  tapItem(*this, "MakeThumbLips2.png");
  tapItem(*this, "MakeThumbLips1.png");
  std::vector<std::string> sounds = takeSounds();
  EXPECT_EQ(std::ranges::count_if(sounds, [](auto& file) { return kLipLines.contains(file); }), 1);
  // Far longer than the usual 0.4 s, so a second praise that was merely late would be caught.
  wait(2);
  EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(MakeUpItems, ChoicesAreStillWornOnTheNextVisit) {
  playMakeUp(*this);
  openMakeUp(*this);
  for (const Kind& kind : kKinds) {
    // Item 1 of each kind is expected, for instance MakeUseHair2 but MakeUseLash1, as lashes count
    // from 0.
    EXPECT_TRUE(shows(numbered(kind.picture, 1 + kind.firstPicture))) << kind.picture;
  }
  EXPECT_FALSE(isAnimated(*this, "MakeThumbHair2.png"));
  // Although the thumbnail no longer moves, the hair is still on, so this tap takes it off.
  tapItem(*this, "MakeThumbHair2.png");
  EXPECT_TRUE(shows("MakeUseHair0.png"));
  EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 0) << "a new visit starts with nothing used";
}

TEST_F(MakeUpItems, TheFinaleComesOnceAndTakingOffCountsTowardsIt) {
  playMakeUp(*this);
  EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
  EXPECT_EQ(timesPlayed("particle 2.mp3"), 1);
  // Eight categories with one item each: seven ordinary bursts, and the finale's in place of the
  // eighth.
  EXPECT_EQ(timesPlayed("particle 1.mp3"), 7) << "the finale's burst replaces the last tap's";
  EXPECT_TRUE(isAnimated(*this, "Setting_next.png"));
  // Changes the earrings and back again. The second change matters below: item 2 must be on for
  // the next round to take it off.
  tapItem(*this, "MakeThumbERing3.png");
  tapItem(*this, "MakeThumbERing2.png");
  EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);

  openMakeUp(*this);
  playMakeUp(*this);  // The same items again, so they all come off.
  // No burst at all shows that each tap took something off, and still the finale comes.
  EXPECT_EQ(timesPlayed("particle 1.mp3"), 0);
  EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
}

}  // namespace
}  // namespace testing_support
