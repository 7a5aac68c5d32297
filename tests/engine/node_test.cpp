/*
 * Checks on a live stage how nodes are ordered, measured and drawn, how pictures are shared and
 * released, and how bars and menu items respond. Geometry tests set properties and compare the
 * resulting box, in coordinates whose y axis points up. Picture tests hold weak pointers, which
 * show when the cache lets go of a picture without keeping it alive themselves.
 */
#include <gmock/gmock.h>

#include "engine/menu.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using NodeTest = testing_support::StageTest;

TEST_F(NodeTest, ChildrenSortByZOrderAndSettingItAgainComesToTheFront) {
  Node& first = stage().addChild(std::make_unique<Node>(), 1);
  Node& second = stage().addChild(std::make_unique<Node>(), 1);
  Node& behind = stage().addChild(std::make_unique<Node>(), -1);
  EXPECT_THAT(stage().children(), ElementsAre(&behind, &first, &second));
  // The value is unchanged, but setting it again moves the node behind its equals in the list, so
  // it is drawn after them.
  first.setZOrder(1);
  EXPECT_THAT(stage().children(), ElementsAre(&behind, &second, &first));
  EXPECT_EQ(first.tag(), -1);
}

TEST_F(NodeTest, BoxFollowsAnchorAndClockwiseRotationButNotVisibility) {
  Node& node = addNode({200, 100}, {40, 100});
  // The anchor is the middle of the lower edge, so the box runs from 200 - 20 = 180 to 220 across
  // and from 100 to 200 up.
  node.setAnchor({0.5f, 0});
  node.setVisible(false);
  node.setOpacity(0);
  EXPECT_EQ(node.box(), (Rect{180, 100, 40, 100}));
  EXPECT_TRUE(node.box().contains({220, 200})) << "edges count";
  EXPECT_FALSE(node.box().contains({220.1f, 200}));

  // Turned clockwise about the anchor, the node's height of 100 now reaches right, up to x = 300,
  // and not left.
  node.setRotation(90);
  EXPECT_TRUE(node.box().contains({295, 100}));
  EXPECT_FALSE(node.box().contains({105, 100}));
}

TEST_F(NodeTest, ScaleZeroContainsNothingYetOverlapsAndConvertsWithoutNaN) {
  Node& node = addNode({200, 100});
  node.setScale(0);
  EXPECT_FALSE(node.box().contains({200, 100}));
  // The box has shrunk to a point, which still meets a rectangle around it.
  EXPECT_TRUE(node.box().overlaps({190, 90, 20, 20}));
  // Undoing a scale of 0 would divide by zero, so the result must be kept finite.
  const Point local = node.worldToLocal({200, 100});
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
  auto& layer = stage().add<Layer>();
  layer.setPosition({10, 20});
  layer.setScaleX(0.5f);
  // The corner at 10 puts the centre at 10 + 512 = 522. Half of the width of 1024 then starts at
  // 522 - 256 = 266.
  EXPECT_EQ(layer.box(), (Rect{266, 20, 512, 768}));
  EXPECT_EQ(layer.worldToLocal({266, 20}), (Point{0, 0}));
}

TEST_F(NodeTest, SpriteKeepsItsRectangleAndItsTextureThroughAPurge) {
  auto& sprite = stage().add<Sprite>("play.png");
  const Size size = sprite.size();
  const std::weak_ptr<Texture> first = sprite.texture();
  sprite.setTexture("Setting_home.png");
  EXPECT_EQ(sprite.size(), size);

  // The sprite gave up its first picture, so that one goes. The second is in use and must stay the
  // same object.
  textures().dropUnused();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(textures().get("Setting_home.png"), sprite.texture());
}

TEST_F(NodeTest, UnusedPicturesDoNotPileUpWithinAScene) {
  const std::shared_ptr<Texture> held = textures().get("play.png");
  const std::weak_ptr<Texture> kept = held;
  const std::weak_ptr<Texture> unused = textures().get("Main_Background.png");
  // One more picture does not push out an unused one. The three loaded below do, while the held
  // one stays.
  textures().get("done.png");
  EXPECT_FALSE(unused.expired());

  for (const char* file : {"Level_Background.png", "dress_Background.png", "Setting_home.png"}) {
    textures().get(file);
  }
  EXPECT_TRUE(unused.expired());
  EXPECT_FALSE(kept.expired());
}

TEST_F(NodeTest, MissingPictureIsReportedOnceAndShowsNothing) {
  stage().add<Sprite>("nowhere.png");
  // The purge must not make the cache forget that the file was already reported.
  textures().dropUnused();
  stage().add<Sprite>("nowhere.png");
  EXPECT_TRUE(game().sprites().empty());
  EXPECT_THAT(takeMissingAssets(), ElementsAre("nowhere.png"));
}

TEST_F(NodeTest, ProgressBarUncoversFromItsEdge) {
  auto& bar = stage().add<ProgressBar>("play.png", ProgressBar::Fill::kFromTop);
  bar.setPosition(kDesignCentre);
  EXPECT_FALSE(shows("play.png"));
  bar.run(forever(progressFromTo(1, 0, 100)));
  // A quarter into the second round the bar shows its upper quarter, so the top edge stays put and
  // the lower edge moves.
  wait(1.25);
  const Rect shown = spriteOf("play.png")->box;
  EXPECT_NEAR(shown.top(), bar.box().top(), 0.01);
  EXPECT_NEAR(shown.height, bar.size().height / 4, 0.01);
}

TEST_F(NodeTest, MenuItemActsWhenTheFingerIsLiftedOnIt) {
  int presses = 0;
  auto& item =
      stage().add<Menu>().add<MenuItem>("play.png", "done.png", [&](MenuItem&) { ++presses; });
  item.setPosition(kDesignCentre);

  game().down(kDesignCentre);
  EXPECT_TRUE(shows("done.png"));
  game().up({10, 10});
  EXPECT_TRUE(shows("play.png"));
  // A touch that starts elsewhere and ends on the item does not press it.
  drag({{10, 10}, kDesignCentre});
  EXPECT_EQ(presses, 0);

  tap(kDesignCentre);
  item.setEnabled(false);
  tap(kDesignCentre);
  // The enabled tap counts and the one after disabling does not.
  EXPECT_EQ(presses, 1);
}

}  // namespace
