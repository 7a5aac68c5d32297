// The dress-up scene's frame, its category list and its panels.
#include <gmock/gmock.h>

#include "Classes/dressup/dressup_view.h"
#include "tests/support/play_catalogue.h"

namespace testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DressUpScene : public GameTest {
 protected:
  // Runs before the body of each test, so the categories, sounds and eye position start from a
  // freshly opened scene.
  void SetUp() override { openDressUp(*this); }

  Point lens() { return spriteOf("DressEyeLanceUse_1.png").value().box.centre(); }
};

TEST_F(DressUpScene, GreetsAndLeavesByHomeOrTheBackKey) {
  EXPECT_EQ(game::whichLevel, 5);
  EXPECT_NE(game::HintObj5, nullptr);
  tapSprite("Setting_2_11.png");
  wait(2);
  EXPECT_EQ(screen(), "Level Screen");
  // Leaving has to clear the global pointer that was set on entry, or it would outlast the scene.
  EXPECT_EQ(game::HintObj5, nullptr);

  openActivity(kDressUpButton);
  wait(0.2);
  EXPECT_EQ(timesPlayed("IT'S TIME FOR DRESS UP.mp3"), 1);
  tapSprite("DressButton_2.png");
  // The first back press comes straight after a button tap and is ignored. After 1.6 seconds the
  // same key leaves the scene.
  game().back();
  wait(1.6);
  EXPECT_EQ(screen(), "DressUp") << "the back key rests with the other input";
  game().back();
  EXPECT_EQ(screen(), "Level Screen");
}

TEST_F(DressUpScene, TheListHasTwoPagesAndTheChosenButtonIgnoresTaps) {
  tap({75, 698});
  tapSprite("DressButton_1.png");
  EXPECT_THAT(effectsPlayed(), IsEmpty());

  // Two taps but one sound: the second finds the list on its last page and does nothing.
  for (int turn = 0; turn < 2; ++turn) {
    tap({75, 79});
    wait(0.6);
  }
  EXPECT_THAT(effectsPlayed(), ElementsAre("Tap Button.mp3"));
  // The second page holds categories 5 to 8, so button 4 must be gone and button 5 visible.
  for (int category = 1; category <= 8; ++category) {
    EXPECT_EQ(shows(numbered("DressButton_", category)), category > 4) << category;
  }

  tap({73, 600});
  wait(1.6);
  EXPECT_TRUE(shows("DressPurshThumb_1.png"));
  EXPECT_FALSE(shows("DressHairThumb_0.png"));
  EXPECT_TRUE(isAnimated(*this, "DressButton_5.png"));

  // Wearing thumb 9 takes the panel off its first page. Going to category 2 and back must show
  // thumb 1 again and not thumb 9.
  tapItem(*this, "DressPurshThumb_9.png");
  chooseDressCategory(*this, 2);
  EXPECT_FALSE(isAnimated(*this, "DressButton_1.png"));
  chooseDressCategory(*this, 5);
  EXPECT_TRUE(shows("DressPurshThumb_1.png")) << "a panel returns on its first page";
  EXPECT_FALSE(shows("DressPurshThumb_9.png"));
}

TEST_F(DressUpScene, DoneLeavesTheFinishedLookAndAPulsingHomeButton) {
  playDressUp(*this);
  forgetEvents();
  tapSprite("done.png");
  wait(1);
  // None of these five taps may add a sound, so the list below holds just what followed the tap on
  // done.png.
  for (const Point gone : {Point{867, 719}, {960, 530}, {975, 58}, {73, 460}, {75, 698}}) tap(gone);
  EXPECT_THAT(effectsPlayed(), ElementsAre("Other button.mp3", "particle 2.mp3"));

  std::vector<std::string> files;
  for (const Sighting& sprite : game().sprites()) files.push_back(sprite.file);
  // The match is ordered, so it fixes the sequence of the sprites as well as which ones remain.
  EXPECT_THAT(files,
              ElementsAre("dress_Background.png", "character_shadow.png", "DressWhitPart.png",
                          "DressEyeLanceUse_1.png", "Dress_Body.png", "Dress_Face.png",
                          "Dress_Eyebro_D.png", "eye_lash_(D).png", "Dressup_Lips.png",
                          "DressShoesUse_3.png", "DressBraslateUse_3.png", "DressPurshUse_3.png",
                          "DressDressUse_3.png", "DressNeckleshUse_3.png", "DressHairUse_3.png",
                          "DressCrounUse_3.png", "DressEaringUse_3.png", "Setting_2_11.png"));
  EXPECT_TRUE(isAnimated(*this, "Setting_2_11.png"));
  tapSprite("Setting_2_11.png");
  EXPECT_EQ(screen(), "Level Screen");
}

TEST_F(DressUpScene, HerEyesFollowTheFingerOutsideThePanel) {
  const Point home = lens();
  game().down({300, 300});
  game().move({0, 0});
  const Point aside = lens();
  // The expected sideways shift is 5.39 * 0.85, about 4.58 to the left, measured from the resting
  // position.
  EXPECT_NEAR(aside.x - home.x, -5.39 * 0.85, 0.02);
  EXPECT_NEAR(aside.y - home.y, -4.96, 0.02);
  // This point lies on the panel, so the eyes keep their last offset. Lifting the finger brings
  // them back exactly.
  game().move({944, 383});
  EXPECT_EQ(lens(), aside);
  game().up({300, 300});
  EXPECT_EQ(lens(), home);
}

TEST_F(DressUpScene, HasATapSoundOfItsOwn) {
  game::DressupView::Tap_Sound();
  // This name differs from the "Other button.mp3" that the done button plays, so the two are not
  // interchangeable.
  EXPECT_THAT(effectsPlayed(), ElementsAre("otherbutton.mp3"));
}

}  // namespace
}  // namespace testing_support
