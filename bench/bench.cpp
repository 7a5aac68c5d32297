// glimmerwick-bench: the game's speed and memory at 1280x800, each figure beside the most that it
// may be. Speeds are ratios within one run, so they say more about the game than about the machine.
// They still need a machine that is doing nothing else.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

#include "bench/cpu_time.h"
#include "bench/recording.h"
#include "engine/platform/tick_clock.h"
#include "tests/support/play_catalogue.h"
#include "tests/support/play_salon.h"
#include "tests/support/play_spa.h"
#include "tests/support/play_styling.h"
#include "tests/support/process.h"

namespace bench {
namespace {

using namespace testing_support;
using engine::platform::TickClock;
using replay::Timings;

struct Figure {
  const char* name;
  double value;
  double limit = std::numeric_limits<double>::infinity();
};

void report(benchmark::State& state, std::initializer_list<Figure> figures) {
  std::string label;
  for (const auto& [name, value, limit] : figures) {
    state.counters[name] = value;
    if (!std::isfinite(limit)) continue;
    label += engine::format("[%s %s %g] ", name, value <= limit ? "within" : "MISSES", limit);
  }
  state.SetLabel(label);
}

void launchDrawn(Player& player, replay::Options options = {},
                 engine::platform::PixelSize window = kWindow) {
  options.width = window.width;
  options.height = window.height;
  options.draw = true;
  player.launch(std::move(options));
}

// --- Memory

struct Activity {
  Point door;
  void (*play)(Player&);
};

constexpr Activity kChain[] = {
    {kSalonButton, playSalon},
    {kSpaButton, playSpa},
    {kStylingButton, [](Player& player) { playStyling(player); }},
    {kMakeUpButton, playMakeUp},
    {kDressUpButton, playDressUp},
};

double peakResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// Gives the memory that is resident back at the chooser.
double playRound(Player& player) {
  for (const Activity& activity : kChain) {
    player.openActivity(activity.door);
    activity.play(player);
    player.forgetEvents();
  }
  player.openChooser();
  return player.game().stats().rssMb;
}

// It comes first, because the peak is that of the whole process.
void memory(benchmark::State& state) {
  Player player;
  // Enough for every picture to be drawn, at a tenth of the wait.
  launchDrawn(player, {.drawEvery = 10});
  std::vector<double> resident;
  for ([[maybe_unused]] auto round : state) {
    resident.push_back(playRound(player));
    std::cerr << engine::format("round %zu: %.1f MiB\n", resident.size(), resident.back());
  }

  // The first rounds compile shaders and fill caches.
  const double settled = resident[resident.size() / 10];
  report(state, {{"peak_mib", peakResidentMebibytes(), 180},
                 {"settled_mib", settled},
                 {"last/settled", resident.back() / settled, 1.02}});
}
BENCHMARK(memory)->Iterations(50)->UseRealTime()->Unit(benchmark::kSecond);

// --- Each scene, beside the floor drawing its frame

struct Step {
  Point tap;
  double seconds;  // Waited after it.
};

struct SceneVisit {
  const char* name;
  std::vector<Step> steps;
};

constexpr Step kToTheMenu{{538, 203}, 3};
constexpr Step kToTheChooser{{690, 260}, 4};
constexpr double kOpening = 6;

const SceneVisit kScenes[] = {
    {"menu", {kToTheMenu}},
    {"chooser", {kToTheMenu, kToTheChooser}},
    {"salon", {kToTheMenu, kToTheChooser, {kSalonButton, kOpening}}},
    {"spa", {kToTheMenu, kToTheChooser, {kSpaButton, kOpening}}},
    {"makeup", {kToTheMenu, kToTheChooser, {kMakeUpButton, kOpening}}},
    {"dressup", {kToTheMenu, kToTheChooser, {kDressUpButton, kOpening}}},
};

// The figures of the first "stats" line of a replay, by key.
std::map<std::string, double> replayStats(const std::string& script,
                                          engine::platform::PixelSize window) {
  const replay::TemporaryFolder folder;
  writeFile(folder.path() / "script", script + "stats\n");
  Process replay({"SDL_VIDEODRIVER=offscreen", buildFolder() / "bin/glimmerwick-replay", "--draw",
                  "--size", engine::format("%dx%d", window.width, window.height),
                  folder.path() / "script"});
  if (replay.exitStatus() != 0) throw std::runtime_error(replay.errors());
  std::map<std::string, double> figures;
  for (const std::string& line : linesOf(replay.output())) {
    if (line.find("\tstats\t") == std::string::npos) continue;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) {
      if (const auto equals = field.find('='); equals != std::string::npos) {
        figures[field.substr(0, equals)] = std::stod(field.substr(equals + 1));
      }
    }
  }
  return figures;
}

// Each line of the floor's that opens with `key`, as a number.
double floorFigure(const std::string& output, std::string_view key) {
  for (const std::string& line : linesOf(output)) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1));
  }
  throw std::runtime_error(engine::format("the floor printed no %s", std::string(key).c_str()));
}

