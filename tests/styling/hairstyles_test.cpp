/*
 * Draws the strokes of the bow, the braid and the curls and checks which pictures of hair are then
 * on screen and in what order. The tests use open to restart the game and draw the strokes before
 * those of interest, add more with drawStrokes, and read the result with shown. The waits let the
 * effect of a stroke finish before it is judged.
 */
#include "Classes/styling/hair_style_view.h"
#include "tests/styling/styling_test.h"

namespace testing_support {
namespace {

using Hairstyles = Styling;

// The pictures of the hair once a stroke has had its effect.
struct Stage {
  std::string strands;
  // Numbers from Hair_img2_ for the bow and from Hair_img3_ for the curls, back to front. A number
  // repeats when several sprites share a picture.
  std::string pieces;
};

// The round tool shows no new picture in the bow and the curls: it only moves the strands.
TEST_F(Hairstyles, RoundToolSlidesTheStrandsAndThenFansThemOut) {
  const auto strandAt = [this](const char* file) { return spriteOf(file).value().box.centre().x; };
  const auto firstStrand = [&] { return strandAt("New_hair_img2_1.png"); };
  const auto lastStrand = [&] { return strandAt("New_hair_img2_5.png"); };
  // The distances that the outer strands travel in the first of the two strokes: in the bow the
  // first strand moves by +70 and the last by -40.
  for (const auto& [picture, right, left] :
       {std::tuple{kBowPicture, 70, 40}, std::tuple{kCurlsPicture, 10, 10}}) {
    open(picture, 4);
    const float first = firstStrand();
    const float last = lastStrand();
    drawStrokes(*this, 1);
    wait(0.5);
    EXPECT_NEAR(firstStrand(), first + right, 0.01);
    EXPECT_NEAR(lastStrand(), last - left, 0.01);
    drawStrokes(*this, 1);
    wait(1);
    EXPECT_GT(firstStrand(), first + right + 10);
    EXPECT_LT(lastStrand(), last - left - 10);
  }
}

TEST_F(Hairstyles, BraidShowsAPictureForEveryStroke) {
  open(kBraidPicture);
  // Pictures 4 and 7 are skipped, so the third stroke leads to 5 and the fifth to 8. The separate
  // pieces of hair appear only with the tenth stroke.
  for (const char* frame : {"2", "3", "5", "6", "8", "9", "10", "11", "12", "13"}) {
    EXPECT_EQ(shown("Hair_img1_"), "");
    drawStrokes(*this, 1);
    wait(0.7);
    EXPECT_EQ(shown("Hainr_Anim"), frame);
  }
  EXPECT_EQ(shown("Hair_img1_"), "8 9 10 11");
}

TEST_F(Hairstyles, BraidHangsStraightWhileItsFirstStrandSwingsAway) {
  open(kBraidPicture, 7);
  EXPECT_EQ(shown("Hainr_Anim"), "6");
  EXPECT_EQ(shown("Hair_img1_"), "3");
  // Calls the scene's method directly instead of waiting for the swing to end. Picture 6 stands in
  // until then; 10 is the one that the seventh stroke leads to in the test above.
  layer<game::HairStyleView>().lat_texture_change2();
  EXPECT_EQ(shown("Hainr_Anim"), "10");
}

TEST_F(Hairstyles, BowIsMadeOfItsStrandsOneByOne) {
  // Stages 4 to 6 are alike because strokes 5 and 6 belong to the round tool. In the last stage
  // piece 9 lies between 4 and 5 in depth, which is why the numbers are out of order.
  const Stage stages[] = {{"1", "4"},         {"1 2", "4"},       {"1 2 3", "4"},
                          {"1 2 3 4 5", "4"}, {"1 2 3 4 5", "4"}, {"1 2 3 4 5", "4"},
                          {"1 2 3 4", "4 5"}, {"2 3 4", "4 5 6"}, {"2 4", "4 5 6 7"},
                          {"", "4 9 5 6 7"}};
  open(kBowPicture);
  for (int stroke = 1; const auto& [strands, pieces] : stages) {
    drawStrokes(*this, 1);
    wait(1);
    EXPECT_EQ(shown("New_hair_img2_"), strands);
    EXPECT_EQ(shown("Hair_img2_"), pieces);
    EXPECT_EQ(shows("Hainr_Anim1.png"), stroke++ <= 4);
  }
}

TEST_F(Hairstyles, BowArrowTracedBeforeItAppearsNeverAppears) {
  open(kBowPicture, 8);
  ASSERT_FALSE(visibleArrow());
  game().down(kCombButton);
  // Nine moves trace the stroke while its arrow is still to come. The single arrow found
  // afterwards lies near x = 509 and not 567, so the late one was dropped.
  slide({567, 450}, {567, 180}, 30);
  wait(1);
  ASSERT_EQ(spritesOf("swipe_Arrow.png").size(), 1u);
  EXPECT_NEAR(spriteOf("swipe_Arrow.png")->box.centre().x, 509, 1);  // The next stroke's.
}

TEST_F(Hairstyles, CurlsAreGatheredRolledAndLetDown) {
  const Stage stages[] = {{"2 3 4 5 1", ""}, {"2 3 4", "6"},      {"3 4", "7 6"},
                          {"3", "7 7 7 6"},  {"", "7 7 7 7 7 6"}, {"", "7 7 7 7 7 7 6"},
                          {"", "6 8"}};
  // Six strokes are done already, so the stages are those of strokes 7 to 13.
  open(kCurlsPicture, 6);
  for (const auto& [strands, pieces] : stages) {
    drawStrokes(*this, 1);
    wait(1);
    EXPECT_EQ(shown("New_hair_img2_"), strands);
    EXPECT_EQ(shown("Hair_img3_"), pieces);
  }
}

TEST_F(Hairstyles, CombBecomesARollerAndLeavesTheCornerButtonsInSight) {
  open(kCurlsPicture, 8);
  EXPECT_TRUE(showsCornerButtons());
  EXPECT_EQ(shown("HairButton"), "5 2 3 4");
  game().down(kCombButton);
  game().move({200, 600});
  EXPECT_TRUE(shows("use_Comb.png"));
  wait(1);
  EXPECT_TRUE(shows("Roller.png"));
}

TEST_F(Hairstyles, ToolsReachAsFarToEachSideAsTheirStrokeAllows) {
  const struct {
    Point picture;
    int strokesBefore;
    Point button;
    Point firstPoint;
    // The point may lie from -left to right of the finger, measured along x. A negative left moves
    // the near limit to the right: -30 and 100 accept offsets from 30 to 100 and refuse 29 and
    // 101.
    float left, right;
  } cases[] = {
      {kBraidPicture, 0, kCombButton, {470, 553}, 30, 40},
      {kBraidPicture, 4, kRoundToolButton, {589, 513}, 0, 70},
      {kBowPicture, 6, kCombButton, {443, 482}, -30, 100},
      {kBowPicture, 7, kCombButton, {609, 486}, 60, 10},
      {kCurlsPicture, 6, kCombButton, {469, 481}, 30, 100},
      {kCurlsPicture, 7, kCombButton, {585, 484}, 60, 10},
      {kCurlsPicture, 12, kPinButton, {517, 329}, 35, 70},
  };
  for (const auto& [picture, strokesBefore, button, point, left, right] : cases) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    open(picture, strokesBefore);
    game().down(button);
    const auto reaches = [this, point = point](float dx) {
      // A mark from an earlier try would satisfy logged, so each try starts with an empty trace.
      forgetEvents();
      game().move(point - Point{dx, 40});
      return logged("HairMarked 0");
    };
    EXPECT_TRUE(reaches(-left) && reaches(right));
    EXPECT_FALSE(reaches(-left - 1) || reaches(right + 1));
  }
}

}  // namespace
}  // namespace testing_support
