/*
 * Hosts the game inside the process, with recorders in place of sound, host and device, and moves
 * it on by counted frames instead of a clock. Touches and keys pass through State::frameAfter(),
 * which delivers the event, ticks the engine once and builds the draw list; the renderer shows it
 * only if drawing is on. Game time is the frame count over 60, so it does not depend on how fast
 * the machine is. State owns all the parts, and the order of its members is the order in which
 * they need each other.
 */
#include "tools/replay/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/game_application.h"
#include "engine/engine.h"
#include "engine/platform/sdl_renderer.h"
#include "tools/replay/recorders.h"
#include "tools/replay/temporary_folder.h"

namespace replay {
namespace {

using engine::platform::SdlRenderer;

constexpr int kFramesPerSecond = 60;

// Sends the log to the trace for as long as it exists.
class LogRecorder {
 public:
  explicit LogRecorder(const Trace& trace) {
    engine::setLogSink([trace](engine::LogKind kind, std::string_view text) {
      trace(kind == engine::LogKind::kMissingAsset ? "missing" : "log", {std::string(text)});
    });
  }
  // The destructor clears the one shared sink, so a copy that went away would silence the original
  // as well.
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  ~LogRecorder() { engine::setLogSink(nullptr); }
};

class WatchedRenderer : public SdlRenderer {
 public:
  WatchedRenderer(engine::platform::Window& window, const engine::platform::AssetFolder& assets,
                  const Options& options)
      : SdlRenderer(window, assets, options.draw ? Loading::kAhead : Loading::kWhenDrawn),
        options_(options) {}

  void drawToTarget(const engine::DrawList& list, engine::Texture& target) override {
    if (options_.onPaint) options_.onPaint(list);
    SdlRenderer::drawToTarget(list, target);
  }

 protected:
  void swapWindow() override {
    SdlRenderer::swapWindow();
    if (!options_.waitForTheDisplay) return;
    // Finishing first makes the time spent on drawing count towards the refresh it belongs to.
    finish();
    using Clock = std::chrono::steady_clock;
    constexpr auto kRefresh = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / kFramesPerSecond));
    const Clock::duration sinceEpoch = Clock::now().time_since_epoch();
    // Sleeps until the next multiple of 1/60 s on the steady clock. At 40 ms, 6.7 ms of the
    // current refresh have gone, so it sleeps 10 ms, to 50 ms. A frame that takes too long
    // therefore slips to a later multiple, as on a display.
    std::this_thread::sleep_for(kRefresh - sinceEpoch % kRefresh);
  }

 private:
  // Refers to State::options, which is declared before the renderer and so outlives it.
  const Options& options_;
};

std::size_t countNodes(const engine::Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.children()) count += countNodes(*child);
  return count;
}

}  // namespace

// Stretches the design area over the whole picture and turns it upside down, as design units count
// from the bottom and rows from the top. In a picture of 1280x800, the point (512, 576) is column
// 640 of row 200. Points outside, and those right on the far edges, take the nearest pixel. The
// picture must have at least one pixel.
engine::Color Picture::at(engine::Point designPoint) const {
  const auto cell = [](float fraction, int count) {
    return std::clamp(static_cast<int>(fraction * static_cast<float>(count)), 0, count - 1);
  };
  const int column = cell(designPoint.x / engine::kDesignSize.width, width);
  const int row = cell(1 - designPoint.y / engine::kDesignSize.height, height);
  return pixels.at(static_cast<std::size_t>(row) * width + column);
}

// Members are built from top to bottom and destroyed in reverse. Initialisers read `options`, and
// the engine is handed the recorders and the renderer, so moving a member can make another use it
// before it exists.
struct Driver::State {
  explicit State(Options given) : options(std::move(given)) {}

  double time() const { return static_cast<double>(frameCount) / kFramesPerSecond; }

  std::filesystem::path makeDataFolder() {
    if (options.data.empty()) return temporaryData.emplace().path();
    // Failure is ignored here, and comes to light when something is written to the folder.
    std::error_code reportedByWhoeverWritesThere;
    std::filesystem::create_directories(options.data, reportedByWhoeverWritesThere);
    return options.data;
  }