constexpr engine::platform::PixelSize kLargeWindow{2560, 1600};

// Adds to `frame` what the scene shows once its steps are played, with what it painted on the way,
// for the floor to draw. `script` gathers the steps for the replay tool.
void recordTheScene(const SceneVisit& visit, engine::platform::PixelSize window, Recording& frame,
                    std::string* script = nullptr) {
  std::vector<engine::DrawList> painted;
  Player player;
  launchDrawn(player, {.onPaint = [&](const engine::DrawList& list) { painted.push_back(list); }},
              window);
  for (const auto& [tap, seconds] : visit.steps) {
    if (script != nullptr) *script += engine::format("tap %g %g\nwait %g\n", tap.x, tap.y, seconds);
    player.tap(tap);
    player.wait(seconds);
  }
  frame.add(player.game().drawList(), painted);
}

// In a fresh process each, so that nothing is left over from an earlier scene. The floor decodes
// at the game's density for the window.
void sceneMemory(benchmark::State& state, const SceneVisit& visit,
                 engine::platform::PixelSize window) {
  std::string script;
  Recording frame(window);
  recordTheScene(visit, window, frame, &script);

  Timings ours;
  Timings floor;
  double textures = 0;
  for ([[maybe_unused]] auto run : state) {
    const auto figures = replayStats(script, window);
    ours.add(figures.at("rss_mb"));
    textures = figures.at("texture_mb");
    Process drawn(frame.floorCommand());
    if (drawn.exitStatus() != 0) throw std::runtime_error(drawn.errors());
    floor.add(floorFigure(drawn.output(), "resident"));
  }
  report(state, {{"resident_mib", ours.median()},
                 {"floor_mib", floor.median()},
                 {"resident/floor", ours.median() / floor.median(), 1.1},
                 {"texture_mib", textures, 45}});
}

void eachScene(benchmark::internal::Benchmark* scene) {
  scene->Iterations(3)->Unit(benchmark::kMillisecond);
}

// sceneMemory/menu and the rest at 1280x800, sceneMemory/menu2560 and the rest at 2560x1600.
const bool kSceneMemoryRegistered = [] {
  for (const SceneVisit& visit : kScenes) {
    for (const auto& size : {std::pair{kWindow, ""}, std::pair{kLargeWindow, "2560"}}) {
      const engine::platform::PixelSize window = size.first;
      benchmark::RegisterBenchmark(
          engine::format("sceneMemory/%s%s", visit.name, size.second).c_str(),
          [&visit, window](benchmark::State& state) { sceneMemory(state, visit, window); })
          ->Apply(eachScene);
    }
  }
  return true;
}();

// --- The whole chain in the desktop host, with sound

