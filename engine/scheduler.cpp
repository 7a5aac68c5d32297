/*
 * Advances the actions and timers of nodes by ticks. Each `Schedule` holds those of one node and
 * lists itself with the `Scheduler` through `wake`. `tick` steps all actions, then all timers, and
 * then sweeps. Until the sweep, what has ended is only marked, so the lists do not shrink while
 * they are walked. `quietTicks` tells how many ticks can be passed over, and `skip` passes them in
 * one go.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/node.h"

namespace engine {
namespace {

constexpr double kTick = 1.0 / kTicksPerSecond;

// Callbacks may append to the list that is being walked, which rules out iterators.
template <typename Pointer, typename Visit>
void forEachAsItGrows(const std::vector<Pointer>& list, Visit visit) {
  for (std::size_t i = 0; i != list.size(); ++i) {
    if (list[i]) visit(*list[i]);
  }
}

}  // namespace

Schedule::~Schedule() {
  // Erasing would shift the slots of the others and upset a walk under way; `tick` closes the gap.
  if (slot_ != kUnlisted) scheduler_.active_[slot_] = nullptr;
}

void Schedule::run(const Action& action) {
  // Noting `now_` keeps an action started during tick 11 from stepping in that tick; its first
  // step comes in tick 12.
  actions_.push_back(std::make_unique<RunningAction>(RunningAction{
      {node_}, action.start(node_), action.duration(), action.tag(), scheduler_.now_}));
  wake();
}

void Schedule::stop(RunningAction& action) {
  // Marked before the motion is told, so a stop from within it does not run twice.
  if (!std::exchange(action.playback.stopped, true)) action.motion->stop(node_);
}

void Schedule::stopAllActions() {
  forEachAsItGrows(actions_, [this](RunningAction& action) { stop(action); });
}

int Schedule::actionCount() const {
  return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const auto& action) {
    return !action->playback.stopped;
  }));
}

bool Schedule::runsActionTagged(int tag) const {
  return std::any_of(actions_.begin(), actions_.end(), [tag](const auto& action) {
    return !action->playback.stopped && action->tag == tag;
  });
}

void Schedule::arm(std::string_view key, float seconds, bool repeats,
                   std::function<void()> callback, std::function<bool()> idle) {
  // Only the interval of a pending timer changes: armed for 2 seconds and again for 5, it still
  // fires after 2 and, if it repeats, every 5 from then on.
  if (Timer* pending = findTimer(key)) {
    pending->interval = seconds;
    return;
  }
  if (seconds > 0 || !repeats) idle = nullptr;
  timers_.push_back(
      std::make_unique<Timer>(Timer{std::string(key), std::move(callback), seconds, seconds,
                                    repeats, scheduler_.now_, std::move(idle)}));
  wake();
}

void Schedule::cancelTimer(std::string_view key) {
  if (Timer* timer = findTimer(key)) timer->over = true;
}

void Schedule::cancelAllTimers() {
  for (const auto& timer : timers_) timer->over = true;
}

Schedule::Timer* Schedule::findTimer(std::string_view key) const {
  for (const auto& timer : timers_) {
    if (!timer->over && timer->key == key) return timer.get();
  }
  return nullptr;
}

void Schedule::wake() {
  // A node that is not running must wake again once it runs, or its actions and timers stand
  // still.
  if (slot_ != kUnlisted || !node_.isRunning()) return;
  slot_ = scheduler_.active_.size();
  scheduler_.active_.push_back(this);
}

namespace {

// The ticks that come before `seconds` from now. The countdowns are sums of ticks, which rounding
// may bring to their end a tick sooner than this division says, so one tick is kept in hand.
std::uint64_t ticksBefore(double seconds) {
  // At 60 ticks a second and with a tolerance below one tick, 1 second gives 59 - 1 = 58.
  const double before = std::floor((seconds - kTimeTolerance) / kTick) - 1;
  return before > 0 ? static_cast<std::uint64_t>(std::min(before, 1e18)) : 0;
}

// Shown, in parents that are shown.
bool isSeen(const Node& node) {
  for (const Node* shown = &node; shown != nullptr; shown = shown->parent()) {
    if (!shown->isVisible()) return false;
  }
  return true;
}

}  // namespace

std::uint64_t Schedule::quietTicks() const {
  if (!node_.isRunning()) return kNoEnd;
  std::uint64_t quiet = kNoEnd;
  std::optional<bool> seen;
  for (const auto& action : actions_) {
    if (action->playback.stopped) continue;
    if (action->ticks == 0) return 0;  // Its first step may set up what it changes.
    if (!seen) seen = isSeen(node_);
    const double time = static_cast<double>(action->ticks) * kTick;
    const double left = std::min(action->motion->quietFor(time, *seen), action->duration - time);
    quiet = std::min(quiet, ticksBefore(left));
    if (quiet == 0) return 0;
  }
  for (const auto& timer : timers_) {
    if (timer->over || (timer->idle && timer->idle())) continue;
    quiet = std::min(quiet, ticksBefore(timer->remaining));
  }
  return quiet;
}

// Actions that wait take one step, to where they would be: a hidden node is then in its place.
void Schedule::skip(std::uint64_t ticks) {
  if (!node_.isRunning()) return;
  forEachAsItGrows(actions_, [&](RunningAction& action) {
    if (action.playback.stopped) return;
    // `step` adds the last tick itself: from 10, skipping 5 gives 14 and then 15. `ticks` must be
    // at least 1, which `Scheduler::skip` sees to.
    action.ticks += ticks - 1;
    step(action);
  });
  for (const auto& timer : timers_) {
    // No callback runs here, so skipping more than `quietTicks` allows would make timers late.
    if (!timer->over) timer->remaining -= static_cast<double>(ticks) * kTick;
  }
}

void Schedule::step(RunningAction& action) {
  // Multiplied from the count, not summed, so rounding errors do not pile up.
  const double time = static_cast<double>(++action.ticks) * kTick;
  const bool atEnd = time >= action.duration - kTimeTolerance;
  action.motion->seek(action.playback, atEnd ? action.duration : time);
  if (atEnd) stop(action);
}

void Schedule::stepActions(std::uint64_t now) {
  forEachAsItGrows(actions_, [&](RunningAction& action) {
    if (action.playback.stopped || action.startedAt == now || !node_.isRunning()) return;
    step(action);
  });
}

void Schedule::stepTimers(std::uint64_t now) {
  forEachAsItGrows(timers_, [&](Timer& timer) {
    if (timer.over || timer.armedAt == now || !node_.isRunning()) return;
    timer.remaining -= kTick;
    if (timer.remaining > kTimeTolerance) return;
    // Set before the call, so the callback can arm a new timer under the same key.
    timer.over = !timer.repeats;
    timer.callback();
    // Lateness is carried over: with ticks of 1/60 second and an interval of 0.11, the call comes
    // after 7 ticks, 0.0067 late, and the next countdown starts at 0.1033. Lateness beyond a whole
    // interval is dropped.
    timer.remaining = std::max(timer.remaining + timer.interval, 0.0);
  });
}

bool Schedule::sweep() {
  std::erase_if(actions_, [](const auto& action) { return action->playback.stopped; });
  std::erase_if(timers_, [](const auto& timer) { return timer->over; });
  const bool listed = node_.isRunning() && !(actions_.empty() && timers_.empty());
  if (!listed) slot_ = kUnlisted;
  return listed;
}

void Scheduler::tick() {
  ++now_;
  forEachAsItGrows(active_, [this](Schedule& schedule) { schedule.stepActions(now_); });
  forEachAsItGrows(active_, [this](Schedule& schedule) { schedule.stepTimers(now_); });
  std::size_t kept = 0;
  for (Schedule* schedule : active_) {
    if (!schedule || !schedule->sweep()) continue;
    schedule->slot_ = kept;
    // `kept` never passes the entry being read, so nothing unread is overwritten. From A, null, B,
    // the last moves from slot 2 to 1.
    active_[kept++] = schedule;
  }
  active_.resize(kept);
}

void Scheduler::skip(std::uint64_t ticks) {
  if (ticks == 0) return;
  now_ += ticks;
  for (Schedule* schedule : active_) {
    if (schedule) schedule->skip(ticks);
  }
}

std::uint64_t Scheduler::quietTicks() const {
  std::uint64_t quiet = kNoEnd;
  for (const Schedule* schedule : active_) {
    if (schedule) quiet = std::min(quiet, schedule->quietTicks());
  }
  return quiet;
}

}  // namespace engine
