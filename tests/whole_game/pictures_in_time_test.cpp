// Every picture that a scene can show is loaded before the frame that first shows it. Played
// through with every frame drawn, on a machine whose decoder keeps up with the frames, no frame is
// held for a picture that had never been ready, after the splash, which cuts to the menu before
// its pictures can be decoded. The one exception is what the girl is dressed or made up in: each
// item is decoded as it is chosen, since all of them would take some 240 MiB at the files'
// density, and the frame that puts it on waits for it.
#include <gmock/gmock.h>

#include "tests/support/play_catalogue.h"
#include "tests/support/play_salon.h"
#include "tests/support/play_spa.h"
#include "tests/support/play_styling.h"

namespace {

using namespace testing_support;
using testing::AnyOf;
using testing::Each;
using testing::IsEmpty;
using testing::MatchesRegex;

class PicturesInTimeTest : public GameTest {
 protected:
  void SetUp() override {
    // Small, so that drawing every frame takes little time: the frames held do not depend on it.
    launch({.width = 512, .height = 320, .draw = true, .decodeInTime = true});
    openMainMenu();
    game().takePicturesHeldFor();  // The cut from the splash.
  }

  void goOnTo(std::string_view nextScreen) {
    wait(1);
    tapSprite("Setting_next.png");
    wait(1.5);
    ASSERT_EQ(screen(), nextScreen);
  }
};

TEST_F(PicturesInTimeTest, NoFrameIsHeldForAPictureThatTheSceneCouldHaveLoadedAhead) {
  const auto worn = Each(AnyOf(MatchesRegex("MakeUse[A-Za-z]+[0-9]+\\.png"),
                               MatchesRegex("Dress[A-Za-z]+Use_[0-9]+\\.png")));
  openChooser();
  EXPECT_THAT(game().takePicturesHeldFor(), IsEmpty()) << "the menu and the chooser";
  openActivity(kSalonButton);
  playSalon(*this);
  goOnTo("Spa View");
  EXPECT_THAT(game().takePicturesHeldFor(), IsEmpty()) << "the salon";

  playSpa(*this);
  goOnTo("Hair Selection");
  EXPECT_THAT(game().takePicturesHeldFor(), IsEmpty()) << "the spa";

  playStyling(*this, kCurlsPicture);
  goOnTo("MakeUp");
  EXPECT_THAT(game().takePicturesHeldFor(), IsEmpty()) << "the hairstyle chooser and styling";

  playMakeUp(*this);
  goOnTo("DressUp");
  EXPECT_THAT(game().takePicturesHeldFor(), worn) << "the make-up";

  playDressUp(*this);
  tapSprite("done.png");
  wait(3);
  tapSprite("Setting_2_11.png");
  wait(1.5);
  EXPECT_EQ(screen(), "Level Screen");
  EXPECT_THAT(game().takePicturesHeldFor(), worn) << "the dress-up";
}

}  // namespace