// From /proc/PID/status, such as "VmHWM".
double statusMebibytes(pid_t process, std::string_view key) {
  std::ifstream status(engine::format("/proc/%d/status", static_cast<int>(process)));
  for (std::string word; status >> word;) {
    if (word.starts_with(key) && word.ends_with(':')) {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  return 0;
}

// Clicks on a virtual X display, each until the screen that it leads to says that it has opened.
class DesktopPlayer {
 public:
  explicit DesktopPlayer(engine::platform::PixelSize size = kWindow) : size_(size) {
    if (!eventually([&] { return server_.output().ends_with('\n') || server_.hasEnded(); }) ||
        server_.hasEnded()) {
      throw std::runtime_error("no virtual display: " + server_.errors());
    }
    display_ = "DISPLAY=:" + linesOf(server_.output()).front();
    game_.emplace(std::vector<std::string>{
        display_, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null",
        "GLIMMERWICK_FRAME_LOG=frames", buildFolder() / "bin/glimmerwick", "--verbose", "--size",
        engine::format("%dx%d", size.width, size.height)});
    if (!game_->prints("first picture")) throw std::runtime_error(game_->errors());
    window_ = linesOf(xdotool({"search", "--sync", "--name", "^Glimmerwick$"})).at(0);
    xdotool({"windowmove", "--sync", window_, "0", "0", "windowfocus", "--sync", window_});
  }

  void clickUntil(Point point, const std::string& screen) {
    const std::string line = "Host: AnalyticsBridge.sendScreen(Glimmerwick : " + screen + ")";
    const auto times = [&] { return std::ranges::count(linesOf(game_->errors()), line); };
    const auto before = times();
    const auto x = std::lround(point.x / engine::kDesignSize.width * size_.width);
    const auto y = std::lround((1 - point.y / engine::kDesignSize.height) * size_.height);
    const bool opened = eventually(
        [&] {
          if (times() > before) return true;
          xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
          return false;
        },
        std::chrono::milliseconds(200));
    if (!opened) throw std::runtime_error(screen + " did not open");
  }

  pid_t id() const { return game_->id(); }
  // Such as "DISPLAY=:3", for another program to open its window beside the game's.
  const std::string& display() const { return display_; }
  // One line for each pass of the game's loop that had a frame to show.
  std::string frameLog() const { return readFile(game_->folder() / "frames"); }
  // As a window manager does, for there is none on the virtual display.
  void minimise() {
    Process hidden({display_, "xprop", "-id", window_, "-f", "_NET_WM_STATE", "32a", "-set",
                    "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"});
    if (hidden.exitStatus() != 0) throw std::runtime_error(hidden.errors());
    xdotool({"windowunmap", "--sync", window_});
  }

 private:
  std::string xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), {display_, "xdotool"});
    Process tool(words);
    if (tool.exitStatus() != 0) throw std::runtime_error(tool.errors());
    return tool.output();
  }

  engine::platform::PixelSize size_;
  Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "2600x1700x24"}};
  std::string display_;
  std::string window_;
  std::optional<Process> game_;
};

// What the window showed over a stretch of time, from the game's log of frames.
struct Presents {
  int mostHeldInARow = 0;
  // From a pass whose frame the window showed, new or the same as before, to the next frame
  // shown: so a still screen that is not drawn again is no gap, and one held for its pictures is.
  double longestGapMs = 0;
  std::vector<double> gapsMs;
};

Presents presentsBetween(const std::string& log, std::int64_t fromUs, std::int64_t toUs) {
  Presents presents;
  int held = 0;
  constexpr std::int64_t kNone = -1;
  std::int64_t lastUpToDate = kNone;
  for (const std::string& line : linesOf(log)) {
    std::istringstream fields(line);
    std::int64_t time = 0;
    std::string what;
    if (!(fields >> time >> what) || time < fromUs || time > toUs) continue;
    if (what == "held") {
      presents.mostHeldInARow = std::max(presents.mostHeldInARow, ++held);
      continue;
    }
    held = 0;
    if (what == "shown" && lastUpToDate != kNone) {
      const double gap = static_cast<double>(time - lastUpToDate) / 1000;
      presents.gapsMs.push_back(gap);
      presents.longestGapMs = std::max(presents.longestGapMs, gap);
    }
    lastUpToDate = time;
  }
  return presents;
}

