// What the main loop is made of: SDL's events becoming input, and time becoming ticks.

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <thread>

#include "engine/platform/event_router.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/tick_clock.h"
#include "engine/sprite.h"
#include "tests/support/stage_test.h"
#include "tests/support/x11_window.h"

namespace testing_support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using platform::TickClock;
using testing::ElementsAre;

class Listener : public Layer {
 public:
  Claim onTouchesBegan(Point finger) override {
    note("down", finger);
    return Claim::kShared;
  }
  void onTouchesMoved(Point finger) override { note("move", finger); }
  void onTouchesEnded(Point finger) override { note("up", finger); }
  void onBackKey() override { logInfo("back"); }

 private:
  static void note(const char* what, Point finger) {
    const bool onScreen = Rect{0, 0, kDesignSize.width, kDesignSize.height}.contains(finger);
    logInfo("%s %s", what, onScreen ? format("%.0f %.0f", finger.x, finger.y).c_str() : "away");
  }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {type, 0, 0, 0, which, 0, 0, 0, x, y}};
}
SDL_Event motion(int x, int y) { return {.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}; }
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  return {.tfinger = {type, 0, 0, id, x, y, 0, 0, 0, 0}};
}
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
  return {.key = {SDL_KEYDOWN, 0, 0, 0, repeat, 0, 0, {SDL_SCANCODE_UNKNOWN, code, 0, 0}}};
}
SDL_Event window(Uint8 change) {
  return {.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0}};
}

class EventRouterTest : public StageTest {
 protected:
  // What the game hears of these events in a window of 512 by 256.
  std::vector<std::string> heardOf(std::initializer_list<SDL_Event> sent) {
    launchStage();
    stage().add<Listener>();
    const platform::Window window({.title = "", .size = {512, 256}}, {});
    platform::EventRouter router(Engine::current(), window);
    for (const SDL_Event& event : sent) {
      const bool wasPaused = scenes().isPaused();
      router.route(event);
      if (scenes().isPaused() != wasPaused) logInfo(wasPaused ? "foreground" : "background");
    }
    std::vector<std::string> heard;
    for (const replay::Event& line : events()) heard.push_back(line.fields.front());
    return heard;
  }
};

TEST_F(EventRouterTest, TheLeftButtonIsAFingerAndEveryMoveArrives) {
  EXPECT_THAT(heardOf({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT),
                       button(SDL_MOUSEBUTTONDOWN, 0, 0), motion(10, 0), motion(20, 6),
                       button(SDL_MOUSEBUTTONUP, 9, 9, SDL_BUTTON_RIGHT),
                       button(SDL_MOUSEBUTTONUP, 256, 192), motion(5, 5)}),
              ElementsAre("down 0 768", "move 20 768", "move 40 750", "up 512 192"));
}

TEST_F(EventRouterTest, OnlyTheFirstFingerCounts) {
  EXPECT_THAT(
      heardOf({finger(SDL_FINGERDOWN, 0, 0.25F, 0.25F), finger(SDL_FINGERDOWN, 8, 0, 0),
               button(SDL_MOUSEBUTTONDOWN, 9, 9), motion(5, 5), finger(SDL_FINGERMOTION, 8, 1, 1),
               finger(SDL_FINGERUP, 8, 1, 1), finger(SDL_FINGERMOTION, 0, 0.5F, 0.5F),
               finger(SDL_FINGERUP, 0, 0.5F, 0.75F)}),
      ElementsAre("down 256 576", "move 512 384", "up 512 192"));
}

TEST_F(EventRouterTest, LosingTheFocusOrTheScreenEndsTheTouch) {
  const SDL_Event press = button(SDL_MOUSEBUTTONDOWN, 0, 0);
  EXPECT_THAT(heardOf({press, window(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONUP, 0, 0)}),
              ElementsAre("down 0 768", "up away"));
  EXPECT_THAT(heardOf({window(SDL_WINDOWEVENT_RESTORED), press, window(SDL_WINDOWEVENT_MINIMIZED),
                       window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MAXIMIZED),
                       window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
              ElementsAre("down 0 768", "up away", "background", "foreground"));
}

TEST_F(EventRouterTest, AHeldEscapeGoesBackOnce) {
  EXPECT_THAT(heardOf({key(SDLK_SPACE), key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1)}),
              ElementsAre("back"));
}

