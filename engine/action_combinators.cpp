// The actions that are made of other actions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/action.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

constexpr int kEndless = -1;

// A started action inside another. It is brought to its very end, and stopped, exactly once.
class Step {
 public:
  Step() = default;
  Step(const Action& action, Node& node)
      : motion_(action.start(node)), duration_(action.duration()), live_(true) {}

  bool isLive() const { return live_; }

  void seek(Playback& playback, double time) {
    if (!live_) return;
    const bool atEnd = time >= duration_ - kTimeTolerance;
    motion_->seek(playback, atEnd ? duration_ : time);
    if (atEnd) stop(playback.node);
  }

  void stop(Node& node) {
    if (std::exchange(live_, false)) motion_->stop(node);
  }

 private:
  std::unique_ptr<Motion> motion_;
  double duration_ = 0;
  bool live_ = false;
};

// Plays its steps in turn, `rounds` times over. Time left over from one step goes to the next.
class SequenceMotion : public Motion {
 public:
  SequenceMotion(Actions steps, int rounds) : steps_(std::move(steps)), roundsLeft_(rounds) {}

  void seek(Playback& playback, double time) override {
    while (roundsLeft_ != 0 && !playback.stopped) {
      const Action& action = (*steps_)[index_];
      if (!current_.isLive()) current_ = Step(action, playback.node);
      current_.seek(playback, time - stepStart_);
      if (current_.isLive()) return;
      stepStart_ += action.duration();
      if (++index_ == steps_->size() && !nextRound()) return;
    }
  }

  void stop(Node& node) override { current_.stop(node); }

 private:
  // False if the round has to wait for the next tick, as an endless one of no length does.
  bool nextRound() {
    index_ = 0;
    const bool tookTime = std::exchange(roundStart_, stepStart_) != stepStart_;
    if (roundsLeft_ == kEndless) return tookTime;
    --roundsLeft_;
    return true;
  }

  Actions steps_;
  int roundsLeft_;
  std::size_t index_ = 0;
  Step current_;
  double stepStart_ = 0;
  double roundStart_ = 0;
};

class TogetherMotion : public Motion {
 public:
  TogetherMotion(const std::vector<Action>& parts, Node& node) {
    for (const Action& part : parts) parts_.emplace_back(part, node);
  }

  void seek(Playback& playback, double time) override {
    for (Step& part : parts_) part.seek(playback, time);
  }

  void stop(Node& node) override {
    for (Step& part : parts_) part.stop(node);
  }

 private:
  std::vector<Step> parts_;
};

using Curve = double (*)(double progress);

class EasedMotion : public Motion {
 public:
  EasedMotion(const Action& action, Node& node, Curve curve)
      : motion_(action.start(node)), duration_(action.duration()), curve_(curve) {}

  void seek(Playback& playback, double time) override {
    motion_->seek(playback, time >= duration_ ? duration_ : duration_ * curve_(time / duration_));
  }
  void stop(Node& node) override { motion_->stop(node); }

 private:
  std::unique_ptr<Motion> motion_;
  double duration_;
  Curve curve_;
};

Action inTurn(std::vector<Action> steps, int rounds) {
  if (steps.empty()) return delay(0);
  double round = 0;
  for (const Action& step : steps) round += step.duration();
  return {rounds == kEndless ? std::numeric_limits<double>::infinity() : round * rounds,
          [shared = std::make_shared<const std::vector<Action>>(std::move(steps)),
           rounds](Node& /*node*/) { return std::make_unique<SequenceMotion>(shared, rounds); }};
}

Action eased(Action action, Curve curve) {
  const double duration = action.duration();
  return {duration, [action = std::move(action), curve](Node& node) {
            return std::make_unique<EasedMotion>(action, node, curve);
          }};
}

}  // namespace

Action sequence(std::vector<Action> steps) { return inTurn(std::move(steps), 1); }
Action repeat(Action action, int times) { return inTurn({std::move(action)}, std::max(times, 0)); }
Action forever(Action action) { return inTurn({std::move(action)}, kEndless); }

Action together(std::vector<Action> parts) {
  double longest = 0;
  for (const Action& part : parts) longest = std::max(longest, part.duration());
  return {longest, [parts = std::move(parts)](Node& node) {
            return std::make_unique<TogetherMotion>(parts, node);
          }};
}

Action easeSineIn(Action action) {
  return eased(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Action easeSineOut(Action action) {
  return eased(std::move(action), [](double t) { return std::sin(t * std::numbers::pi / 2); });
}

Action easeBackOut(Action action) {
  return eased(std::move(action), [](double t) {
    constexpr double kPull = 1.70158;  // Overshoots by a tenth of the way.
    const double left = 1 - t;
    return 1 - left * left * ((kPull + 1) * left - kPull);
  });
}

}  // namespace engine
