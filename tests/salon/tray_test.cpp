// The pages of the tray, and choosing from them.
#include "tests/salon/salon_test.h"

namespace testing_support {
namespace {

class SalonTray : public SalonTest {
 protected:
  // Tools are told apart by their noise.
  std::string noiseOfAStroke() {
    // The stroke needs a move, and a height above 370, for the shampoo to be heard. At x = 60 it
    // stays well to the left of the roots, and lifting the finger ends the loop before the next
    // stroke.
    game().down({60, 400});
    game().move({60, 420});
    const std::string noise = game().loops().at(0);
    game().up({60, 420});
    return noise;
  }

  // Paints with whichever bottle is chosen and reads the colour back from the strand, which keeps
  // it until it is painted or set again.
  engine::Color colourPainted() {
    dab(front(0).root() - Point{100, 0});
    return front(0).color();
  }
};

TEST_F(SalonTray, EachPageShowsItsOwnToolsAndPreselectsOneFromEitherSide) {
  // The tools are listed in the order in which their sprites are drawn. The noise is that of the
  // tool the page preselects, which need not be the first: page 1 starts with the dryer.
  struct Page {
    std::vector<std::string> tools;
    std::string noise;
  };
  const std::vector<Page> pages{
      {{kShampoo, kTowel, kShower}, "HV_shampoo rub.mp3"},
      {{kOil, kComb, kDryer}, "HV_blower.mp3"},
      {{kScissors, kTrimmer, kRazor}, "HV_scissor cut.mp3"},
      {{kStraightener, kCurler, kSoftCurler}, "HV_hair design machine sound.mp3"},
      {std::vector<std::string>(6, kBottle), "HV_spray.mp3"},
      {std::vector<std::string>(6, kBottle), "HV_spray.mp3"},
  };
  openSalon();
  // Moves the choice off the shampoo, so that coming back to page 0 has to preselect it again.
  choose(kTowel);
  int current = 0;
  for (const int page : {1, 2, 3, 4, 5, 4, 3, 2, 1, 0}) {
    SCOPED_TRACE(page);
    turnSalonPage(*this, page > current ? kSalonNextPage : kSalonPreviousPage);
    current = page;
    std::vector<std::string> shown;
    for (const Sighting& sprite : game().sprites()) {
      // Looks for tools of any page, so one left over from the page before would make the lists
      // differ.
      const auto isOn = [&](const Page& p) { return std::ranges::count(p.tools, sprite.file) > 0; };
      if (std::ranges::any_of(pages, isOn)) shown.push_back(sprite.file);
    }
    EXPECT_EQ(shown, pages[page].tools);
    EXPECT_EQ(noiseOfAStroke(), pages[page].noise);
    EXPECT_EQ(shows("HV_Prev_Button.png"), page != 0);
    EXPECT_EQ(shows("HV_Next_Button.png"), page != 5);
    EXPECT_EQ(spritesOf("HV_Panel_Tool_Shadow.png").size(), page < 4 ? 0u : 5u);
  }
}

TEST_F(SalonTray, OnlyATapOnSomethingNewChooses) {
  openSalon();
  forgetEvents();
  // None of these four counts: the shampoo is already chosen, the first page has no page before
  // it, and a drag that merely ends on the tray or an arrow is not a tap.
  tapSprite(kShampoo);
  tap(kSalonPreviousPage);
  drag({{523, 300}, {523, 111}});
  drag({{975, 300}, kSalonNextPage});
  EXPECT_EQ(timesPlayed("Tap Button.mp3"), 0);
  EXPECT_EQ(noiseOfAStroke(), "HV_shampoo rub.mp3");

  const float resting = spriteOf(kTowel)->box.centre().y;
  tapSprite(kTowel);
  EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1);
  EXPECT_GT(spriteOf(kTowel)->box.centre().y, resting + 20);
  tapSprite(kShower);
  // The earlier choice has to return to exactly the height it had before it was raised.
  EXPECT_EQ(spriteOf(kTowel)->box.centre().y, resting);
  EXPECT_EQ(noiseOfAStroke(), "HV_shower.mp3");
}

TEST_F(SalonTray, TheLastPageKeepsTheEarlierColourUntilABottleIsTapped) {
  openSalon();
  for (int page = 1; page < 5; ++page) turnSalonPage(*this, kSalonNextPage);
  const engine::Color skyBlue{135, 206, 250};
  const engine::Color orchid{218, 112, 214};
  // colourPainted() dabs 100 units to the left of the root, which meets the strand only while it
  // points left.
  ASSERT_EQ(front(0).rotation(), -90);
  EXPECT_EQ(colourPainted(), skyBlue);
  tap({590, 165});
  EXPECT_EQ(colourPainted(), orchid);

  turnSalonPage(*this, kSalonNextPage);
  // Clears the orchid left by the last dab, so that finding it again proves that the new page
  // painted it.
  front(0).setColor({});
  EXPECT_EQ(colourPainted(), orchid);
  tap({140, 165});
  EXPECT_EQ(colourPainted(), (engine::Color{255, 0, 0}));
  turnSalonPage(*this, kSalonPreviousPage);
  EXPECT_EQ(colourPainted(), skyBlue);
}

}  // namespace
}  // namespace testing_support
