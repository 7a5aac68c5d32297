// The whole chain, by touches alone, from the splash to the finished look.
#include <gmock/gmock.h>

#include "tests/support/play_catalogue.h"
#include "tests/support/play_salon.h"
#include "tests/support/play_spa.h"
#include "tests/support/play_styling.h"

namespace {

using namespace testing_support;

// The parameter is the point handed to playStyling(), one for each hairstyle's picture; the rest
// of the chain is the same for all three.
class PlayThroughTest : public GameTest, public testing::WithParamInterface<Point> {
 protected:
  // Drawing a frame decodes its pictures, and so would report one that is damaged.
  void goOnTo(std::string_view nextScreen) {
    wait(1);
    game().picture();
    // Asked before the tap, so that a sound left looping is reported against the screen being
    // left, not the next one.
    EXPECT_THAT(game().loops(), testing::IsEmpty());
    tapSprite("Setting_next.png");
    wait(1.5);
    EXPECT_EQ(screen(), nextScreen);
  }
};

TEST_P(PlayThroughTest, FromTheSplashToTheFinishedLook) {
  openActivity(kSalonButton);
  playSalon(*this);
  goOnTo("Spa View");

  playSpa(*this);
  goOnTo("Hair Selection");
  EXPECT_EQ(timesPlayed("MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH .mp3"), 1);

  playStyling(*this, GetParam());
  goOnTo("MakeUp");

  playMakeUp(*this);
  goOnTo("DressUp");
  EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
  // The count runs over the whole play rather than one screen, so 3 here is one for each of the
  // activities named.
  EXPECT_EQ(timesPlayed("particle 2.mp3"), 3) << "the spa, the hairstyle and the make-up";

  playDressUp(*this);
  tapSprite("done.png");
  wait(3);
  // This screen is not left through goOnTo(), so its frame is drawn here to have its pictures
  // decoded too.
  game().picture();
  EXPECT_THAT(effectsPlayed(), testing::Contains(testing::StartsWith("I AM LOOKING SO")).Times(1));
  for (const char* worn : {"DressDressUse_3.png", "DressCrounUse_3.png", "DressLipsUse_2.png"}) {
    EXPECT_TRUE(shows(worn)) << worn;
  }
  EXPECT_FALSE(shows("DrewssPanel.png"));

  tapSprite("Setting_2_11.png");
  wait(1.5);
  EXPECT_EQ(screen(), "Level Screen");
}

INSTANTIATE_TEST_SUITE_P(EachHairstyle, PlayThroughTest,
                         testing::Values(kBowPicture, kBraidPicture, kCurlsPicture));

}  // namespace
