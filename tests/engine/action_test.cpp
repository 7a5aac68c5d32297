/*
 * Pins down, tick by tick, how actions and keyed timers advance on the nodes of a running stage.
 * The clock makes sixty ticks a second, so a step of 0.1 seconds lasts six frames. In each tick
 * the actions step before the timers, and both belong to the node they were started on. Tests
 * start them, advance time with frames or wait, and then read the node or a log filled by
 * callbacks.
 */
#include <gmock/gmock.h>

#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using ActionTest = testing_support::StageTest;
using TimerTest = testing_support::StageTest;

TEST_F(ActionTest, LandsExactlyOnTheFrameThatItIsDue) {
  Node& node = addNode({0.1f, 0.2f});
  // The targets are not round in binary and the comparisons below are exact, so the last step must
  // set the target itself, not a sum that carries rounding errors.
  node.run(together(easeBackOut(moveTo(0.1f, {333.3f, 7.7f})), easeSineIn(scaleTo(0.1f, 0.85f)),
                    rotateTo(0.1f, 33.3f), fadeTo(0.1f, 150)));
  frames(5);
  EXPECT_GT(node.position().x, 333.3f) << "it overshoots";
  frames(1);
  EXPECT_FALSE(node.isBusy());
  EXPECT_EQ(node.position(), (Point{333.3f, 7.7f}));
  EXPECT_EQ(node.scaleX(), 0.85f);
  EXPECT_EQ(node.rotation(), 33.3f);
  EXPECT_EQ(node.opacity(), 150);
}

TEST_F(ActionTest, MoveTakesItsDistanceWhenItsStepStartsAndAddsToOthers) {
  Node& node = addNode();
  node.run(sequence(delay(1), moveTo(1, {100, 0})));
  // The node is moved while the delay still runs. The move then starts from 60, and half of the
  // remaining 40 gives 80.
  node.setPosition({60, 0});
  wait(1.5);
  EXPECT_NEAR(node.position().x, 80, 0.01);
  node.run(jumpBy(0.5f, {0, 30}, 70, 1));
  wait(0.25);
  // Halfway through the jump the node has half of the 30 rise plus the full height of 70, which
  // makes 85. The sideways move goes on meanwhile.
  EXPECT_NEAR(node.position().y, 85, 0.01);
  wait(0.25);
  EXPECT_NEAR(distance(node.position(), {100, 30}), 0, 0.01);
}

TEST_F(ActionTest, LaterScaleWinsAndRotationTakesTheShortWay) {
  Node& node = addNode();
  node.setRotation(350);
  node.run(scaleTo(1, 3));
  node.run(scaleTo(1, 0));
  node.run(rotateTo(1, 10));
  // From 350 to 10 the short way is 20 degrees forward, so halfway is 360. The scale is halfway
  // from 1 to 0, with no share from the earlier action towards 3.
  wait(0.5);
  EXPECT_FLOAT_EQ(node.scaleX(), 0.5f);
  EXPECT_NEAR(std::remainder(node.rotation(), 360), 0, 0.01);
}

TEST_F(ActionTest, ZeroLengthStepsApplyInFullAlsoInsideARepeat) {
  Node& node = addNode();
  // Steps of no length share a tick with their neighbours, so three rounds of six ticks end on
  // tick 18.
  node.run(repeat(sequence(moveBy(0, {1, 0}), delay(0.1f), moveBy(0, {0, 1})), 3));
  Node& spinner = addNode();
  // A round that takes no time would repeat without end inside one tick if it were not limited to
  // one.
  spinner.run(forever(moveBy(0, {1, 0})));
  frames(18);
  EXPECT_EQ(node.position(), (Point{3, 3}));
  EXPECT_FALSE(node.isBusy());
  EXPECT_EQ(spinner.position().x, 18) << "an endless round of no length runs once a tick";
}

TEST_F(ActionTest, StoppingAndCountingCoverTheNodeAloneAndEndABlinkVisible) {
  Node& node = addNode();
  auto& child = node.add<Node>();
  child.run(delay(1));
  node.run(sequence(blink(1, 2), hide()));
  frames(2);
  EXPECT_FALSE(node.isVisible());
  // The sequence counts as one action, and the child's delay is not included.
  EXPECT_EQ(node.actionCount(), 1);
  node.stopAllActions();
  wait(0.5);
  EXPECT_TRUE(node.isVisible());
  EXPECT_FALSE(node.isBusy());
  EXPECT_TRUE(child.isBusy());
}

TEST_F(ActionTest, CallbackMayRemoveItsOwnNodeOrRestartItsActions) {
  bool wentOn = false;
  // The node is destroyed while its own sequence is being stepped, so the step after it must not
  // run.
  addNode().run(sequence(removeSelf(), call([&] { wentOn = true; })));
  Node& timed = addNode();
  timed.after("go", 0, [&] { timed.removeFromParent(); });
  Node& restarted = addNode();
  restarted.run(sequence(call([&] {
                           // Stopping inside a callback drops the rest of the sequence, yet the
                           // action started right after it must survive.
                           restarted.stopAllActions();
                           restarted.run(place({5, 5}));
                         }),
                         call([&] { wentOn = true; })));
  frames(2);
  EXPECT_FALSE(wentOn);
  EXPECT_THAT(stage().children(), ElementsAre(&restarted));
  EXPECT_EQ(restarted.position(), (Point{5, 5}));
}

TEST_F(TimerTest, ArmingAPendingKeyKeepsItsDueTimeAndChangesItsInterval) {
  std::vector<long> fired;
  const auto note = [&] { fired.push_back(std::lround(game().time() * 60)); };
  stage().every("beat", 1, note);
  // The same key on another node is a separate timer, which fires at tick 15.
  addNode().after("beat", 0.25f, note);
  wait(0.5);
  // Armed again at tick 30, the timer still fires at 60. The new interval then gives 66 and 72,
  // and the cancel at tick 75 comes before 78.
  stage().every("beat", 0.1f, note);
  wait(0.75);
  stage().cancelTimer("beat");
  wait(1);
  EXPECT_THAT(fired, ElementsAre(15, 60, 66, 72));
}

TEST_F(TimerTest, ActionsStepFirstAndDelayZeroIsTheNextTick) {
  std::string order;
  stage().after("timer", 0, [&] {
    order += "timer ";
    // Arming the key from its own callback must not fire again within the same tick.
    stage().after("timer", 0, [&] { order += "again"; });
  });
  addNode().run(call([&] { order += "action "; }));
  frames(1);
  EXPECT_EQ(order, "action timer ");
  frames(1);
  EXPECT_EQ(order, "action timer again");
}

TEST_F(TimerTest, NothingRunsBeforeItsSceneEntersOrWhilePaused) {
  int fired = 0;
  auto waiting = std::make_unique<Node>();
  waiting->after("timer", 0.5f, [&] { ++fired; });
  waiting->run(sequence(delay(0.5f), call([&] { ++fired; })));
  // This second passes before the node is on the stage and does not count towards its half second.
  wait(1);
  stage().addChild(std::move(waiting));
  // With 29 ticks gone, one more completes the half second. The second spent in the background
  // adds nothing.
  frames(29);
  game().background();
  wait(1);
  EXPECT_EQ(fired, 0);
  game().foreground();
  frames(1);
  EXPECT_EQ(fired, 2);
}

}  // namespace