  // The event counts towards the frame's time.
  void frameAfter(const std::function<void(engine::Input&)>& event) {
    // Comes before the stopwatch starts, so that waiting for the decoder is not counted in the
    // figures.
    if (options.draw && options.decodeInTime) renderer.finishDecoding();
    const Stopwatch stopwatch;
    if (event) event(engine.input);
    // Counted after the event and before the tick: in the very first frame, whatever the event
    // itself traces is at 0.000 and whatever the tick traces is at 0.017.
    ++frameCount;
    engine.tick();
    engine.draw(drawList);
    // Steps cover the event, the tick and building the list; frames, added below, also cover
    // rendering.
    stats.steps.add(stopwatch.milliseconds());
    // With `drawEvery` at 3, frames 3, 6 and 9 are rendered. It must not be 0.
    if (options.draw && frameCount % options.drawEvery == 0) {
      if (redrawingStillFrames) renderer.forgetShownFrame();
      engine.drawHidden(hiddenList);
      if (renderer.present(drawList, hiddenList) == SdlRenderer::Presented::kHeld) {
        const std::vector<std::string>& pictures = renderer.picturesHeldFor();
        picturesHeldFor.insert(picturesHeldFor.end(), pictures.begin(), pictures.end());
      }
      renderer.showDrawn();
      renderer.finish();
    }
    stats.frames.add(stopwatch.milliseconds());
  }

  // Draws into a list of its own, so that the last frame's list, which drawList() hands out, stays
  // as it was. No time passes.
  engine::platform::Surface capture() {
    engine::DrawList list;
    engine.draw(list);
    return renderer.capture(list);
  }

  Options options;
  std::uint64_t frameCount = 0;
  // Holds `this`, and the recorders keep the function, so State must stay at one address.
  // `onEvent` is looked up at each call, which lets the destructor of Driver silence them all at
  // once.
  Trace trace = [this](std::string kind, std::vector<std::string> fields) {
    if (options.onEvent) options.onEvent({time(), std::move(kind), std::move(fields)});
  };
  LogRecorder log{trace};
  // Must come before `device`, whose initialiser calls makeDataFolder(), which may fill this in.
  std::optional<TemporaryFolder> temporaryData;
  game::GameApplication game;
  // The game is constructed even if another application is launched in its place.
  engine::Application& application = options.application != nullptr ? *options.application : game;

  engine::platform::AssetFolder assets{options.assets};
  engine::platform::Window window{{.title = "Replay",
                                   .size = {options.width, options.height},
                                   .offscreen = !options.draw || !options.onTheDisplay},
                                  application.surfaceAttributes()};
  DeviceRecorder device{assets, makeDataFolder(), options.language, trace};
  WatchedRenderer renderer{window, assets, options};
  AudioRecorder audio{assets, trace};
  HostRecorder host{trace};
  engine::Engine engine{{device, renderer, audio, host}, window.size().inUnits(), options.seed};

  engine::DrawList drawList;
  engine::DrawList hiddenList;  // What a transition has yet to uncover.
  Stats stats;
  std::size_t framesShownBefore = 0;
  std::size_t framesHeldBefore = 0;
  std::vector<std::string> picturesHeldFor;
  bool redrawingStillFrames = false;
};

Driver::Driver(Options options) : state_(std::make_unique<State>(std::move(options))) {
  if (!state_->engine.launch(state_->application)) {
    throw std::runtime_error("the game did not start");
  }
  if (state_->options.draw) state_->window.open();
}

// Whoever listens may be gone before the game is.
Driver::~Driver() { state_->options.onEvent = nullptr; }

void Driver::frame() { state_->frameAfter(nullptr); }

void Driver::wait(double seconds) {
  // Rounds to whole frames: 0.1 s is 6 frames, 0.01 s is 1, and 0.008 s is none at all.
  for (auto left = std::llround(seconds * kFramesPerSecond); left > 0; --left) frame();
}