// The desktop host's own loop, on a stage that fades a sprite out and then stands still: offscreen,
// where it looks for events at every tick, and in a window under X11, where it waits for them.
TEST_F(StageTest, WhileNothingMovesTimersAndPostedWorkComeOnTime) {
  for (const bool onTheDisplay : {false, true}) {
    SCOPED_TRACE(onTheDisplay ? "in a window under X11" : "offscreen");
    std::optional<OnAVirtualDisplay> display;
    if (onTheDisplay) {
      ASSERT_TRUE(display.emplace().started()) << display->problem();
    }
    launchStage({}, {.width = 256, .height = 160, .draw = true, .onTheDisplay = onTheDisplay});
    ASSERT_EQ(SDL_GetCurrentVideoDriver(), std::string(onTheDisplay ? "x11" : "offscreen"));
    platform::EventRouter router(Engine::current(), game().window());
    platform::SdlRenderer& renderer = game().renderer();
    stage().add<Sprite>("Setting_next.png").run(fadeOut(0.5F));

    // From the first tick, which comes a tick after the first picture, however long that took.
    auto start = std::chrono::steady_clock::now();
    stage().after("first", 0, [&start] { start = std::chrono::steady_clock::now(); });
    const auto seconds = [&start] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::map<std::string, double> heard{{"posted", 1e9}};
    std::size_t framesOfTheFade = 0;
    std::jthread poster;
    stage().after("still", 0.6F, [&] {
      heard["still"] = seconds();
      framesOfTheFade = renderer.framesShown();
      poster = std::jthread([&] {
        std::this_thread::sleep_for(300ms);
        postToMainThread([&, posted = seconds()] { heard["posted"] = seconds() - posted; });
      });
    });
    stage().after("end", 1.5F, [&] {
      heard["end"] = seconds();
      platform::requestQuit();
    });
    platform::runFrames(Engine::current(), router, renderer);
    poster = {};

    // With room for a machine that is busy with other work: a fade that waited, a tick counted
    // wrong or a timer that waited for the ticks of its still stretch to be made up one by one is
    // off by far more.
    EXPECT_GT(framesOfTheFade, 10U) << "of 30: a fade goes on at 60 Hz";
    EXPECT_NEAR(heard["still"], 0.6, 0.3);
    EXPECT_NEAR(heard["end"] - heard["still"], 0.9, 0.1);
    EXPECT_LT(heard["posted"], 0.1) << "from when it was posted, where the wait would last 0.6 s";
  }
}

constexpr TickClock::Clock::duration kTick = TickClock::Clock::duration(1s) / 60;

// The ticks that the loop takes on its own clock: from `start` until `until`, through a still
// stretch that lasts until `input`, as the loop would have them if it slept until then.
std::uint64_t ticksUntil(TickClock::Clock::time_point start, TickClock::Clock::time_point input,
                         const std::function<bool()>& until) {
  TickClock clock(start);
  platform::runQuietTicks(Engine::current(), clock, input, Engine::current().quietTicks());
  for (int tick = 0; !until() && tick < 300'000; ++tick) {
    for (int due = clock.takeTicks(clock.nextTick()); due > 0; --due) Engine::current().tick();
  }
  return static_cast<std::uint64_t>((clock.nextTick() - start) / kTick);
}

// However long it was still, the first input after it waits for no more than a frame.
TEST_F(StageTest, ALongStillStretchCostsTheFirstInputNoMoreThanAFrame) {
  const TickClock::Clock::time_point start;
  for (const auto stretch : {1h, 24h}) {
    TickClock clock(start);
    ASSERT_EQ(Engine::current().quietTicks(), kNoEnd);
    const auto before = std::chrono::steady_clock::now();
    platform::runQuietTicks(Engine::current(), clock, start + stretch, kNoEnd);
    const auto cost = std::chrono::steady_clock::now() - before;
    EXPECT_LT(cost, kTick) << std::chrono::duration_cast<std::chrono::hours>(stretch).count()
                           << " h: " << std::chrono::duration<double>(cost).count() << " s";
    EXPECT_GT(clock.nextTick(), start + stretch) << "none of its ticks is left to run";
    EXPECT_LE(clock.nextTick(), start + stretch + kTick);
  }
}

// Timers count the ticks of a still stretch, and come due on the tick that they would have
// without one, however long it lasts.
TEST_F(StageTest, TimersKeepTheirDueTicksThroughAStillStretch) {
  const TickClock::Clock::time_point start;
  const struct {
    float seconds;
    std::uint64_t dueTick;
  } timers[] = {{0.1F, 6}, {1 / 3.0F, 20}, {2.5F, 150}, {3600.5F, 216'030}};
  for (const auto& timer : timers) {
    for (const std::chrono::seconds still : {0s, 1s, 3600s, 7200s}) {
      launchStage();
      bool fired = false;
      stage().after("timer", timer.seconds, [&] { fired = true; });
      EXPECT_EQ(ticksUntil(start, start + still, [&] { return fired; }), timer.dueTick)
          << timer.seconds << " s, still for " << still.count() << " s";
    }
  }
}

TEST(TickClock, TicksSixtyTimesASecondOnAnyDisplay) {
  const TickClock::Clock::time_point start;
  for (const int hertz : {24, 50, 60, 75, 144, 240}) {
    TickClock clock(start);
    int ticks = 0;
    for (int frame = 1; frame <= 10 * hertz; ++frame) {
      ticks += clock.takeTicks(start + frame * 1'000'000'000ns / hertz);
    }
    EXPECT_NEAR(ticks, 600, 1) << hertz << " Hz";
  }
}

TEST(TickClock, DoesNotRaceToMakeUpForAStall) {
  const TickClock::Clock::time_point start;
  TickClock clock(start);
  EXPECT_LT(clock.takeTicks(start + 1h), 10);
  EXPECT_EQ(clock.takeTicks(start + 1h), 0);
  EXPECT_GT(clock.nextTick(), start + 1h);
}

}  // namespace
}  // namespace testing_support
