// Bursts, hints, jellies, the image change and the settings panel's other layouts.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/hint_animation.h"
#include "Classes/frame/image_change.h"
#include "Classes/frame/my_effect.h"
#include "Classes/frame/particle_setup.h"
#include "Classes/frame/setting_panel.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using EffectsTest = testing_support::StageTest;

constexpr const char* kHand = "Common_Indication_Hand.png";
constexpr const char* kRing = "Indication2.png";

TEST_F(EffectsTest, PendingBurstKeepsItsTimeAndTakesTheLatestKind) {
  auto& bursts = ParticleSetup::addTo(stage(), 0);
  bursts.ResetParticle(false, {10, 10}, 0.5f);
  // Asking again while a burst is pending changes its kind but not its time: it comes after 30
  // frames, the first call's 0.5 s, and not after 6, the second call's 0.1 s.
  bursts.ResetParticle(true, {20, 20}, 0.1f);
  frames(29);
  EXPECT_EQ(bursts.childCount(), 0U);
  frames(1);
  // The first burst is out by now, so this one is a burst of its own with its own sound.
  bursts.ResetParticle(false, {30, 30}, 0);
  wait(10);
  EXPECT_THAT(effectsPlayed(), ElementsAre("particle 2.mp3", "particle 1.mp3"));
  ASSERT_EQ(bursts.childCount(), 2U);
  // This kind ignores the point it was given, {20, 20}, and has a fixed place, while the other
  // kind below appears where it was asked to.
  EXPECT_EQ(bursts.children()[0]->position(), (Point{512, 768}));
  EXPECT_EQ(bursts.children()[1]->position(), (Point{30, 30}));
}

// A burst often comes with the tap that leaves a scene, when the pictures that no node holds are
// let go and the next scene's are queued for decoding. Its picture does not wait behind them.
TEST_F(EffectsTest, BurstIsDrawnAtOnceAfterUnusedPicturesAreLetGo) {
  launchStage({}, {.draw = true});
  auto& bursts = ParticleSetup::addTo(stage(), 0);
  // In real time, because pictures are decoded beside the frames.
  for (int frame = 0; frame < 30; ++frame) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  textures().dropUnused();
  // Reading the figures also starts them afresh, so this discarded call keeps the warm-up frames
  // out of the count below.
  game().stats();
  bursts.ResetParticle(false, kDesignCentre, 0);
  frames(3);
  const replay::Stats stats = game().stats();
  EXPECT_EQ(stats.framesHeld, 0);
  // Without this, no frames held could simply mean that no frames were shown.
  EXPECT_GT(stats.framesShown, 0);
}

TEST_F(EffectsTest, HandAndRingWaitTheirDelayAndHidingCancelsThem) {
  auto& hints = stage().add<HintAnimation>();
  hints.BlinkHint({300, 300}, 0.6f);
  hints.RoundHint({500, 500}, 0.6f);
  // Just short of the 0.6 s delay. The next wait ends at 0.7 s, a tenth of a second after both
  // hints are due.
  wait(0.55);
  EXPECT_TRUE(game().sprites().empty());
  wait(0.15);
  EXPECT_EQ(spriteOf(kHand)->opacity, 255);
  EXPECT_EQ(spriteOf(kRing)->box.width, hints.ring().size().width / 2);
  wait(0.7);
  EXPECT_FALSE(shows(kHand)) << "between two blinks";

  hints.HideHint();
  hints.RoundHint({500, 500}, 1);
  // Hidden before its one-second delay is over, the ring must not turn up later; the wait of two
  // seconds goes well past that moment.
  hints.HideRoundHint();
  wait(2);
  EXPECT_TRUE(game().sprites().empty());
}

TEST_F(EffectsTest, TravellingHandsAndOtherRings) {
  auto& hints = stage().add<HintAnimation>();
  hints.OneWayHintAnimation({100, 300}, {500, 300}, 1, 2);
  wait(1.5);
  // The path runs along y = 300, yet the centre is at 250: the picture is set off from the point
  // it travels by.
  EXPECT_NEAR(distance(spriteOf(kHand)->box.centre(), {350, 250}), 0, 0.1);
  wait(0.5);
  EXPECT_FALSE(shows(kHand));
  hints.TwoWayHintAnimation({100, 300}, {500, 300}, 1, 1);
  wait(1.75);
  EXPECT_NEAR(spriteOf(kHand)->box.centre().x, 250, 0.1);

  hints.RoundHint_small({500, 500}, 0);
  wait(1.01);
  EXPECT_NEAR(hints.ring().scaleX(), 0.4, 0.02);
  hints.RoundBlinkHint({500, 500}, 0);
  wait(0.2);
  const auto rings = spritesOf(kRing);
  ASSERT_EQ(rings.size(), 2U);
  // The two rings fade against each other, so their opacities add up to full, for instance 200 +
  // 55. The tolerance leaves room for rounding each of them.
  EXPECT_NEAR(rings[0].opacity + rings[1].opacity, 255, 2);
  hints.HideRoundBlinkHint();
  EXPECT_FALSE(shows(kRing));
}