void Driver::down(engine::Point point, int finger) {
  state_->frameAfter([=](engine::Input& input) { input.touchDown(point, finger); });
}

void Driver::move(engine::Point point, int finger) {
  state_->frameAfter([=](engine::Input& input) { input.touchMoved(point, finger); });
}

void Driver::up(engine::Point point, int finger) {
  state_->frameAfter([=](engine::Input& input) { input.touchUp(point, finger); });
}

void Driver::loseTouch() { state_->frameAfter(&engine::Input::touchLost); }

void Driver::back() { state_->frameAfter(&engine::Input::backKey); }

// Takes two frames, so the game ticks once with the finger down.
void Driver::tap(engine::Point point) {
  down(point);
  up(point);
}

// This and the calls down to resize() run no frame, so the game time stands still until the next
// one.
void Driver::background() { state_->engine.enterBackground(); }

void Driver::foreground() { state_->engine.enterForeground(); }

void Driver::banner(const std::string& text) { game::ScaleMyView(text); }

void Driver::resize(int width, int height) { state_->window.resize({width, height}); }

void Driver::setRedrawingStillFrames(bool redrawing) { state_->redrawingStillFrames = redrawing; }

double Driver::time() const { return state_->time(); }

std::filesystem::path Driver::dataFolder() const { return state_->device.writablePath(); }

std::vector<Sighting> Driver::sprites() const {
  std::vector<Sighting> sightings;
  engine::DrawList list;
  // Has to come before the drawing that fills the sightings in. Only a list is built, so this
  // works without `draw`.
  list.recordSightings(&sightings);
  state_->engine.draw(list);
  return sightings;
}

std::vector<std::string> Driver::loops() const { return state_->audio.loops(); }

float Driver::musicVolume() const { return state_->audio.musicVolume(); }

float Driver::effectsVolume() const { return state_->audio.effectsVolume(); }

bool Driver::isSoundPaused() const { return state_->audio.isPaused(); }

Picture Driver::picture() {
  const engine::platform::Surface frame = state_->capture();
  Picture picture{frame->w, frame->h, {}};
  picture.pixels.resize(static_cast<std::size_t>(frame->w) * frame->h);
  // The conversion below writes three bytes to a pixel, with no gap between rows, straight into
  // the colours.
  static_assert(sizeof(engine::Color) == 3);
  SDL_ConvertPixels(frame->w, frame->h, frame->format->format, frame->pixels, frame->pitch,
                    SDL_PIXELFORMAT_RGB24, picture.pixels.data(), frame->w * 3);
  return picture;
}

bool Driver::shot(const std::filesystem::path& file) {
  const auto failure = engine::platform::writePng(*state_->capture(), file);
  if (failure) engine::logWarning("%s", failure->c_str());
  return !failure;
}

const engine::DrawList& Driver::drawList() const { return state_->drawList; }

std::vector<std::string> Driver::takePicturesHeldFor() {
  return std::exchange(state_->picturesHeldFor, {});
}

engine::platform::SdlRenderer& Driver::renderer() { return state_->renderer; }

const engine::platform::Window& Driver::window() const { return state_->window; }

Stats Driver::stats() {
  // Taking the figures starts new ones. Draw calls, nodes and memory are not gathered over time
  // but read as they are now.
  Stats stats = std::exchange(state_->stats, {});
  const engine::Scene* scene = state_->engine.scenes.running();
  stats.drawCalls = state_->drawList.batches().size();
  stats.nodes = scene != nullptr ? countNodes(*scene) : 0;
  stats.textureMb = toMebibytes(state_->renderer.textureBytes());
  stats.rssMb = residentMebibytes();
  // The renderer only has running totals, so the last one is kept: at 130 frames now and 100
  // before, 30 is reported and 130 kept.
  stats.framesShown = state_->renderer.framesShown() -
                      std::exchange(state_->framesShownBefore, state_->renderer.framesShown());
  stats.framesHeld = state_->renderer.framesHeld() -
                     std::exchange(state_->framesHeldBefore, state_->renderer.framesHeld());
  return stats;
}

}  // namespace replay