std::int64_t steadyMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void desktopChain(benchmark::State& state, engine::platform::PixelSize window) {
  const std::pair<Point, const char*> chain[] = {
      {{538, 203}, "Main Screen"}, {{690, 260}, "Level Screen"},   {{435, 473}, "HairSalon"},
      {{954, 723}, "Spa View"},    {{955, 713}, "Hair Selection"}, {{638, 420}, "Hair Style View"},
      {{954, 730}, "MakeUp"},      {{829, 714}, "DressUp"},
  };
  constexpr double kOrdinaryFrameMs = 1000.0 / 60;
  Timings peaks;
  // Held in a row, and the longest gap in ordinary frames, by switch.
  std::map<std::string, std::pair<int, double>> worst;
  std::vector<double> allGaps;
  for ([[maybe_unused]] auto run : state) {
    DesktopPlayer player(window);
    std::vector<std::pair<const char*, std::int64_t>> starts;
    for (const auto& [point, screen] : chain) {
      starts.emplace_back(screen, steadyMicroseconds());
      player.clickUntil(point, screen);
      std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }
    const std::int64_t end = steadyMicroseconds();
    const std::string log = player.frameLog();
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const std::int64_t until = i + 1 < starts.size() ? starts[i + 1].second : end;
      const Presents presents = presentsBetween(log, starts[i].second, until);
      auto& [held, gap] = worst[starts[i].first];
      held = std::max(held, presents.mostHeldInARow);
      gap = std::max(gap, presents.longestGapMs / kOrdinaryFrameMs);
      allGaps.insert(allGaps.end(), presents.gapsMs.begin(), presents.gapsMs.end());
      std::cerr << engine::format(
          "%dx%d %-16s held in a row %2d, longest gap %5.1f frames\n", window.width, window.height,
          starts[i].first, presents.mostHeldInARow, presents.longestGapMs / kOrdinaryFrameMs);
    }
    peaks.add(statusMebibytes(player.id(), "VmHWM"));
  }
  // The splash leaves for the menu without a fade, before the menu's pictures can be decoded.
  const auto [heldForTheMenu, gapForTheMenu] = worst.at(chain[0].second);
  int mostHeld = 0;
  double longestGap = 0;
  for (const auto& [screen, figures] : worst) {
    if (screen == chain[0].second) continue;
    mostHeld = std::max(mostHeld, figures.first);
    longestGap = std::max(longestGap, figures.second);
  }
  std::ranges::sort(allGaps);
  const double medianGap = allGaps.empty() ? 0 : allGaps[allGaps.size() / 2];
  const bool ordinary = window == kWindow;
  report(state,
         {{"peak_mib", peaks.longest(), ordinary ? 170 : std::numeric_limits<double>::infinity()},
          {"fade_held_in_a_row", static_cast<double>(mostHeld), 0},
          {"fade_longest_gap_frames", longestGap, 2},
          {"menu_held_in_a_row", static_cast<double>(heldForTheMenu)},
          {"menu_longest_gap_frames", gapForTheMenu},
          {"median_gap_ms", medianGap}});
}
BENCHMARK_CAPTURE(desktopChain, 1280x800, kWindow)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(desktopChain, 2560x1600, engine::platform::PixelSize{2560, 1600})
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

// --- Each scene in the desktop host, beside the floor in a window of the same display