TEST_F(EffectsTest, WobbleSwingsUntilStoppedWithAllElse) {
  auto& hints = stage().add<HintAnimation>();
  Node& node = addNode();
  hints.setRotateEffect(node);
  // An action that has nothing to do with the wobble. The node is idle afterwards only if stopping
  // the wobble stops every other action too.
  node.run(delay(9));
  wait(1.6);
  EXPECT_FLOAT_EQ(node.rotation(), -5);
  hints.stopRotateEffect(node);
  EXPECT_FALSE(node.isBusy());
  EXPECT_EQ(node.rotation(), 0);
}

TEST_F(EffectsTest, JelliesAndPulsesPassThroughTheirShapes) {
  auto& hints = stage().add<HintAnimation>();
  struct Case {
    std::function<void(Node&)> start;
    double when;
    Point scale;
    // Seconds from the start, like `when`, so the second wait in the loop is the difference: for
    // the first row 0.3 s and then 0.6 - 0.3 = 0.3 s.
    double backAtRest;
  };
  for (const Case& c : std::vector<Case>{
           {[](Node& n) { MyEffect::ShakingJelly(n, 0.1f, 0.1f); }, 0.3, {1, 1.2f}, 0.6},
           {[](Node& n) { MyEffect::SimpleJelly(n, 0.1f); }, 0.3, {1.2f, 1}, 0.5},
           {[](Node& n) { MyEffect::BouncingJelly(n, 0.1f, 0.2f); }, 0.3, {1.2f, 0.9f}, 0.7},
           {[](Node& n) { MyEffect::SmartJelly(n, 0.4f, 0.1f); }, 0.1, {1, 0.4f}, 0.5},
           {ScaleInOutEffectOnce, 0.2, {1.1f, 1.1f}, 0.4},
           {[&](Node& n) { hints.ToolPut(n); }, 0.2, {0.9f, 1.1f}, 0.3},
           {[&](Node& n) { hints.setScalingEffect(n); }, 0.9, {1.1f, 1.1f}, 1.2},
           {[&](Node& n) { hints.setScalingEffect(n, 1); }, 1.3, {1.1f, 1.1f}, 1.6},
       }) {
    Node& node = addNode();
    // Starting off full size shows that the effects work towards fixed scales. One that multiplied
    // the current scale would end at 0.85 and not at 1.
    node.setScaleX(0.85f);
    c.start(node);
    wait(c.when);
    EXPECT_NEAR(distance({node.scaleX(), node.scaleY()}, c.scale), 0, 0.001) << c.backAtRest;
    wait(c.backAtRest - c.when);
    EXPECT_NEAR(distance({node.scaleX(), node.scaleY()}, {1, 1}), 0, 0.001) << c.backAtRest;
  }
}

TEST_F(EffectsTest, EndlessPulseStopsAtFullSize) {
  auto& hints = stage().add<HintAnimation>();
  Node& node = addNode();
  hints.setScalingEffect(node);
  wait(0.3);
  // Stopped in the middle of a pulse, the node must come back to exactly 1 and not stay at the
  // size it had reached.
  hints.StopScalingEffect(node);
  wait(0.1);
  EXPECT_EQ(node.scaleX(), 1);
}

TEST_F(EffectsTest, ImageChangeSwapsAfterItsDelayUnlessStopped) {
  Sprite& sprite = createSprite(stage(), "play.png", kDesignCentre);
  sprite.run(CCImageChange("shining.png", 0.1f));
  frames(3);
  // Three frames are 0.05 s, half the delay, so the change to shining.png is dropped before it
  // happens.
  sprite.stopAllActions();
  sprite.run(sequence(CCImageChange("done.png", 0.1f), CCImageChange("Setting_home.png", 0.1f)));
  // The delay of 0.1 s is six frames: after five the old picture is still up, after seven the new
  // one is.
  frames(5);
  EXPECT_TRUE(shows("play.png"));
  frames(2);
  EXPECT_TRUE(shows("done.png"));
  frames(6);
  EXPECT_TRUE(shows("Setting_home.png"));
  // Showing the last picture is not yet the end of the action: at frame 13 the sprite is still
  // busy, and by frame 19 it is idle.
  EXPECT_TRUE(sprite.isBusy());
  frames(6);
  EXPECT_FALSE(sprite.isBusy());
}

