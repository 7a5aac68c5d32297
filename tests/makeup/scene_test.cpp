// The make-up scene's frame, its category bar and its panels.
#include <gmock/gmock.h>

#include "Classes/makeup/make_up.h"
#include "tests/support/play_catalogue.h"

namespace testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Point kBarForward{976, 116};
constexpr Point kBarBack{47, 114};
constexpr Point kNextPage{963, 204};
constexpr Point kPreviousPage{963, 710};

class MakeUpScene : public GameTest {
 protected:
  // The numbers of the pictures on screen whose names start with `stem`.
  std::vector<int> shown(std::string_view stem) {
    // Covers the buttons, which start at 0, and the longest panel, which ends at 11. Numbers come
    // out ascending, so tests can compare them in order.
    std::vector<int> numbers;
    for (int number = 0; number <= 11; ++number) {
      if (shows(numbered(stem, number))) numbers.push_back(number);
    }
    return numbers;
  }
  // The wait lets the arrow finish its wiggle, during which it ignores taps; 0.52 s would be too
  // short.
  void press(Point point) {
    tap(point);
    wait(0.7);
  }
  // Throws if the picture is not on screen, which fails the test instead of reading an empty
  // result.
  int opacityOf(std::string_view file) { return spriteOf(file).value().opacity; }
  // Her eyes are found by their bare picture, so this works only while no lenses are worn.
  Point lens() { return spriteOf("MakeUseLance0.png").value().box.centre(); }
  // The sounds since the last look.
  void expectSounds(const std::vector<std::string>& files) {
    // Compares order and repeats too, then clears the events so that the next check starts from
    // nothing.
    EXPECT_EQ(effectsPlayed(), files);
    forgetEvents();
  }
};

TEST_F(MakeUpScene, OpensOnHerOwnFaceAndTheHairPanel) {
  openChooser();
  forgetEvents();
  openActivity(kMakeUpButton);
  wait(0.5);
  EXPECT_EQ(screen(), "MakeUp");
  EXPECT_EQ(game::whichLevel, 4);
  EXPECT_EQ(timesPlayed("I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3"), 1);

  std::vector<std::string> files;
  for (const Sighting& sprite : game().sprites()) files.push_back(sprite.file);
  // Compared in order, so a sprite that is added, dropped or moved in the list fails the test.
  EXPECT_THAT(files, ElementsAre("MakeupBackgro.png", "Eye_Liner.png", "Setting_2_11.png",
                                 "Setting_next.png", "MakeUpWhitPArt.png", "MakeUseLance0.png",
                                 "MakeUP_Chara.png", "MU_Eyabrow.png", "Lipssstick_Use_(D).png",
                                 "Eye_Lash_Use_(D).png", "MakeUseHair0.png", "SpaView_panel.png",
                                 "Makeupnext.png", "MakeupPrev.png", "MakeupBtn0.png",
                                 "MakeupBtn1.png", "MakeupSidePanel.png", "MakeThumbHair1.png",
                                 "MakeThumbHair2.png", "SideDownBtn.png", "SideUpBtn.png"));
  EXPECT_TRUE(isAnimated(*this, "MakeupBtn0.png"));
}

TEST_F(MakeUpScene, CornerButtonsAndTheBackKeyLeave) {
  openMakeUp(*this);
  tapSprite("Setting_2_11.png");
  wait(1.6);
  EXPECT_EQ(screen(), "Level Screen");

  openMakeUp(*this);
  tapItem(*this, "MakeThumbHair1.png");
  forgetEvents();
  game().back();
  // Longer than the 0.4 s after which praise is otherwise heard, so silence means that it was
  // cancelled.
  wait(0.9);
  EXPECT_EQ(screen(), "Level Screen");
  EXPECT_THAT(effectsPlayed(), IsEmpty()) << "the praise that was due is dropped";

  wait(1);
  openMakeUp(*this);
  tapSprite("Setting_next.png");
  wait(1.6);
  EXPECT_EQ(screen(), "DressUp");
}

TEST_F(MakeUpScene, TheBarTurnsThroughFourPages) {
  openMakeUp(*this);
  // On the first page the arrow back is dimmed and must not even make the tap sound.
  press(kBarBack);
  expectSounds({});
  EXPECT_EQ(opacityOf("MakeupPrev.png"), 150);

  // Eight buttons in pairs make four pages. The fourth press finds no further page, so 6 comes
  // twice and only three taps sound.
  for (int first : {2, 4, 6, 6}) {
    press(kBarForward);
    EXPECT_THAT(shown("MakeupBtn"), ElementsAre(first, first + 1));
  }
  EXPECT_EQ(timesPlayed("Tap Button.mp3"), 3);
  EXPECT_EQ(opacityOf("Makeupnext.png"), 150);
  EXPECT_EQ(opacityOf("MakeupPrev.png"), 255);

  // From buttons 6 and 7 this press leads to 4 and 5 and the next tap to 2 and 3. The third tap is
  // ignored, so the page stays there.
  press(kBarBack);
  tap(kBarBack);
  wait(0.52);
  tap(kBarBack);  // Input is back, but this arrow still wiggles.
  wait(0.7);
  EXPECT_THAT(shown("MakeupBtn"), ElementsAre(2, 3));
  press(kBarBack);
  EXPECT_TRUE(isAnimated(*this, "MakeupBtn0.png")) << "the chosen button has kept its wobble";
}