// The game and the floor each in a real window, as users see them: the game with its sound, the
// floor drawing the frame that the replay tool draws at the same steps, at the same density. The
// screens are the analytics names that tell when each tap has opened its scene.
void desktopSceneMemory(benchmark::State& state, const SceneVisit& visit,
                        const std::vector<const char*>& screens,
                        engine::platform::PixelSize window) {
  constexpr double kSettle = 6;
  Recording frame(window);
  recordTheScene(visit, window, frame);

  Timings ours;
  Timings floor;
  for ([[maybe_unused]] auto run : state) {
    DesktopPlayer desktop(window);
    for (std::size_t i = 0; i < visit.steps.size(); ++i) {
      desktop.clickUntil(visit.steps[i].tap, screens.at(i));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    ours.add(statusMebibytes(desktop.id(), "VmRSS"));
    std::vector<std::string> command = frame.floorCommand();
    command.front() = desktop.display();
    Process drawn(command);
    if (drawn.exitStatus() != 0) throw std::runtime_error(drawn.errors());
    floor.add(floorFigure(drawn.output(), "resident"));
  }
  report(state, {{"resident_mib", ours.median()},
                 {"floor_mib", floor.median()},
                 {"resident/floor", ours.median() / floor.median(), 1.1}});
}

// desktopSceneMemory/menu and the rest at 1280x800, desktopSceneMemory/menu2560 and the rest at
// 2560x1600.
const bool kDesktopSceneMemoryRegistered = [] {
  static const std::map<std::string, std::vector<const char*>> screens{
      {"menu", {"Main Screen"}},
      {"chooser", {"Main Screen", "Level Screen"}},
      {"salon", {"Main Screen", "Level Screen", "HairSalon"}},
      {"spa", {"Main Screen", "Level Screen", "Spa View"}},
      {"makeup", {"Main Screen", "Level Screen", "MakeUp"}},
      {"dressup", {"Main Screen", "Level Screen", "DressUp"}},
  };
  for (const SceneVisit& visit : kScenes) {
    for (const auto& size : {std::pair{kWindow, ""}, std::pair{kLargeWindow, "2560"}}) {
      const engine::platform::PixelSize window = size.first;
      const std::vector<const char*>& names = screens.at(visit.name);
      benchmark::RegisterBenchmark(
          engine::format("desktopSceneMemory/%s%s", visit.name, size.second).c_str(),
          [&visit, &names, window](benchmark::State& state) {
            desktopSceneMemory(state, visit, names, window);
          })
          ->Iterations(3)
          ->Unit(benchmark::kSecond);
    }
  }
  return true;
}();

// How often the threads of a process have gone to sleep, and the seconds of a core that it has
// used, so far.
std::pair<long, double> wakeUpsAndCpu(pid_t process) {
  const long wakeUps = timesAsleep(process);
  std::ifstream stat(engine::format("/proc/%d/stat", static_cast<int>(process)));
  std::string field;
  for (int i = 1; i < 14 && stat >> field; ++i) continue;
  double user = 0;
  double system = 0;
  stat >> user >> system;
  return {wakeUps, (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK))};
}

// A screen in the desktop host, left alone, once it has settled: how often the game wakes, over all
// of its threads, and how much of a core it takes. With music on the chooser, the sound device
// wakes for it 43 times a second.
void desktopStill(benchmark::State& state, const std::vector<std::pair<Point, const char*>>& taps,
                  bool minimised, double limitWakeUps, double limitCore) {
  constexpr double kSettle = 6;
  constexpr double kSeconds = 10;
  Timings wakeUps;
  Timings cores;
  for ([[maybe_unused]] auto run : state) {
    DesktopPlayer player;
    for (const auto& [point, screen] : taps) player.clickUntil(point, screen);
    if (minimised) player.minimise();
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    const auto [wokenBefore, cpuBefore] = wakeUpsAndCpu(player.id());
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    const auto [wokenAfter, cpuAfter] = wakeUpsAndCpu(player.id());
    wakeUps.add(static_cast<double>(wokenAfter - wokenBefore) / kSeconds);
    cores.add(100 * (cpuAfter - cpuBefore) / kSeconds);
  }
  report(state,
         {{"wake_ups/s", wakeUps.median(), limitWakeUps}, {"core_%", cores.median(), limitCore}});
}

const std::vector<std::pair<Point, const char*>> kToTheChooserInTheHost{
    {{538, 203}, "Main Screen"}, {{690, 260}, "Level Screen"}};
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

void onceInTheHost(benchmark::internal::Benchmark* screen) {
  screen->Iterations(1)->Unit(benchmark::kSecond);
}
BENCHMARK_CAPTURE(desktopStill, splash, {}, false, 5, 1)->Apply(onceInTheHost);
BENCHMARK_CAPTURE(desktopStill, chooser, kToTheChooserInTheHost, false, kUnlimited, 1)
    ->Apply(onceInTheHost);
