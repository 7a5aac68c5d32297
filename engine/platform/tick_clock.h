// Keeps the game at 60 ticks a second, whatever the display's rate and however long frames take.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine::platform {

class TickClock {
 public:
  using Clock = std::chrono::steady_clock;

  // After a longer stall the game carries on from where it was, rather than leap ahead.
  static constexpr int kMostTicksAtOnce = 6;

  explicit TickClock(Clock::time_point start) : nextTick_(start) {}

  Clock::time_point nextTick() const { return nextTick_; }

  // How many ticks have come due since the last call.
  int takeTicks(Clock::time_point now) {
    if (now < nextTick_) return 0;
    const Clock::rep due = 1 + (now - nextTick_) / kTick;
    nextTick_ += due * kTick;
    return static_cast<int>(std::min<Clock::rep>(due, kMostTicksAtOnce));
  }

 private:
  static constexpr Clock::duration kTick = Clock::duration(std::chrono::seconds(1)) / 60;

  Clock::time_point nextTick_;
};

}  // namespace engine::platform
