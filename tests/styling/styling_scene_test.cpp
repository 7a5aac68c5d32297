/*
 * Checks what the styling scenes share: tracing arrows, picking tools, placing pins, choosing
 * decorations, praise and the ways out. The tests use open to bring a hairstyle to a given stroke
 * with an empty trace, then touch the screen directly or through helpers such as traceArrow and
 * finishHairstyle. They read the effect from sprites, logged marks, sounds and the screen label.
 */
#include "Classes/styling/hair_style_view.h"
#include "tests/styling/styling_test.h"

namespace testing_support {
namespace {

using ::testing::ElementsAre;

TEST_F(Styling, EveryHairstyleIsFinishedByTracingItsArrowsUnsteadily) {
  const std::pair<Point, std::size_t> cases[] = {
      {kBraidPicture, 4}, {kBowPicture, 3}, {kCurlsPicture, 2}};
  for (const auto& [picture, ornaments] : cases) {
    for (const Hand hand : {Hand{0, 15}, Hand{0, -15}, Hand{12, 0}, Hand{-12, 0}}) {
      SCOPED_TRACE(testing::Message() << ornaments << ": " << hand.drift << ", " << hand.wobble);
      launch();
      openActivity(kStylingButton);
      playStyling(*this, picture, hand);
      wait(1);
      EXPECT_EQ(timesPlayed("particle 2.mp3"), 1);
      EXPECT_EQ(spritesOf("Hair_DecorateUse4.png").size(), ornaments + 1);  // One is the icon.
      EXPECT_FALSE(shows("Hint_arrow.1.png"));
    }
  }
}

TEST_F(Styling, RoundToolArrowsAreDrawnWhereTheFingerHasToGo) {
  open(kBraidPicture, 4);
  for (const Point onTheLine : {Point{470, 481}, Point{470, 199}}) {
    // The colour is read before the stroke is drawn, while its arrow is still waiting. The two
    // points lie on the arrows of the fifth and the sixth stroke.
    const engine::Color colour = game().picture().at(onTheLine);
    EXPECT_GT(colour.r, 240);  // White or pink, which neither her hair nor her blouse is.
    EXPECT_GT(colour.b, 140);
    drawStrokes(*this, 1);
  }
}

TEST_F(Styling, HintBarFillsAnewInEveryCycle) {
  open(kBraidPicture);
  int emptied = 0;
  float last = 0;
  for (int frame = 0; frame < 180; ++frame) {
    game().frame();
    for (engine::Node* child : layer<game::HairStyleView>().children()) {
      const auto* bar = dynamic_cast<engine::ProgressBar*>(child);
      if (!bar || !bar->isVisible()) continue;
      // A fall from above 95 to below 5 between two readings is one new cycle: 98 and then 2 adds
      // one, 98 and then 100 adds nothing. As last starts at 0, the first reading cannot count.
      emptied += last > 95 && bar->percentage() < 5;
      last = bar->percentage();
    }
  }
  EXPECT_EQ(emptied, 3);
}

TEST_F(Styling, PointsCountOnlyInOrderButAcrossTouches) {
  open(kBraidPicture);
  const auto [tail, tip] = *visibleArrow();
  const Point middle = (tail + tip) * 0.5f;

  // Starting in the middle skips the points near the tail, so nothing is marked and the comb stays
  // silent.
  traceArrow(*this, kCombButton, {middle, tip});
  EXPECT_FALSE(logged("HairMarked"));
  EXPECT_EQ(timesPlayed("comb.mp3"), 0);

  traceArrow(*this, kCombButton, {tail, middle});
  EXPECT_EQ(shown("Hainr_Anim"), "1");
  // The marks of the previous touch are kept, so the second half alone completes the stroke and
  // the picture goes from 1 to 2.
  traceArrow(*this, kCombButton, {middle, tip});
  EXPECT_EQ(shown("Hainr_Anim"), "2");
}

TEST_F(Styling, CombSoundsTwiceASecondAtMost) {
  open(kBraidPicture);
  game().down(kCombButton);
  // Sounds half a second apart, at 0, 0.5 and 1 s, make three; a sound for each move would make
  // 80.
  for (int frame = 0; frame < 80; ++frame) game().move({470, 530});
  EXPECT_EQ(timesPlayed("comb.mp3"), 3);
}

TEST_F(Styling, StrokesDrawForPraiseOnceOrTwice) {
  // One digit for each stroke: how many random draws it makes for praise. In the braid the third
  // and fourth strokes draw twice.
  const std::pair<Point, std::string> cases[] = {
      {kBraidPicture, "1122111111"}, {kBowPicture, "1111111111"}, {kCurlsPicture, "1111211111111"}};
  for (const auto& [picture, expected] : cases) {
    open(picture);
    // The twin starts from the launch seed and steps forward until it yields the number that the
    // game's dice have just yielded. After that both give the same sequence as long as the test
    // draws exactly as often as the game, so a wrong digit above also upsets the strokes that
    // follow.
    engine::Random twin(replay::Options{}.seed);
    const std::uint32_t latest = engine::dice().next();
    while (twin.next() != latest) continue;  // From here on it foretells the game's draws.
    for (const char draws : expected) {
      const char* lines[] = {"NICE .mp3", "GOOD 1.mp3", "GOING GREAT .mp3", "GREAT DESIGN .mp3",
                             "LOOKS AMAZING.mp3"};
      std::vector<std::string> praise;
      for (char draw = '0'; draw < draws; ++draw) {
        // Results 0 to 4 speak the line with that index and 5 to 8 stay silent, but a silent
        // result uses up a draw as well.
        if (const int line = twin.below(9); line < 5) praise.emplace_back(lines[line]);
      }
      forgetEvents();
      drawStrokes(*this, 1);
      std::vector<std::string> heard = effectsPlayed();
      std::erase(heard, "comb.mp3");
      std::erase(heard, "Tap Button.mp3");
      EXPECT_EQ(heard, praise);
    }
  }
}

TEST_F(Styling, HasATapSoundOfItsOwn) {
  open(kBowPicture);
  game::styling::StylingScene::Tap_Sound();
  EXPECT_THAT(effectsPlayed(), ElementsAre("otherbutton.mp3"));
}

TEST_F(Styling, OnlyTheUsableToolIsPickedAndItHidesTheButtonsUntilLetGo) {
  open(kBraidPicture);
  for (const Point locked : {kPinButton, kRoundToolButton, kDecorationButton}) {
    game().down(locked);
    game().move({300, 300});
    EXPECT_EQ(shown("use_"), "");
    game().up({300, 300});
  }
  EXPECT_THAT(effectsPlayed(), ElementsAre());

  game().down(kCombButton);
  game().move({300, 300});
  EXPECT_EQ(spriteOf("use_Comb.png")->box.centre(), (Point{300, 240}));
  EXPECT_FALSE(shows("Setting_next.png") || shows("Setting_2_11.png") || shows("Hint_arrow.1.png"));
  // A touch that is lost, not lifted, also has to put the tool away and bring back the buttons and
  // the hint.
  game().loseTouch();
  EXPECT_EQ(shown("use_"), "");
  EXPECT_TRUE(showsCornerButtons() && shows("Hint_arrow.1.png"));
}

TEST_F(Styling, EachPinSpotTakesOnePinAndOneMovePinsOneSpot) {
  open(kBraidPicture, 10);
  // From this one position the spots are all within reach, yet each move pins just one. Four moves
  // are needed: two before the pin is let go and two after it, the last of which puts the pin
  // away.
  constexpr Point kOverAllSpots{524, 520};
  game().down(kPinButton);
  for (const std::size_t hintsLeft : {3, 2}) {
    game().move(kOverAllSpots);
    EXPECT_EQ(spritesOf("Hint_arrow.1.png").size(), hintsLeft);
  }
  game().up(kOverAllSpots);
  EXPECT_EQ(spritesOf("Hint_arrow.1.png").size(), 1u);  // The one beside the pin's button.

  game().down(kPinButton);
  game().move(kOverAllSpots);
  EXPECT_TRUE(shows("use_Pin.png"));
  game().move(kOverAllSpots);
  EXPECT_FALSE(shows("use_Pin.png"));
  EXPECT_TRUE(showsCornerButtons());
}

TEST_F(Styling, OnlyChangesOfDecorationCountTowardsTheOneFinale) {
  open(kCurlsPicture);
  finishHairstyle(*this);
  forgetEvents();
  const auto choose = [this](std::initializer_list<int> sets) {
    for (const int set : sets) {
      tap(kDecorationIcons[set - 1]);
      tap(kDecorationIcons[3]);  // Lost in the pause that follows a choice.
      wait(0.6);
    }
  };

  choose({1, 1, 1, 2, 2, 1});
  EXPECT_EQ(shown("Hair_DecorateUse"), "1 2 3 4 1 1");
  EXPECT_EQ(timesPlayed("Hair decoration.mp3"), 4);  // The first icon is silent when repeated.
  // The three changes are to set 1, to set 2 and back to set 1; choosing the set already worn is
  // not a change.
  EXPECT_EQ(timesPlayed("particle 1.mp3"), 3);
  EXPECT_EQ(timesPlayed("particle 2.mp3"), 0);
  // The first of these is the fourth change and brings the finale; the four changes after it do
  // not bring another.
  choose({2, 3, 4, 1, 3});
  EXPECT_EQ(timesPlayed("particle 2.mp3"), 1);
  EXPECT_EQ(shown("Hair_DecorateUse"), "1 2 3 4 3 3");
}

TEST_F(Styling, FinaleMakesTheNextButtonBeckonUntilItIsPressed) {
  open(kCurlsPicture);
  finishHairstyle(*this);
  const engine::Rect rest = spriteOf("Setting_next.png").value().box;  // Squeezed to 0.9 wide.
  for (const int set : {0, 1, 2, 3}) {
    tap(kDecorationIcons[set]);
    wait(0.6);
  }
  // It shrinks to 0.75 by 0.9 in 0.3 s, grows to 0.85 by 1 in 0.3 s, and so on.
  const auto scaleOfNext = [this, rest] {
    const engine::Rect box = spriteOf("Setting_next.png").value().box;
    return Point{box.width / rest.width * 0.9f, box.height / rest.height};
  };
  // Runs on until the button is at its narrowest, for at most 60 frames, so that the samples 0.3 s
  // apart fall on the turning points wherever the pulse stood after the taps.
  for (int frame = 0; frame < 60 && scaleOfNext().x > 0.751f; ++frame) game().frame();
  for (const Point wanted : {Point{0.75f, 0.9f}, {0.85f, 1}, {0.75f, 0.9f}, {0.85f, 1}}) {
    EXPECT_NEAR(scaleOfNext().x, wanted.x, 0.002f);
    EXPECT_NEAR(scaleOfNext().y, wanted.y, 0.002f);
    wait(0.3);
  }
}

TEST_F(Styling, DecorationButtonGivesWayToThePanelAfterAMoment) {
  for (const auto& [picture, taps] : {std::pair{kBraidPicture, 5}, {kBowPicture, 1}}) {
    open(picture, 10);
    wait(1);
    drag({kPinButton, {450, 570}});
    forgetEvents();
    tap(kDecorationButton);
    // The panel is not there yet, so this tap adds neither a sound nor an ornament, and later the
    // four icons appear alone.
    tap(kDecorationIcons[1]);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>(taps, "Tap Button.mp3"));
    EXPECT_EQ(shown("HairButton") + shown("Hair_DecorateUse"), "");
    wait(0.6);
    EXPECT_EQ(shown("Hair_DecorateUse"), "1 2 3 4");
  }
}

TEST_F(Styling, CornerButtonsLeaveAtAnyTimeAndSilenceWhatTheyShould) {
  const struct {
    Point picture;
    Point button;
    std::string heard;  // The end of what was playing, if it is cut off, and the tap.
  } cases[] = {
      {kBraidPicture, kStylingNext, "stop effect "}, {kBraidPicture, kStylingHome, "effect "},
      {kBowPicture, kStylingNext, "stop effect "},   {kBowPicture, kStylingHome, "stop effect "},
      {kCurlsPicture, kStylingNext, "stop effect "},
  };
  for (const auto& [picture, button, expected] : cases) {
    open(picture, 2);
    engine::audio().loopEffect("Shower.mp3");  // The trace shows only the end of loops.
    forgetEvents();
    tap(button);
    std::string heard;
    for (const replay::Event& event : events()) {
      // The joined kinds tell the order: "stop effect " means that the loop was cut off before the
      // tap sounded, "effect " that it played on. Of these cases only the braid's home button
      // leaves it running.
      if (event.kind == "effect" || event.kind == "stop") heard += event.kind + ' ';
    }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(screen(), button == kStylingNext ? "MakeUp" : "Level Screen");
  }
}

TEST_F(Styling, BackKeyLeavesEvenWithAToolInHand) {
  open(kCurlsPicture);
  game().down(kCombButton);
  game().move({470, 530});
  game().back();
  // The finger is lifted after the back key, so the scene gets this touch when it has already been
  // told to leave. The global tool_particle3 must be null once it is gone.
  game().up({470, 530});
  wait(2);
  EXPECT_EQ(screen(), "Level Screen");
  EXPECT_EQ(game::tool_particle3, nullptr);
}

}  // namespace
}  // namespace testing_support
