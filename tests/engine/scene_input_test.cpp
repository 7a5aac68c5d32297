/*
 * Checks how scenes switch and who receives touches by letting each scene append what happens to
 * it to a string, then comparing the whole string. The fixture puts one such scene up and empties
 * its diary, so a test's text starts after that first "enter ". Scene requests take effect at a
 * frame, which is why a frame passes between a request and the check of its outcome.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/stage_test.h"

namespace {

using namespace engine;

// Writes down all that happens to it.
class Diarist : public Scene {
 public:
  explicit Diarist(std::string& diary, Claim claim = Claim::kShared)
      : diary_(diary), claim_(claim) {}

  Claim onTouchesBegan(Point finger) override {
    note("down", finger);
    return claim_;
  }
  void onTouchesMoved(Point finger) override { note("move", finger); }
  void onTouchesEnded(Point finger) override { note("up", finger); }
  void onBackKey() override { diary_ += "back "; }
  void onEnter() override { diary_ += "enter "; }
  void onExit() override { diary_ += "exit "; }

 private:
  void note(const char* what, Point finger) {
    // Only x is written, as a whole number, so a test tells touches apart by x alone. Anything
    // left of -1000 becomes "-far", because what counts there is that the point is off screen, not
    // where.
    diary_ += finger.x < -1000 ? format("%s-far ", what) : format("%s%.0f ", what, finger.x);
  }

  std::string& diary_;
  Claim claim_;
};

class OneSecondTransition : public Transition {
 public:
  explicit OneSecondTransition(std::unique_ptr<Scene> incoming) : Transition(std::move(incoming)) {
    // The transition ends itself through its own timer, so a test only has to let one second pass.
    after("finish", 1, [this] { finish(); });
  }
};

struct Diaries {
  std::string first;
  std::string second;
};

// The diaries come first, so that they outlive the scenes that write them.
class SceneTest : protected Diaries, public testing_support::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    scenes().replace(std::make_unique<Diarist>(first));
    frames(1);
    // The frame above has written "enter " by now; clearing here keeps it out of what the tests
    // expect.
    first.clear();
  }
};

using InputTest = SceneTest;

TEST_F(SceneTest, SwitchWaitsForTheFrameBoundary) {
  // Kept for comparing addresses only; the scene may be gone after the next frame.
  const Scene* before = scenes().running();
  scenes().replace(std::make_unique<Diarist>(second));
  EXPECT_EQ(scenes().running(), before);
  frames(1);
  EXPECT_EQ(first, "exit ");
  EXPECT_EQ(second, "enter ");
}

TEST_F(SceneTest, TransitionEntersOnceBlocksInputAndIgnoresOtherSwitches) {
  std::string third;
  scenes().replace(std::make_unique<OneSecondTransition>(std::make_unique<Diarist>(second)));
  frames(1);
  EXPECT_EQ(second, "enter ");
  // Asked for in mid-transition, this switch is dropped and not kept for later: `third` is still
  // empty once the transition is over.
  scenes().replace(std::make_unique<Diarist>(third));
  // Input is switched on by hand, so that only the transition itself can hold back the tap and the
  // back key.
  input().setEnabled(true);
  tap({1, 1});
  game().back();
  input().setEnabled(false);
  wait(1);
  // This tap arrives although the last call above switched input off, so the end of the transition
  // must switch it on again.
  tap({2, 2});
  EXPECT_EQ(first, "exit ");
  EXPECT_EQ(second, "enter down2 up2 ");
  EXPECT_EQ(third, "");
}

TEST_F(SceneTest, PushHoldsASceneAndTheLastPopEndsTheGame) {
  bool fired = false;
  stage().after("timer", 0.5f, [&] { fired = true; });
  scenes().push(std::make_unique<Diarist>(second));
  // Twice the timer's half second passes under the pushed scene without counting for the one
  // below. After the pop the timer still needs its own half second.
  wait(1);
  scenes().pop();
  frames(1);
  EXPECT_FALSE(fired);
  wait(0.5);
  EXPECT_TRUE(fired);
  EXPECT_EQ(first, "exit enter ");

  scenes().pop();
  tap({1, 1});
  EXPECT_TRUE(scenes().hasEnded());
}

TEST_F(SceneTest, WorkPostedFromAnotherThreadRunsInTheNextTick) {
  std::thread::id ranOn;
  // Joining first makes sure that the work is posted before the frame that should run it. If it
  // never ran, `ranOn` would keep its default value, which equals no running thread's id.
  std::thread([&] { postToMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
  frames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(InputTest, OneFingerCountsAndEveryMoveIsDelivered) {
  game().down({1, 0});
  // The second finger goes down and up while the first is held, and neither 50 nor 51 may turn up
  // in the diary. The two moves come without a frame between them and must not be merged into one.
  game().down({50, 0}, 1);
  input().touchMoved({2, 0});
  input().touchMoved({3, 0});
  game().up({51, 0}, 1);
  game().up({4, 0});
  game().back();
  EXPECT_EQ(first, "down1 move2 move3 up4 back ");
}

TEST_F(InputTest, TouchesThatMeetTheSwitchDeliverNothingLaterAndFreeTheFinger) {
  // A touch that begins while input is off stays unheard to its end, even though input is back on
  // by the time it moves.
  input().setEnabled(false);
  game().down({1, 0});
  input().setEnabled(true);
  game().move({2, 0});
  game().up({3, 0});

  game().down({4, 0});
  // The reverse case: the touch was heard to begin, but its end meets the switch, so there is no
  // "up5". The finger must still be let go, or the next one, with another number, would be refused
  // and "down6" would be missing.
  input().setEnabled(false);
  game().up({5, 0});
  input().setEnabled(true);
  game().down({6, 0}, 1);
  EXPECT_EQ(first, "down4 down6 ");
}

TEST_F(InputTest, LostTouchEndsFarOffScreen) {
  game().down({1, 0});
  // Going to the background ends the held touch with a far point, so that it ends over no button.
  // The real release at 2 then finds no touch to end.
  game().background();
  game().foreground();
  game().up({2, 0});
  EXPECT_EQ(first, "down1 up-far ");
}

TEST_F(InputTest, FrontLayerGetsItsOwnCoordinatesAndMayKeepTheTouchOrGo) {
  auto& front = stage().add<Diarist>(second, Layer::Claim::kExclusive);
  front.setPosition({100, 0});
  game().down({130, 0});
  // The layer goes while it holds the touch. The release reaches neither it nor the scene behind,
  // which never heard of the touch because the claim was exclusive. Its x is its own: 130 - 100 =
  // 30.
  front.removeFromParent();
  frames(1);
  game().up({140, 0});
  EXPECT_EQ(second, "enter down30 exit ");
  EXPECT_EQ(first, "");
}

}  // namespace
