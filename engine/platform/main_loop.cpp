#include "engine/platform/main_loop.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/event_router.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_device.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/platform/tick_clock.h"

namespace engine::platform {
namespace {

void printLogLine(LogKind kind, std::string_view text) {
  std::cerr << (kind == LogKind::kMissingAsset ? "Cannot read " : "") + std::string(text) + '\n';
}

// While SDL looks for a display and a sound device, the libraries that it tries print complaints of
// their own. What matters of those the game says itself, in one line.
void hushSystemLibraries() {
  using Handler = void (*)();
  for (const char* name : {"snd_lib_error_set_handler", "wl_log_set_handler_client"}) {
    if (void* setHandler = dlsym(RTLD_DEFAULT, name)) {
      reinterpret_cast<void (*)(Handler)>(setHandler)([] {});
    }
  }
}

// When GLIMMERWICK_FRAME_LOG names a file, each pass of the loop that has a frame to show adds a
// line to it: the steady clock's microseconds, and whether the frame was shown, was the same as
// the one shown, or was held for its pictures. That is how a hitch in a real window is measured.
class FrameLog {
 public:
  FrameLog() {
    if (const char* path = SDL_getenv("GLIMMERWICK_FRAME_LOG")) file_ = std::fopen(path, "w");
    // A line at a time, so that whoever measures can read it while the game runs.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOLBF, 0);
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  ~FrameLog() {
    if (file_ != nullptr) std::fclose(file_);
  }

  // A frame that is the same as the one shown counts from when it would have been shown.
  void note(SdlRenderer::Presented presented, std::chrono::steady_clock::time_point at) {
    if (file_ == nullptr) return;
    using namespace std::chrono;
    static constexpr const char* kWords[] = {"shown", "same", "held"};
    const auto time = duration_cast<microseconds>(at.time_since_epoch());
    std::fprintf(file_, "%lld %s\n", static_cast<long long>(time.count()),
                 kWords[static_cast<int>(presented)]);
  }

 private:
  std::FILE* file_ = nullptr;
};

// For as long as it exists, work posted from other threads ends the wait for events.
class PostsWakeTheLoop {
 public:
  PostsWakeTheLoop() {
    setMainThreadWaker([type = SDL_RegisterEvents(1)] {
      SDL_Event event{};
      event.type = type;
      SDL_PushEvent(&event);
    });
  }
  PostsWakeTheLoop(const PostsWakeTheLoop&) = delete;
  PostsWakeTheLoop& operator=(const PostsWakeTheLoop&) = delete;
  ~PostsWakeTheLoop() { setMainThreadWaker(nullptr); }
};

void runTicks(Engine& engine, int count) {
  for (int tick = 0; tick < count; ++tick) engine.tick();
}

// A frame is shown when the tick after the one that it shows comes due, and is drawn in the
// meantime. So frames follow each other a tick apart however much more one costs than the last,
// unless it costs more than a tick.
void showWhenDue(SdlRenderer& renderer, SdlRenderer::Presented presented, const TickClock& clock,
                 FrameLog& frameLog) {
  if (presented == SdlRenderer::Presented::kShown) {
    std::this_thread::sleep_until(clock.nextTick());
    renderer.showDrawn();
    frameLog.note(presented, std::chrono::steady_clock::now());
  } else {
    frameLog.note(presented, clock.nextTick());
  }
}

}  // namespace

void runQuietTicks(Engine& engine, TickClock& clock, TickClock::Clock::time_point now,
                   std::uint64_t quiet) {
  engine.skipQuietTicks(clock.takeQuietTicks(now, quiet));
}

void runFrames(Engine& engine, EventRouter& events, SdlRenderer& renderer) {
  FrameLog frameLog;
  DrawList list;
  DrawList hidden;
  engine.draw(list);
  renderer.presentWhole(list);
  logInfo("The first picture is shown");

  const PostsWakeTheLoop waker;
  // Elsewhere SDL waits for an event by looking for one every millisecond, and a tick is better.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool waitsOnTheDisplay = driver == "x11" || driver == "wayland";
  TickClock clock(TickClock::Clock::now());
  bool held = false;
  SDL_Event event;
  const auto route = [&] {
    // Uncovered, resized or restored, the window may have lost its picture.
    if (event.type == SDL_WINDOWEVENT) renderer.forgetShownFrame();
    events.route(event);
  };
  while (!events.wantsToQuit() && !engine.scenes.hasEnded()) {
    if (events.isInBackground()) {
      if (SDL_WaitEvent(&event) != 0) route();
      clock = TickClock(TickClock::Clock::now());
      renderer.forgetShownFrame();
      continue;
    }
    const int due = clock.takeTicks(TickClock::Clock::now());
    // While a frame waits for its pictures the game waits with it, so that a fade goes on from the
    // ring that was last shown rather than leap ahead.
    runTicks(engine, held ? 0 : due);
    engine.draw(list);
    engine.drawHidden(hidden);
    const SdlRenderer::Presented presented = renderer.present(list, hidden);
    held = presented == SdlRenderer::Presented::kHeld;
    showWhenDue(renderer, presented, clock, frameLog);

    // While nothing moves, the loop waits for input or for the tick that does something. The ticks
    // that pass in the meantime still count down the timers, so they come before what input does.
    const std::uint64_t quiet = renderer.isSettled() ? engine.quietTicks() : 0;
    if (quiet > 0 && waitsOnTheDisplay) {
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(clock.after(quiet) -
                                                                     TickClock::Clock::now());
      const int milliseconds = static_cast<int>(std::max<std::int64_t>(wait.count(), 0));
      const bool woken = SDL_WaitEventTimeout(&event, milliseconds) != 0;
      runQuietTicks(engine, clock, TickClock::Clock::now(), quiet);
      if (woken) route();
    } else {
      std::this_thread::sleep_until(clock.nextTick());
      runQuietTicks(engine, clock, TickClock::Clock::now(), quiet);
    }
    while (SDL_PollEvent(&event) != 0) route();
  }
}

void play(Application& application, Host& host, const PlayOptions& options) {
  // The engine, the window and the sound are one of a kind, and a second play at once would share
  // them with the first.
  static std::atomic<bool> playing = false;
  if (playing.exchange(true)) {
    throw std::logic_error(
        "the game is already playing, and can be played again once that play has returned");
  }
  const struct Ended {
    ~Ended() { playing = false; }
  } ended;
  setLogSink(options.verbose ? LogSink(printLogLine) : nullptr);
  if (!options.verbose) hushSystemLibraries();
  const AssetFolder assets(options.assets);
  Window window(options.window, application.surfaceAttributes());
  window.open();
  if (const Stream icon = assets.open(options.icon)) window.setIcon(*icon);

  SdlDevice device(assets, SdlDevice::userDataFolder());
  SdlRenderer renderer(window, assets, SdlRenderer::Loading::kAhead);
  SdlAudio audio(assets);
  Engine engine({device, renderer, audio, host}, window.size().inUnits(), std::random_device()());
  EventRouter events(engine, window);
  if (!engine.launch(application)) throw std::runtime_error("the game did not start");
  runFrames(engine, events, renderer);
}

void requestQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace engine::platform
