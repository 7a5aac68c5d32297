// Screens left alone, ticked as the desktop host's loop does: while the engine says that the ticks
// to come change nothing seen or heard, it has them all pass at once, and sleeps meanwhile. What
// is seen and heard has to be the same as when every tick is taken, on the same ticks.
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>

#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "tests/support/stage_test.h"

namespace {

using namespace testing_support;
using namespace engine;

constexpr std::uint64_t kTicks = 300;  // Five seconds.

struct Stretch {
  std::vector<std::string> looks;   // On each tick; empty for those that passed unseen.
  std::vector<std::string> states;  // Of what is not seen, on the same ticks.
  std::vector<std::string> heard;   // Each event of the trace, with its tick.
  int passes = 0;                   // Of the loop: ticks taken one by one, and waits.
};

std::string lookOf(const Sighting& sprite) {
  return format("%s %g %g %g %g %d %d %d %d\n", sprite.file.c_str(), sprite.box.x, sprite.box.y,
                sprite.box.width, sprite.box.height, sprite.opacity, sprite.color.r, sprite.color.g,
                sprite.color.b);
}

// What the screen shows, and what `state` says of what it does not.
Stretch leaveAlone(Player& player, bool sleeping, const std::function<std::string()>& state) {
  Stretch stretch;
  stretch.looks.resize(kTicks + 1);
  stretch.states.resize(kTicks + 1);
  const auto look = [&](std::uint64_t tick) {
    stretch.looks[tick] = "seen:\n";
    for (const Sighting& sprite : player.game().sprites()) stretch.looks[tick] += lookOf(sprite);
    stretch.states[tick] = state();
  };
  look(0);
  std::size_t heardBefore = player.events().size();
  Engine& engine = Engine::current();
  for (std::uint64_t tick = 0; tick < kTicks;) {
    const std::uint64_t quiet = sleeping ? std::min(engine.quietTicks(), kTicks - tick) : 0;
    if (quiet > 0) {
      engine.skipQuietTicks(quiet);
      tick += quiet;
    } else {
      engine.tick();
      ++tick;
    }
    ++stretch.passes;
    look(tick);
    for (; heardBefore < player.events().size(); ++heardBefore) {
      const replay::Event& event = player.events()[heardBefore];
      std::string line = std::to_string(tick) + ' ' + event.kind;
      for (const std::string& field : event.fields) line += ' ' + field;
      stretch.heard.push_back(line);
    }
  }
  return stretch;
}

void expectTheSame(const Stretch& slept, const Stretch& ticked) {
  EXPECT_EQ(slept.heard, ticked.heard);
  std::uint64_t lastSeen = 0;
  for (std::uint64_t tick = 1; tick <= kTicks; ++tick) {
    if (slept.looks[tick].empty()) {
      ASSERT_EQ(ticked.looks[tick], ticked.looks[lastSeen])
          << "tick " << tick << " changes what is seen, but passed unseen after " << lastSeen;
    } else {
      ASSERT_EQ(slept.looks[tick], ticked.looks[tick]) << "tick " << tick;
      ASSERT_EQ(slept.states[tick], ticked.states[tick]) << "tick " << tick;
      lastSeen = tick;
    }
  }
}

using StillScreenTest = GameTest;

// Screens that change every frame, as a pulsing button does, are ticked every frame.
TEST_F(StillScreenTest, ScreensLeftAloneLookAndSoundTheSameWhileTheLoopSleeps) {
  const struct {
    const char* screen;
    std::function<void()> open;
    int mostPasses;
  } screens[] = {
      {"splash", [&] { wait(3); }, 5},
      {"main menu", [&] { openMainMenu(); }, 300},
      {"chooser", [&] { openChooser(); }, 5},
      {"salon", [&] { openActivity(kSalonButton); }, 300},
      {"spa", [&] { openActivity(kSpaButton); }, 30},
      {"styling", [&] { openActivity(kStylingButton); }, 5},
      {"make-up", [&] { openActivity(kMakeUpButton); }, 300},
      {"dress-up", [&] { openActivity(kDressUpButton); }, 300},
  };
  const auto nothingMore = [] { return std::string(); };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.screen);
    launch();
    screen.open();
    const Stretch ticked = leaveAlone(*this, false, nothingMore);
    launch();
    screen.open();
    const Stretch slept = leaveAlone(*this, true, nothingMore);
    std::printf("%s: %d passes of the loop in 5 s\n", screen.screen, slept.passes);
    expectTheSame(slept, ticked);
    EXPECT_LE(slept.passes, screen.mostPasses);
  }
}

