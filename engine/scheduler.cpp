#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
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
  if (slot_ != kUnlisted) scheduler_.active_[slot_] = nullptr;
}

void Schedule::run(const Action& action) {
  actions_.push_back(std::make_unique<RunningAction>(RunningAction{
      {node_}, action.start(node_), action.duration(), action.tag(), scheduler_.now_}));
  wake();
}

void Schedule::stop(RunningAction& action) {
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
                   std::function<void()> callback) {
  if (Timer* pending = findTimer(key)) {
    pending->interval = seconds;
    return;
  }
  timers_.push_back(std::make_unique<Timer>(
      Timer{std::string(key), std::move(callback), seconds, seconds, repeats, scheduler_.now_}));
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
  if (slot_ != kUnlisted || !node_.isRunning()) return;
  slot_ = scheduler_.active_.size();
  scheduler_.active_.push_back(this);
}

std::uint64_t Schedule::quietTicks() const {
  if (!node_.isRunning()) return kNoEnd;
  const auto running = [](const auto& action) { return !action->playback.stopped; };
  if (std::any_of(actions_.begin(), actions_.end(), running)) return 0;
  std::uint64_t quiet = kNoEnd;
  for (const auto& timer : timers_) {
    if (timer->over) continue;
    // The countdown is a sum of ticks, which rounding may bring to its end a tick sooner than this
    // division says, so one tick is kept in hand.
    const double before = std::floor((timer->remaining - kTimeTolerance) / kTick) - 1;
    quiet = std::min(quiet, before > 0 ? static_cast<std::uint64_t>(before) : 0);
  }
  return quiet;
}

void Schedule::skip(std::uint64_t ticks) {
  if (!node_.isRunning()) return;
  for (const auto& timer : timers_) {
    if (!timer->over) timer->remaining -= static_cast<double>(ticks) * kTick;
  }
}

void Schedule::stepActions(std::uint64_t now) {
  forEachAsItGrows(actions_, [&](RunningAction& action) {
    if (action.playback.stopped || action.startedAt == now || !node_.isRunning()) return;
    const double time = static_cast<double>(++action.ticks) * kTick;
    const bool atEnd = time >= action.duration - kTimeTolerance;
    action.motion->seek(action.playback, atEnd ? action.duration : time);
    if (atEnd) stop(action);
  });
}

void Schedule::stepTimers(std::uint64_t now) {
  forEachAsItGrows(timers_, [&](Timer& timer) {
    if (timer.over || timer.armedAt == now || !node_.isRunning()) return;
    timer.remaining -= kTick;
    if (timer.remaining > kTimeTolerance) return;
    timer.over = !timer.repeats;
    timer.callback();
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
    active_[kept++] = schedule;
  }
  active_.resize(kept);
}

void Scheduler::skip(std::uint64_t ticks) {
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
