/*
 * Tries the skeleton helpers on a small doll whose rig is written out in the fixture, so that the
 * expected durations, slot counts and positions can be worked out by hand. Each test drives the
 * doll through helpers or actions, lets frames pass where something has to move, and then reads
 * the animation, the sprites on show or the log.
 */
#include "Classes/toolbox/skeleton_helpers.h"

#include <gmock/gmock.h>

#include <set>

#include "Classes/toolbox/custom_actions.h"
#include "Classes/toolbox/skeleton_sprite.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class SkeletonHelpersTest : public testing_support::StageTest {
 protected:
  void SetUp() override {
    launchStage({{"doll.atlas", R"({"page": "play.png", "regions": {"dot": [0, 0, 8, 8]}})"},
                 {"doll.json", R"({
        "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 50}],
        "slots": [{"name": "eye_left", "bone": "root", "region": "dot"},
                  {"name": "eye_right", "bone": "root", "region": "dot"},
                  {"name": "nose", "bone": "root", "region": "dot"}],
        "animations": {"Idle": {"duration": 2}, "HeadTap": {"duration": 1},
                       "tap_wave": {"duration": 1, "bones": {"root": {"rotation": [[0, 90]]}}}}})"}});
    // At scale 2 the hand, 50 from the root in the rig, lies 100 to the right of the doll, at
    // (400, 300) on the stage.
    doll = &createSkeletonAnimationWithData(stage(), SkeletonData::load("doll.json", "doll.atlas"),
                                            2, {300, 300}, 0);
  }

  Skeleton* doll = nullptr;
};

TEST_F(SkeletonHelpersTest, AnimationsAreFoundQueuedAndSet) {
  std::set<std::string> picked;
  // If both are equally likely, thirty picks miss one of them about twice in a billion runs.
  for (int i = 0; i < 30; ++i) picked.insert(GetRandomTapAnimation(*doll));
  EXPECT_THAT(picked, ElementsAre("HeadTap", "tap_wave"));
  EXPECT_EQ(
      GetRandomTapAnimation(createSkeletonAnimation(stage(), "Girl.json", "Girl.atlas", 1, {}, 0)),
      "NOTFOUND");
  EXPECT_EQ(GetAnimationDuration(*doll, "Idle"), 2);

  // The queued animation waits for the two seconds of Idle to pass, so the checks stand just
  // before and just after that moment.
  doll->run(CCAddAnimation(*doll, "HeadTap", false, 0));
  wait(1.9);
  EXPECT_TRUE(CompareRunningAnimation(*doll, "Idle"));
  wait(0.2);
  EXPECT_TRUE(CompareRunningAnimation(*doll, "HeadTap"));
  doll->run(CCSetAnimation(*doll, "tap_wave", true, 1));
  frames(1);
  // Nothing before the comma means that track 0 is empty, although HeadTap had most of its second
  // left.
  EXPECT_EQ(doll->currentAnimation(0) + "," + doll->currentAnimation(1), ",tap_wave");
}

TEST_F(SkeletonHelpersTest, SlotsHideAndShow) {
  // Each step starts from what the one before left, so the order matters. The number is how many
  // of the three slots then show; the last step brings back all three, since "nose" contains an
  // "e" too.
  const std::vector<std::pair<std::function<void()>, std::size_t>> steps{
      {[&] { HideSlotSubStr(*doll, "eye"); }, 1},
      {[&] { HideSlot(*doll, "nose"); }, 0},
      {[&] { ShowSlot(*doll, "eye_left"); }, 1},
      {[&] { ShowSlotSubStr(*doll, "e"); }, 3},
  };
  for (const auto& [step, shown] : steps) {
    step();
    EXPECT_EQ(game().sprites().size(), shown);
  }
}

TEST_F(SkeletonHelpersTest, ListingsGoToTheLog) {
  for (const auto& [print, line] : {std::pair{&PrintAllAnimation, "Idle,2.000000"},
                                    {&PrintAllSlots, "eye_right"},
                                    {&PrintAllBones, "hand"},
                                    {&PrintAllBonesPosition, "X:100.000000,Y:0.000000"}}) {
    // Otherwise a line from an earlier listing could satisfy the check.
    forgetEvents();
    print(*doll);
    EXPECT_TRUE(logged(line)) << line;
  }
}

TEST_F(SkeletonHelpersTest, SpriteFollowsItsBoneAndHidesForExcludedAnimations) {
  auto& flower = doll->add<CCSkeletonSprite>("done.png", Rect{0, 0, 10, 20}, *doll);
  flower.AttachBone("foot");
  EXPECT_TRUE(logged("Can not find Bone"));
  flower.AttachBone("hand", 5, 0, 10, 0.5f, 0.5f);
  flower.CanUpdateScaling = false;
  doll->setAnimation(0, "tap_wave", true);
  frames(1);
  // The animation turns the root by 90 degrees clockwise, which brings the hand to (300, 200). The
  // offset of 5 is added to that neither turned nor doubled.
  EXPECT_LT(distance(spriteOf("done.png")->box.centre(), {305, 200}), 0.1);
  // The bone's 90 degrees plus the 10 given to `AttachBone`.
  EXPECT_NEAR(flower.rotation(), 100, 0.1);
  // The 0.5 given above is not applied while `CanUpdateScaling` is off.
  EXPECT_EQ(flower.scaleX(), 1);

  flower.ExcludedAnimationInList("tap_wave");
  EXPECT_FALSE(shows("done.png"));
  // Forcing wins over the exclusion, though tap_wave is still running.
  flower.SetForcedVisibility(true);
  EXPECT_TRUE(shows("done.png"));
}

}  // namespace