// Waits, beats between changes, and whatever happens to a hidden node, which shows once it is
// shown again.
TEST_F(StageTest, ActionsThatWaitLandOnTheSameTicksWhileTheLoopSleeps) {
  const auto say = [](const char* what) { return call([what] { logInfo("%s", what); }); };
  const struct {
    const char* what;
    bool hidden;
    std::function<Action()> action;
    int mostPasses;
  } cases[] = {
      {"a beat between waits", false,
       [&] {
         return forever(sequence(delay(0.5F), moveBy(0.1F, {10, 0}), say("beat")));
       },
       80},
      {"a blink", false, [] { return blink(4, 6); }, 40},
      {"pictures in turn", false,
       [] {
         return forever(animate({"Setting_next.png", "Setting_home.png"}, 0.3F));
       },
       60},
      {"waits side by side", false,
       [&] {
         return together(sequence(delay(1.3F), say("one")), sequence(delay(2.1F), say("two")));
       },
       10},
      {"an eased wait", false, [&] { return sequence(easeSineOut(delay(1)), say("eased")); }, 10},
      {"a move", false,
       [] {
         return moveBy(4, {100, 0});
       },
       300},
      {"a hidden round", true,
       [] {
         return forever(sequence(delay(0.7F), moveTo(2, {300, 300}), place({100, 100}),
                                 scaleTo(0.5F, 2), fadeOut(0.2F)));
       },
       5},
      {"a hidden round that calls", true,
       [&] {
         return forever(sequence(delay(0.7F), moveBy(0.5F, {5, 5}), say("round")));
       },
       40},
      {"shown after a wait", true,
       [] {
         return sequence(delay(1.2F), show(), moveBy(0.5F, {50, 0}), delay(1), hide());
       },
       60},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stretch runs[2];
    for (const bool sleeping : {false, true}) {
      launchStage();
      auto& sprite = stage().add<Sprite>("Setting_next.png");
      sprite.setPosition({200, 200});
      sprite.setVisible(!test.hidden);
      sprite.run(test.action());
      const auto state = [&sprite] {
        return format("%g %g %g %g %d %d\n", sprite.position().x, sprite.position().y,
                      sprite.scaleX(), sprite.rotation(), sprite.opacity(), sprite.isVisible());
      };
      runs[sleeping] = leaveAlone(*this, sleeping, state);
    }
    expectTheSame(runs[true], runs[false]);
    EXPECT_LE(runs[true].passes, test.mostPasses);
  }
}

// A tool's emitter is parked far off screen between its uses, and goes on emitting there.
TEST_F(StageTest, AnEmitterOutOfSightLetsTheLoopSleep) {
  auto& emitter = stage().add<ParticleSystem>("shower_view1_particle.plist");
  for (const Point place : {Point{100'000, 100'000}, Point{512, 384}, Point{-100'000, 0}}) {
    const bool onScreen = place.x == 512;
    emitter.setPosition(place);
    if (onScreen) {
      EXPECT_EQ(Engine::current().quietTicks(), 0) << "as it comes back";
    }
    frames(30);
    EXPECT_EQ(Engine::current().quietTicks(), onScreen ? 0 : kNoEnd) << place.x;
    EXPECT_GT(emitter.particleCount(), 0U);
  }
}

}  // namespace
