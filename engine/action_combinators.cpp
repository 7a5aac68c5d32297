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

  // Only to the step's end, where it stops; nothing for a step that is over.
  double quietFor(double time, bool seen) const {
    return live_ ? std::min(motion_->quietFor(time, seen), duration_ - time) : 0;
  }
  double duration() const { return duration_; }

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

  // Through the steps after the present one too, while they only wait, or change only the node
  // while it is hidden; but only so far ahead, since a stretch of them is made up in one seek.
  double quietFor(double time, bool seen) const override {
    if (roundsLeft_ == 0) return kAhead;
    const double into = time - stepStart_;
    double quiet = current_.quietFor(into, seen);
    if (quiet < current_.duration() - into - kTimeTolerance) return quiet;
    const Action::Reach unheard = seen ? Action::Reach::kNothing : Action::Reach::kItsNode;
    std::size_t index = index_;
    int rounds = roundsLeft_;
    while (quiet < kAhead) {
      if (++index == steps_->size()) {
        if (rounds != kEndless && --rounds == 0) return kAhead;
        index = 0;
      }
      const Action& step = (*steps_)[index];
      if (step.reach() > unheard) return quiet;
      quiet += step.duration();
      if (index == 0 && quiet <= kTimeTolerance) return 0;  // An endless round of no length.
    }
    return quiet;
  }

 private:
  static constexpr double kAhead = 10;  // Seconds.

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

  double quietFor(double time, bool seen) const override {
    double quiet = std::numeric_limits<double>::infinity();
    for (const Step& part : parts_) {
      if (part.isLive()) quiet = std::min(quiet, part.quietFor(time, seen));
    }
    return quiet;
  }

 private:
  std::vector<Step> parts_;
};

using Curve = double (*)(double progress);

class EasedMotion : public Motion {
 public:
  EasedMotion(const Action& action, Node& node, Curve curve)
      : motion_(action.start(node)),
        duration_(action.duration()),
        curve_(curve),
        reach_(action.reach()) {}

  void seek(Playback& playback, double time) override {
    motion_->seek(playback, time >= duration_ ? duration_ : duration_ * curve_(time / duration_));
  }
  void stop(Node& node) override { motion_->stop(node); }

  // Eased time runs at another pace, so only what is quiet all through is known to be quiet.
  double quietFor(double time, bool seen) const override {
    const bool quiet =
        reach_ == Action::Reach::kNothing || (reach_ == Action::Reach::kItsNode && !seen);
    return quiet ? duration_ - time : 0;
  }

 private:
  std::unique_ptr<Motion> motion_;
  double duration_;
  Curve curve_;
  Action::Reach reach_;
};

Action::Reach widest(const std::vector<Action>& actions) {
  Action::Reach reach = Action::Reach::kNothing;
  for (const Action& action : actions) reach = std::max(reach, action.reach());
  return reach;
}

Action inTurn(std::vector<Action> steps, int rounds) {
  if (steps.empty()) return delay(0);
  double round = 0;
  for (const Action& step : steps) round += step.duration();
  const Action::Reach reach = widest(steps);
  return {rounds == kEndless ? std::numeric_limits<double>::infinity() : round * rounds,
          [shared = std::make_shared<const std::vector<Action>>(std::move(steps)),
           rounds](Node& /*node*/) { return std::make_unique<SequenceMotion>(shared, rounds); },
          reach};
}

Action eased(Action action, Curve curve) {
  const double duration = action.duration();
  const Action::Reach reach = action.reach();
  return {duration,
          [action = std::move(action), curve](Node& node) {
            return std::make_unique<EasedMotion>(action, node, curve);
          },
          reach};
}

}  // namespace

Action sequence(std::vector<Action> steps) { return inTurn(std::move(steps), 1); }
Action repeat(Action action, int times) { return inTurn({std::move(action)}, std::max(times, 0)); }
Action forever(Action action) { return inTurn({std::move(action)}, kEndless); }

Action together(std::vector<Action> parts) {
  double longest = 0;
  for (const Action& part : parts) longest = std::max(longest, part.duration());
  const Action::Reach reach = widest(parts);
  return {longest,
          [parts = std::move(parts)](Node& node) {
            return std::make_unique<TogetherMotion>(parts, node);
          },
          reach};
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