TEST_F(MakeUpScene, APanelTurnsToItsLastPageAndBack) {
  openMakeUp(*this);
  EXPECT_EQ(opacityOf("SideUpBtn.png"), 150);
  // Measured before any turn, for comparison with the size after coming back.
  const float builtWidth = spriteOf("MakeThumbHair1.png")->box.width;
  // Eleven hairstyles, two to a page, make six pages. Five presses turn the page; the sixth
  // changes nothing and is silent.
  for (int turn = 0; turn < 6; ++turn) press(kNextPage);
  EXPECT_EQ(timesPlayed("Tap Button.mp3"), 5);
  EXPECT_THAT(shown("MakeThumbHair"), ElementsAre(11));
  EXPECT_NEAR(spriteOf("MakeThumbHair11.png")->box.centre().y, 530, 0.1);
  EXPECT_EQ(opacityOf("SideDownBtn.png"), 150);

  for (int turn = 0; turn < 5; ++turn) press(kPreviousPage);
  EXPECT_THAT(shown("MakeThumbHair"), ElementsAre(1, 2));
  // A page that was turned to shows its thumbnails at 0.85 of the size they had on opening.
  EXPECT_NEAR(spriteOf("MakeThumbHair1.png")->box.width, builtWidth * 0.85, 0.1);
  EXPECT_EQ(opacityOf("SideUpBtn.png"), 150);
}

TEST_F(MakeUpScene, ChoosingACategorySwapsThePanelsAndRestsInput) {
  openMakeUp(*this);
  // Leaves the hair panel on its second page, which the end of the test relies on.
  press(kNextPage);
  forgetEvents();
  // Hair is already chosen, so tapping its button again does nothing.
  tapSprite("MakeupBtn0.png");
  expectSounds({});

  tapSprite("MakeupBtn1.png");
  wait(1.4);
  // Input still rests 1.4 s after the choice: the only tap heard is the button's, and the new
  // panel stays on its first page.
  tap(kNextPage);
  expectSounds({"Tap Button.mp3", "makeup_vocal1.mp3"});
  EXPECT_THAT(shown("MakeThumbHair"), IsEmpty());
  EXPECT_THAT(shown("MakeThumbBall"), ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(isAnimated(*this, "MakeupBtn0.png"));
  EXPECT_TRUE(isAnimated(*this, "MakeupBtn1.png"));

  chooseMakeUpCategory(*this, 0);
  EXPECT_THAT(shown("MakeThumbHair"), ElementsAre(1, 2)) << "a panel returns on its first page";
  EXPECT_EQ(opacityOf("SideUpBtn.png"), 150);
}

TEST_F(MakeUpScene, TwoQuickTurnsAroundTheOpeningsEndLeaveOnePageOnShow) {
  openActivity(kMakeUpButton);
  wait(1.9);
  tap(kNextPage);  // Its lock ends with the opening's, at 3.05 s.
  wait(0.15);
  press(kNextPage);
  // Both turns count, from 1 and 2 by way of 3 and 4 to 5 and 6. A page left behind would add its
  // numbers to the list.
  EXPECT_THAT(shown("MakeThumbHair"), ElementsAre(5, 6));
}

TEST_F(MakeUpScene, HerEyesFollowTheFingerLeftOfThePanels) {
  openMakeUp(*this);
  const Point home = lens();
  // Touching alone moves nothing; the eyes follow only once the finger moves.
  game().down({400, 400});
  EXPECT_EQ(lens(), home);
  game().move({850, 370});
  const Point aside = lens();
  EXPECT_NEAR(aside.x - home.x, 4.035 * 0.85, 0.01);
  EXPECT_NEAR(aside.y - home.y, -3, 0.01);
  // One unit further right than the last point, and over the panels. The eyes keep their position
  // and go home only when the touch ends.
  game().move({851, 600});
  EXPECT_EQ(lens(), aside);
  game().loseTouch();
  EXPECT_EQ(lens(), home);
}

TEST_F(MakeUpScene, TheCatalogueCanBePutAway) {
  openMakeUp(*this);
  auto& scene = layer<game::MakeUp>();
  // The steps run in turn on one scene, and each hiding is undone by the step after it, so the
  // next starts from the full view. The first pair keeps the boards and hides only what lies on
  // them; the second hides both.
  const struct {
    std::function<void()> act;
    bool boards;
    bool controls;
  } steps[] = {
      {[&] { scene.isAllToolosHide(true); }, true, false},
      {[&] { scene.isAllToolosHide(false); }, true, true},
      {[&] { scene.HideOnShare(); }, false, false},
      {[&] { scene.ShowOnShare(); }, true, true},
  };
  for (const auto& step : steps) {
    step.act();
    for (auto file : {"SpaView_panel.png", "MakeupSidePanel.png"}) {
      EXPECT_EQ(shows(file), step.boards) << file;
    }
    for (auto file : {"MakeupBtn1.png", "Makeupnext.png", "MakeThumbHair1.png", "SideUpBtn.png"}) {
      EXPECT_EQ(shows(file), step.controls) << file;
    }
  }
}

TEST_F(MakeUpScene, APictureFliesAndSheGlancesAside) {
  openMakeUp(*this);
  const Point home = lens();
  layer<game::MakeUp>().SelectImgEffect("MakeThumbLips1.png", {900, 500}, {500, 300}, 1);
  layer<game::makeup::Face>().random_EyeAction();
  wait(0.5);
  // Halfway through a flight of 1 s, from (900, 500) to (500, 300), the picture should be at (700,
  // 400).
  EXPECT_LT(distance(spriteOf("MakeThumbLips1.png").value().box.centre(), {700, 400}), 1);
  wait(2.9);
  EXPECT_FALSE(shows("MakeThumbLips1.png"));
  // Only the length of the glance is checked, 5 * 0.85 = 4.25 units, so it may go in any
  // direction.
  EXPECT_NEAR(distance(lens(), home), 5 * 0.85, 0.01);
  wait(0.7);
  EXPECT_NEAR(distance(lens(), home), 0, 0.01);
}

}  // namespace
}  // namespace testing_support