BENCHMARK_CAPTURE(desktopStill, minimised, kToTheChooserInTheHost, true, 5, 1)
    ->Apply(onceInTheHost);
// One bottle pulses, and the hand that hints at the tools comes and goes.
BENCHMARK_CAPTURE(desktopStill, salon,
                  {{{538, 203}, "Main Screen"},
                   {{690, 260}, "Level Screen"},
                   {{435, 473}, "HairSalon"}},
                  false, kUnlimited, kUnlimited)
    ->Apply(onceInTheHost);

// --- Launch

double millisecondsUntil(const std::vector<std::string>& command, std::string_view line) {
  const replay::Stopwatch stopwatch;
  const Process program(command);
  if (!program.prints(line)) throw std::runtime_error(program.errors());
  return stopwatch.milliseconds();
}

void launch(benchmark::State& state) {
  Recording splash;
  {
    Player player;
    player.launch();
    player.game().frame();
    splash.add(player.game().drawList());
  }
  Timings game;
  Timings floor;
  for ([[maybe_unused]] auto run : state) {
    const double took = millisecondsUntil(
        {"SDL_VIDEODRIVER=offscreen", buildFolder() / "bin/glimmerwick", "--verbose"},
        "first picture");
    state.SetIterationTime(took / 1000);
    game.add(took);
    floor.add(millisecondsUntil(splash.floorCommand(), "shown"));
  }
  report(state,
         {{"floor_ms", floor.median()}, {"launch/floor", game.median() / floor.median(), 1.1}});
}
BENCHMARK(launch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- The heaviest moments

// A finger that goes to and fro between two points, `stride` units in each frame.
struct Sweep {
  Point from;
  Point to;
  float stride;

  Point at(int frame) const {
    const float way = static_cast<float>(frame) * stride / distance(from, to);
    return from + (to - from) * std::abs(std::remainder(way, 2.0F));
  }
};

// Each of these leaves the finger down, and gives how it goes on.
using Moment = Sweep (*)(Player&);

constexpr Sweep kOverHair{{360, 560}, {680, 540}, 20};

void takeSalonTool(Player& player, std::string_view tool) {
  player.openActivity(kSalonButton);
  player.wait(kSalonOpeningSeconds);
  chooseSalonTool(player, tool);
  player.game().down(kOverHair.from);
}

constexpr Sweep kAboveHair{{200, 700}, {800, 700}, 20};

// Gives the number of moves that it took.
int rubUntilBubbles(Player& player, std::size_t bubbles) {
  int frame = 0;
  for (; player.spritesOf("HV_ShampooBubble.png").size() < bubbles; ++frame) {
    if (frame == 5000) throw std::runtime_error("the shampoo does not foam");
    player.game().move(kOverHair.at(frame) + Point{0, static_cast<float>(frame % 150 - 75)});
  }
  return frame;
}

// Then the hand rubs above the hair, where it makes no more of them.
Sweep fiveHundredBubbles(Player& player) {
  takeSalonTool(player, "HV_Panel_ShampooBottle.png");
  rubUntilBubbles(player, 500);
  return kAboveHair;
}

// As long as 4000 would take, were there no end to them.
Sweep fourThousandBubblesWorth(Player& player) {
  takeSalonTool(player, "HV_Panel_ShampooBottle.png");
  const int moves = rubUntilBubbles(player, 500) * 8;
  for (int frame = 0; frame < moves; ++frame) {
    player.game().move(kOverHair.at(frame) + Point{0, static_cast<float>(frame % 150 - 75)});
  }
  return kAboveHair;
}

Sweep dryer(Player& player) {
  takeSalonTool(player, "HV_Panel_Dryer.png");
  return kOverHair;
}

Sweep fullWidthStrokes(Player& player) {
  player.openActivity(kSpaButton);
  player.wait(1);
  spa::carry(player, spa::kMudBrush, {spa::kNose});
  return {{12, 250}, {1012, 250}, 1000};
}

void addFloorTimings(Recording& recording, Timings& timings) {
  Process floor(recording.floorCommand());
  if (floor.exitStatus() != 0) throw std::runtime_error(floor.errors());
  for (const std::string& line : linesOf(floor.output())) {
    if (line != "shown" && !line.starts_with("resident")) timings.add(std::stod(line));
  }
}

// The game and the floor take turns, so that whatever else the machine does slows both.
void heavy(benchmark::State& state, Moment moment) {
  constexpr int kFramesInATurn = 100;
  std::vector<engine::DrawList> painted;
  Player player;
  launchDrawn(player, {.onPaint = [&](const engine::DrawList& list) { painted.push_back(list); }});
  const Sweep sweep = moment(player);
  player.game().stats();

  Timings floor;
  int frame = 0;
  while (state.KeepRunningBatch(kFramesInATurn)) {
    Recording recording;
    for (int i = 0; i < kFramesInATurn; ++i) {
      painted.clear();
      player.game().move(sweep.at(++frame));
      recording.add(player.game().drawList(), painted);
    }
    addFloorTimings(recording, floor);
  }
  const replay::Stats stats = player.game().stats();
  const double drawn = stats.frames.median();
  state.SetIterationTime(drawn / 1000 * frame);
  report(state, {{"draw_calls", static_cast<double>(stats.drawCalls)},
                 {"frame_ms", drawn},
                 {"floor_ms", floor.median()},
                 {"frame/floor", drawn / floor.median(), 1.15},
                 {"own_p99_%", 100 * stats.steps.percentile(99) / drawn, 8}});
}

void inTurns(benchmark::internal::Benchmark* moment) {
  moment->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(heavy, bubbles, fiveHundredBubbles)->Apply(inTurns);
BENCHMARK_CAPTURE(heavy, bubbles4000, fourThousandBubblesWorth)->Apply(inTurns);
BENCHMARK_CAPTURE(heavy, dryer, dryer)->Apply(inTurns);
BENCHMARK_CAPTURE(heavy, brush, fullWidthStrokes)->Apply(inTurns);

// --- Scene switches

// At the game's own pace, because pictures are decoded beside the frames. `eachFrame` is called
// after every frame.
void waitInRealTime(Player& player, double seconds, const std::function<void()>& eachFrame = {}) {
  const double end = player.game().time() + seconds;
  for (TickClock clock(TickClock::Clock::now()); player.game().time() < end;) {
    clock.takeTicks(TickClock::Clock::now());
    player.game().frame();
    if (eachFrame) eachFrame();
    std::this_thread::sleep_until(clock.nextTick());
  }
}

constexpr Point kSplashButton{538, 203};
constexpr Point kPlayButton{690, 260};

// The longest frame of a switch, and the most ticks in a row that it leaves the last picture up
// while pictures are not ready.
class SwitchWatch {
 public:
  explicit SwitchWatch(Player& player) : player_(player) { player_.game().stats(); }

  void frame() {
    const replay::Stats stats = player_.game().stats();
    longestMs_ = std::max(longestMs_, stats.frames.longest());
    held_ = stats.framesHeld > 0 ? held_ + 1 : 0;
    mostHeld_ = std::max(mostHeld_, held_);
  }

  double longestMs() const { return longestMs_; }
  int mostTicksHeld() const { return mostHeld_; }

 private:
  Player& player_;
  double longestMs_ = 0;
  int held_ = 0;
  int mostHeld_ = 0;
};

// Taps its way from the splash's first picture, and times the switch that the last tap leads to. An
// ordinary frame is one of the scene that it arrives in, drawn even if it is still.
void sceneSwitch(benchmark::State& state, const std::vector<Point>& taps, double splashSeconds) {
  constexpr double kSecondsAfterATap = 2.5;
  Timings ratios;
  Timings ordinaryFrames;
  int mostTicksHeld = 0;
  for ([[maybe_unused]] auto run : state) {
    Player player;
    launchDrawn(player);
    // Waits for the splash's first picture, as the desktop host does before the first tick.
    while (player.game().stats().framesShown == 0) player.game().frame();
    waitInRealTime(player, splashSeconds);
    for (const Point tap : std::span(taps).first(taps.size() - 1)) {
      player.tap(tap);
      waitInRealTime(player, kSecondsAfterATap);
    }
    SwitchWatch watch(player);
    player.game().down(taps.back());
    watch.frame();
    player.game().up(taps.back());
    watch.frame();
    waitInRealTime(player, kSecondsAfterATap, [&] { watch.frame(); });

    player.game().setRedrawingStillFrames(true);
    waitInRealTime(player, 1);
    const double ordinary = player.game().stats().frames.median();
    state.SetIterationTime(watch.longestMs() / 1000);
    ratios.add(watch.longestMs() / ordinary);
    ordinaryFrames.add(ordinary);
    mostTicksHeld = std::max(mostTicksHeld, watch.mostTicksHeld());
  }
  report(state, {{"ordinary_ms", ordinaryFrames.median()},
                 {"longest/ordinary", ratios.median(), 3},
                 {"held_ticks", static_cast<double>(mostTicksHeld)}});
}

void thrice(benchmark::internal::Benchmark* taps) {
  taps->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(sceneSwitch, menu, {kSplashButton}, 1)->Apply(thrice);
// A tap as soon as the splash is up, before the menu's pictures are decoded.
BENCHMARK_CAPTURE(sceneSwitch, menuAtOnce, {kSplashButton}, 0.02)->Apply(thrice);
BENCHMARK_CAPTURE(sceneSwitch, chooser, {kSplashButton, kPlayButton}, 1)->Apply(thrice);
BENCHMARK_CAPTURE(sceneSwitch, salon, {kSplashButton, kPlayButton, kSalonButton}, 1)->Apply(thrice);
BENCHMARK_CAPTURE(sceneSwitch, spa, {kSplashButton, kPlayButton, kSpaButton}, 1)->Apply(thrice);
BENCHMARK_CAPTURE(sceneSwitch, styling, {kSplashButton, kPlayButton, kStylingButton, kBraidPicture},
                  1)
    ->Apply(thrice);
BENCHMARK_CAPTURE(sceneSwitch, makeup, {kSplashButton, kPlayButton, kMakeUpButton}, 1)
    ->Apply(thrice);
BENCHMARK_CAPTURE(sceneSwitch, dressup, {kSplashButton, kPlayButton, kDressUpButton}, 1)
    ->Apply(thrice);

// --- A still screen

// The share of a core that the game takes at its own pace, beside the floor drawing the same frame
// on events alone.
void stillScreen(benchmark::State& state, const std::vector<Step>& steps) {
  constexpr double kSeconds = 3;
  Timings ours;
  Timings floor;
  std::size_t shown = 0;
  for ([[maybe_unused]] auto run : state) {
    Player player;
    launchDrawn(player);
    waitInRealTime(player, 1);
    for (const auto& [tap, seconds] : steps) {
      player.tap(tap);
      waitInRealTime(player, seconds);
    }
    player.game().stats();
    const double before = cpuSeconds();
    waitInRealTime(player, kSeconds);
    ours.add((cpuSeconds() - before) / kSeconds);
    shown = player.game().stats().framesShown;

    Recording frame;
    frame.add(player.game().drawList());
    std::vector<std::string> command = frame.floorCommand();
    command.insert(command.end(), {"--still", engine::format("%g", kSeconds)});
    Process drawn(command);
    if (drawn.exitStatus() != 0) throw std::runtime_error(drawn.errors());
    floor.add(floorFigure(drawn.output(), "cpu"));
  }
  report(state, {{"core_%", 100 * ours.median(), 5},
                 {"floor_core_%", 100 * floor.median()},
                 {"frames_shown", static_cast<double>(shown)}});
}
BENCHMARK_CAPTURE(stillScreen, splash, std::vector<Step>{})->Apply(eachScene);
BENCHMARK_CAPTURE(stillScreen, chooser, std::vector<Step>{kToTheMenu, kToTheChooser})
    ->Apply(eachScene);

}  // namespace
}  // namespace bench
