// Keeps the game at 60 ticks a second, whatever the display's rate and however long frames take.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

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

  // Ticks that are known to change nothing were left to come due while the loop waited: all of
  // them are taken, up to `most`, and any after those stay due.
  std::uint64_t takeQuietTicks(Clock::time_point now, std::uint64_t most) {
    if (now < nextTick_ || most == 0) return 0;
    const auto due = std::min<std::uint64_t>(1 + (now - nextTick_) / kTick, most);
    nextTick_ += static_cast<Clock::rep>(due) * kTick;
    return due;
  }

  // When the tick after the next `ticks` comes due: how long to wait, if those are quiet. Never
  // more than a day, which leaves room to count in.
  Clock::time_point after(std::uint64_t ticks) const {
    return nextTick_ + static_cast<Clock::rep>(std::min(ticks, kDay)) * kTick;
  }

 private:
  static constexpr Clock::duration kTick = Clock::duration(std::chrono::seconds(1)) / 60;
  static constexpr std::uint64_t kDay = 24 * 60 * 60 * 60;  // In ticks.

  Clock::time_point nextTick_;
};

}  // namespace engine::platform
