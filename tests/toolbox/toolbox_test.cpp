/*
 * Exercises the toolbox helpers one family at a time: sounds, counters, movement effects, hit
 * tests, drawing order, labels, the loading screen, physics bodies and the spa's position tables.
 * Most tests run on the bare stage and check what a player would notice, such as positions,
 * sprites, sounds and pixels; where a helper reads a file, the test launches again with a small
 * one of its own. The language tests open the real main menu instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "Classes/toolbox/custom_actions.h"
#include "Classes/toolbox/language_selection.h"
#include "Classes/toolbox/moves.h"
#include "Classes/toolbox/odds_and_ends.h"
#include "Classes/toolbox/rigid_bodies.h"
#include "Classes/toolbox/spa_view_config.h"
#include "Classes/toolbox/widgets.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace game;
using namespace testing_support;
using testing::ElementsAre;
using ToolboxTest = StageTest;
using LanguageSelectionTest = GameTest;

TEST_F(ToolboxTest, NamedSoundsAndSparkles) {
  for (const auto play :
       {TapButtonSound, PopupOpenSound, PopupCloseSound, PutSound, ToolEntrySound})
    play();
  EXPECT_THAT(effectsPlayed(),
              ElementsAre("Tap Button.mp3", "window pop up open.mp3", "window pop up close.mp3",
                          "put sound.mp3", "tool entry.mp3"));
  forgetEvents();
  // If the four sounds are equally likely, sixty draws leave one out about once in eight million
  // runs.
  for (int i = 0; i < 60; ++i) PlaySparkle();
  const auto played = effectsPlayed();
  EXPECT_THAT(std::set(played.begin(), played.end()),
              ElementsAre("Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"));
}

TEST_F(ToolboxTest, CountersAreStored) {
  // The format pads the number to two digits, which gives "gems07".
  const std::string key = getFormatedString("gems%02d", 7);
  for (const auto count : {IncrementItem, IncrementItem, IncrementItem, DecrementItem}) count(key);
  EXPECT_EQ(GetValueForKey(key), 2);
  // A second reader opens the file itself, which shows that the count was written to disk and not
  // just kept in memory.
  EXPECT_EQ(StoredKeys(game().dataFolder() / "stored_keys.json").getInt("gems07"), 2);
}

TEST_F(ToolboxTest, PulsesDoNotStackAndMovesArrive) {
  Node& plain = addNode();
  Node& narrow = addNode();
  Node& tapped = addNode();
  Node& tool = addNode();
  Node& icon = addNode();
  narrow.setScaleX(0.5f);
  icon.setVisible(false);
  ScaleInOutEffect(plain);
  // A second pulse on the same node must not add an action, which the count of 1 below checks.
  ScaleInOutEffect(plain, 0);
  ScaleInOutEffect(narrow, 1);
  TapEffect(tapped);
  MoveToPositionEffect(tapped, {30, 40}, 1);
  ToolBackToPositionEffect(tool, icon, {70, 80}, 1);
  wait(0.15);
  EXPECT_GT(tapped.scaleX(), 1.1f);
  // The icon has to stay hidden while the tool is still on its way back.
  EXPECT_FALSE(icon.isVisible());
  // Now 1.5 seconds have passed: the moves of one second are over and the pulses stand at their
  // widest.
  wait(1.35);
  EXPECT_EQ(plain.actionCount(), 1);
  EXPECT_NEAR(plain.scaleX(), 1.1, 0.001);
  // The pulse adds 0.1 to the node's own scale. Multiplying by 1.1 would give 0.55.
  EXPECT_NEAR(narrow.scaleX(), 0.6, 0.001);
  EXPECT_EQ(tapped.position(), (Point{30, 40}));
  EXPECT_EQ(tool.position(), (Point{70, 80}));
  EXPECT_TRUE(icon.isVisible() && !tool.isVisible());
}

TEST_F(ToolboxTest, HitTestCrossesParents) {
  Node& tool = addNode({100, 100});
  auto& target = addNode({500, 125}).add<Node>();
  target.setSize({20, 20});
  // The point is counted from the tool's lower left corner at (50, 75), so it lies at (460, 110)
  // on the stage. The target covers (450, 100) to (470, 120), as its parent's corner is at (450,
  // 100).
  EXPECT_TRUE(isObjectIntersect({410, 35}, tool, target));
  // This point is (60, 85) on the stage. It would fall inside the target if its coordinates were
  // taken for the target's own.
  EXPECT_FALSE(isObjectIntersect({10, 10}, tool, target));
}

TEST_F(ToolboxTest, OrderAndTagSteps) {
  Sprite& nested = createSprite(addNode(), "play.png", kDesignCentre);
  Sprite& middle = createSprite(stage(), "done.png", kDesignCentre);
  createSprite(stage(), textures().get("shining.png"), kDesignCentre);
  // The nested sprite sits in the node added first, so without the global order it would be drawn
  // below the others. Both steps take no time and finish in the single frame that follows.
  nested.run(sequence(CCTagChange(7), CCZorderGlobal(1)));
  middle.run(CCZorderChange(2));
  frames(1);
  std::vector<std::string> drawn;
  for (const auto& batch : game().drawList().batches()) drawn.push_back(batch.texture->name());
  EXPECT_THAT(drawn, ElementsAre("shining.png", "done.png", "play.png"));
  EXPECT_EQ(game().sprites().back().file, "play.png");
  EXPECT_EQ(nested.tag(), 7);
}

TEST_F(ToolboxTest, SoundStepEndsItsSoundWhenItEndsOrIsStopped) {
  const CCSoundAction hum("comb.mp3", 1, 1);
  Node& node = addNode();
  node.run(hum);
  wait(0.9);
  // The sound lasts one second, so it still plays after 0.9 and is gone 0.1 later.
  EXPECT_THAT(game().loops(), ElementsAre("comb.mp3"));
  EXPECT_EQ(std::to_string(hum.getID()), events().back().fields[0]);
  wait(0.1);
  EXPECT_TRUE(game().loops().empty());
  node.run(hum);
  // Stopped before any frame has run, the step must still end its sound.
  node.stopAllActions();
  EXPECT_TRUE(game().loops().empty());
}

TEST_F(ToolboxTest, LabelsDrawTheirTextInTheirColour) {
  // The first label takes this file from the asset folder, the second asks for a font by its
  // system name.
  launchStage({{"font.ttf", readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}});
  // Full blocks leave no gaps inside a glyph, so a pixel within one has the label's pure colour.
  const Sprite& block = createLabel(stage(), "██", "font.ttf", 80, {200, 400}, {255, 0, 0}, 0);
  const Sprite& longer =
      createLabelSystem(stage(), "████", "DejaVuSans", 80, {600, 400}, {0, 0, 255}, 0);
  EXPECT_NEAR(longer.size().width, 2 * block.size().width, 3);
  const replay::Picture picture = game().picture();
  // An even number of blocks meets at the label's centre, so the pixel is taken 20 points to the
  // left of that seam.
  EXPECT_EQ(picture.at({180, 400}), (Color{255, 0, 0}));
  EXPECT_EQ(picture.at({580, 400}), (Color{0, 0, 255}));

  EXPECT_TRUE(createLabel(stage(), "lost", "none.ttf", 20, {}, {}, 0).box().isEmpty());
  EXPECT_THAT(takeMissingAssets(), ElementsAre("none.ttf"));
}

TEST_F(ToolboxTest, LoadingScreenCoversAButtonUntilRemoved) {
  int presses = 0;
  // Makes `createBackground` take its second picture.
  isIphone5 = true;
  createBackground(stage(), "play.png", "done.png");
  EXPECT_EQ(spriteOf("done.png")->box, (Rect{0, 0, 1024, 768}));
  createButton(stage(), "play.png", "play.png", [&](MenuItem&) { ++presses; }, {100, 100});
  LanguageID = 19;
  AddLoadingScreen(stage());
  EXPECT_TRUE(shows("Loading_Loading.png") && shows("MS_Title13.png"));
  // This tap lands on the button's place but must not reach it, so just the one after the removal
  // is counted.
  tap({100, 100});
  RemoveLoadingScreen(stage());
  tap({100, 100});
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(shows("Loading_Bgipad.png"));
}

TEST_F(ToolboxTest, BodiesComeToRestOnAWall) {
  std::string square = "<array>";
  // Four corners as x and y in turn, from (-16, -16) round to (-16, 16): a square of 32 points.
  for (const int number : {-16, -16, 16, -16, 16, 16, -16, 16})
    square += format("<real>%d</real>", number);
  // The empty array is a first polygon without corners. It has to be logged and skipped without
  // losing the square after it.
  launchStage({{"shapes.plist", plist("<key>die</key><dict><key>polygons</key><array><array/>" +
                                      square + "</array></array></dict>")}});
  ShapeLibrary shapes;
  shapes.AddGB2ShapeFile("shapes.plist");
  b2World world({0, -10});
  AddWall(world, {0, 64}, {1024, 64});
  const b2Body& box = AddBox(world, addNode({160, 300}, {64, 64}));
  const b2Body* die = shapes.AddBodyUsingShapes(world, addNode({640, 300}), "die");
  EXPECT_EQ(shapes.AddBodyUsingShapes(world, addNode(), "ball"), nullptr);
  EXPECT_TRUE(logged("is no polygon"));

  // Five seconds of simulated time. The fall takes little more than one, and the rest lets the
  // bodies settle.
  for (int step = 0; step < 300; ++step) world.Step(1 / 60.0f, 8, 3);
  // 32 points make one unit of the world. The wall at 64 is at height 2, and half of the box adds
  // 1. The die, half as large, rests at 2.5.
  EXPECT_LT(b2Distance(box.GetPosition(), {5, 3}), 0.05);
  EXPECT_LT(b2Distance(die->GetPosition(), {20, 2.5f}), 0.05);
}

TEST_F(ToolboxTest, SpaPositionsComeFromTheirDictionary) {
  // A coordinate is either a plain string or a dictionary from index to string, for objects that
  // occur several times.
  const auto entry = [](const char* name, const std::string& x, const std::string& y) {
    return format("<key>%s</key><dict><key>PosX</key>%s<key>PosY</key>%s</dict>", name, x.c_str(),
                  y.c_str());
  };
  const std::string two =
      "<dict><key>0</key><string>1</string><key>1</key><string>2.5</string></dict>";
  const std::string one = "<dict><key>0</key><string>9</string></dict>";
  launchStage(
      {{"SpaConfig.plist", plist(entry("Face", "<string>3</string>", "<string>4</string>") +
                                 entry("Pimple", two, two) + entry("EyebrowHair", one, two))}});
  SpaViewConfig::Initialize();
  EXPECT_EQ(SpaViewConfig::PositionOfObject("Face"), (Point{3, 4}));
  EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), (Point{2.5f, 2.5f}));
  // The x comes from `one` and the y from `two`, each at index 0.
  EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(0), (Point{9, 1}));
  EXPECT_EQ(SpaViewConfig::totalPimple(), 2);
  // One x and two ys count as a single hair.
  EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 1);
}

TEST_F(LanguageSelectionTest, EachFlagStoresItsLanguageAndReturnsToTheMenu) {
  openMainMenu();
  int item = 0;
  // The languages stand in the order of the flag pictures, from Language_0.png to Language_10.png.
  for (const int language : {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13}) {
    scenes().running()->add<LanguageSelection>();
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    tapSprite(format("Language_%d.png", item++));
    EXPECT_EQ(storedKeys().getInt("MyMultiLanguageID"), language);
    // The popup needs time to go away, and it must be gone before the next round opens another.
    wait(1.7);
    EXPECT_FALSE(shows("PopUp_Box.png") || isMultiLanguagePopupOpen);
  }
  EXPECT_TRUE(storedKeys().getBool("IsLocalAppLanguage"));
}

TEST_F(LanguageSelectionTest, ClosingBringsThePromotionBack) {
  openMainMenu();
  scenes().running()->add<LanguageSelection>();
  // Opening the menu and the popup may have called the host as well; from here on, the calls
  // belong to the closing.
  forgetEvents();
  tapSprite("PopUp_Close.png");
  EXPECT_THAT(hostCalls(), ElementsAre("showMore", "mainScreenTrue"));
  EXPECT_FALSE(shows("PopUp_Box.png") || isMultiLanguagePopupOpen);
}

}  // namespace
