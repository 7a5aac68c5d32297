// Keeps time. Each node that has actions or timers has a `Schedule`, and the `Scheduler` steps
// those of the running nodes: all actions first, then all timers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"

namespace engine {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;
// Durations are written as floats, and 0.1f is a little more than six ticks.
inline constexpr double kTimeTolerance = 1e-5;
// For ticks to come that nothing waits for.
inline constexpr std::uint64_t kNoEnd = std::numeric_limits<std::uint64_t>::max();

class Scheduler;

class Schedule {
 public:
  Schedule(Scheduler& scheduler, Node& node) : scheduler_(scheduler), node_(node) {}
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;
  ~Schedule();

  void run(const Action& action);
  void stopAllActions();
  int actionCount() const;
  bool runsActionTagged(int tag) const;

  // `idle`, for a timer of every tick alone, says when its callback would change nothing if it ran,
  // so that those ticks may be quiet; it is asked between ticks.
  void arm(std::string_view key, float seconds, bool repeats, std::function<void()> callback,
           std::function<bool()> idle = nullptr);
  void cancelTimer(std::string_view key);
  void cancelAllTimers();
  bool hasTimer(std::string_view key) const { return findTimer(key) != nullptr; }

  // Joins the scheduler's list if the node runs and there is something to do.
  void wake();
  // See `Scheduler::quietTicks`.
  std::uint64_t quietTicks() const;
  // See `Scheduler::skip`.
  void skip(std::uint64_t ticks);

 private:
  friend class Scheduler;

  // Entries that end are only marked, and swept after the tick: their callbacks may be running.
  struct RunningAction {
    Playback playback;
    std::unique_ptr<Motion> motion;
    double duration;
    int tag;
    std::uint64_t startedAt;
    std::uint64_t ticks = 0;
  };
  struct Timer {
    std::string key;
    std::function<void()> callback;
    double interval;
    double remaining;
    bool repeats;
    std::uint64_t armedAt;
    std::function<bool()> idle;
    bool over = false;
  };

  Timer* findTimer(std::string_view key) const;
  void stop(RunningAction& action);
  // Takes the action's next tick.
  void step(RunningAction& action);
  void stepActions(std::uint64_t now);
  void stepTimers(std::uint64_t now);
  // True if anything is left to do.
  bool sweep();

  static constexpr std::size_t kUnlisted = -1;

  Scheduler& scheduler_;
  Node& node_;
  std::vector<std::unique_ptr<RunningAction>> actions_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::size_t slot_ = kUnlisted;  // In the scheduler's list, so that leaving it takes no search.
};

class Scheduler {
 public:
  // Whatever is started during a tick takes its first step in the next.
  void tick();
  // How many of the coming ticks are sure to change nothing but the count of the timers and of
  // the actions: those before the first timer comes due and before any action changes what is seen
  // or heard, as one that only waits does not, nor one that only changes a hidden node. `kNoEnd`
  // if nothing waits.
  std::uint64_t quietTicks() const;
  // Has that many ticks, no more than `quietTicks`, pass at once: the timers count them down and
  // the actions take them in one step, which leaves all as if each had been a tick of its own.
  void skip(std::uint64_t ticks);

 private:
  friend class Schedule;

  std::vector<Schedule*> active_;  // A destroyed schedule leaves a null until the next sweep.
  std::uint64_t now_ = 0;
};

}  // namespace engine