TEST_F(EffectsTest, SettingsPanelLayouts) {
  resetGlobals();
  // Expected places are worked out from the button picture's own size, so they follow the picture
  // if it changes.
  const auto [w, h] = textures().get("Setting_1_1.png")->size();
  struct Case {
    SettingPanel::Mode mode;
    Point toggle, musicItem, previous, next;
  };
  // Stands for a sprite that is not shown, on both sides of the comparison: an item that should be
  // missing and is gives a distance of 0, and one that shows up after all fails.
  constexpr Point kUnseen{-1, -1};
  // Fanned items lie 1.1 pictures apart, while a step item beside the toggle leaves a gap of 10:
  // with w = 100, 55 + 100 + 10 = 165. A panel that fans sideways needs that row for itself, so
  // the step item on its side moves below the toggle.
  for (const Case& c : std::vector<Case>{
           {SettingPanel::kLeftFanningDown,
            {55, 708},
            {55, 708 - 1.1f * h},
            {65 + w, 708},
            {974, 708}},
           {SettingPanel::kLeftFanningRight,
            {55, 708},
            {55 + 1.1f * w, 708},
            {55, 698 - w},
            {974, 708}},
           {SettingPanel::kRightFanningDown,
            {969, 708},
            {969, 708 - 1.1f * h},
            {50, 708},
            {959 - w, 708}},
           {SettingPanel::kRightFanningLeft,
            {969, 708},
            {969 - 1.1f * w, 708},
            {50, 708},
            {969, 698 - w}},
           {SettingPanel::kFixedWithStepsBeside, {55, 708}, kUnseen, {55, 698 - h}, {65 + w, 708}},
           {SettingPanel::kFixedWithStepsApart, {55, 708}, kUnseen, {65 + w, 708}, {974, 708}},
       }) {
    // Takes away the last round's panel, whose sprites have the same file names and could be found
    // instead.
    stage().removeAllChildren();
    stage().add<SettingPanel>().setSettingPanel(true, true, c.mode);
    tap(c.toggle);
    wait(2);
    for (const auto& [file, place] : {std::pair{"Setting_2_1.png", c.musicItem},
                                      {"Setting_previous.png", c.previous},
                                      {"Setting_next.png", c.next}}) {
      const auto item = spriteOf(file);
      EXPECT_LT(distance(item ? item->box.centre() : kUnseen, place), 0.1) << file << c.mode;
    }
  }
}

TEST_F(EffectsTest, StepItemsStepOnceAndStopTheParentsTimers) {
  for (const auto& [file, level] :
       {std::pair{"Setting_previous.png", 2}, {"Setting_next.png", 4}}) {
    whichLevel = 3;
    stage().removeAllChildren();
    stage().add<SettingPanel>().setSettingPanel(true, true, SettingPanel::kLeftFanningDown);
    // Set on the panel's parent and due within the wait below, so it fails the test unless
    // stepping has stopped it.
    stage().after("timer", 1, [] { ADD_FAILURE(); });
    tapSprite(file);
    // The second tap must do nothing: from level 3, two steps would give 1 or 5 instead of 2 or 4.
    tapSprite(file);
    wait(1);
    EXPECT_EQ(whichLevel, level);
  }
}

TEST_F(EffectsTest, NextItemBeckonsAndStepsAgainOnceTheMenuIsBack) {
  whichLevel = 1;
  auto& panel = stage().add<SettingPanel>();
  panel.setSettingPanel(false, true, SettingPanel::kLeftFanningDown);
  const float width = spriteOf("Setting_next.png")->box.width;
  panel.next_method();
  wait(0.9);
  EXPECT_NEAR(spriteOf("Setting_next.png")->box.width, 0.9 * width, 0.1);

  tapSprite("Setting_next.png");
  // A step locks the item, and this call frees it again. The level goes from 1 to 2 and then to 3;
  // without the call the second tap would be lost and it would stay at 2.
  panel.Share_Manage_Click();
  tapSprite("Setting_next.png");
  EXPECT_EQ(whichLevel, 3);
}

}  // namespace
