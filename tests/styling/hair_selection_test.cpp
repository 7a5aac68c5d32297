/*
 * Checks the screen where a hairstyle is picked: the scene behind each picture, the title's voice
 * and the two ways back to the activities. The tests enter through openActivity and judge by the
 * reported screen label and the trace of sounds and host calls.
 */
#include "tests/styling/styling_test.h"

namespace testing_support {
namespace {

using ::testing::ElementsAre;
using HairstyleChooser = Styling;

TEST_F(HairstyleChooser, EachPictureOpensItsSceneAndNoSecondOneCanBeChosen) {
  const std::pair<Point, std::string> cases[] = {{kBowPicture, "Hair Style View2"},
                                                 {kBraidPicture, "Hair Style View"},
                                                 {kCurlsPicture, "Hair Style View3"}};
  for (const auto& [picture, name] : cases) {
    launch();
    openActivity(kStylingButton);
    EXPECT_EQ(screen(), "Hair Selection");
    forgetEvents();
    tap(picture);
    // This choice comes right after the first; were it accepted, the first two cases would end in
    // "Hair Style View3".
    chooseHairstyle(*this, kCurlsPicture);
    EXPECT_EQ(screen(), name);
    EXPECT_EQ(timesCalled("hideMore"), 2);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Other button.mp3", "particle 1.mp3",
                                             "LET'S MAKE THE STYLISH HAIR STYLE .mp3"));
  }
}

TEST_F(HairstyleChooser, TitleSpeaksAgainOnlyAfterItsDance) {
  openActivity(kStylingButton);
  forgetEvents();
  // The second tap comes 3.2 s after the first and speaks; the third follows 0.4 s later and is
  // ignored, hence 2.
  for (const double pause : {3.2, 0.4, 0.0}) {
    tap({537, 661});
    wait(pause);
  }
  EXPECT_EQ(timesPlayed("GLIMMERWICK.mp3"), 2);
}

TEST_F(HairstyleChooser, HomeAndBackReturnToTheActivities) {
  openActivity(kStylingButton);
  tap(kStylingHome);
  EXPECT_EQ(screen(), "Level Screen");

  launch();
  openActivity(kStylingButton);
  wait(0.1);
  game().back();
  EXPECT_EQ(screen(), "Level Screen");
}

}  // namespace
}  // namespace testing_support
