// Actions are values that describe a change over time. They compose, can be copied and kept, and
// do nothing until a node runs them: `node.run(sequence(scaleTo(0.2f, 0.9f), delay(1)))`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

// One run of an action on one node.
struct Playback {
  Node& node;
  bool stopped = false;  // A callback may stop the very action that it is part of.
};

// The state of a started action. Only new kinds of action need to know about it.
class Motion {
 public:
  virtual ~Motion() = default;
  // Brings the node to where the action is `time` seconds in. Easing may overshoot either end.
  virtual void seek(Playback& playback, double time) = 0;
  // Called once, when the action ends or is stopped.
  virtual void stop(Node& /*node*/) {}
  // For how long from `time` on, seeking changes nothing that can be seen or heard; `seen` says
  // whether the node is shown. Zero for those that change something at every step. It may reach
  // past the action's end, which changes something of its own.
  virtual double quietFor(double /*time*/, bool /*seen*/) const { return 0; }
};

class Action {
 public:
  using Starter = std::function<std::unique_ptr<Motion>(Node&)>;

  // What an action may change while it runs, from the least to the most.
  enum class Reach {
    kNothing,   // It only waits.
    kItsNode,   // It places, turns, sizes, fades or pictures its node, but never shows or hides it.
    kAnything,  // Whatever its callbacks do.
  };

  Action(double duration, Starter starter, Reach reach = Reach::kAnything);

  double duration() const { return duration_; }
  Reach reach() const { return reach_; }
  int tag() const { return tag_; }
  // The same action under a tag by which a node can find it again.
  Action tagged(int tag) const;
  std::unique_ptr<Motion> start(Node& node) const { return (*starter_)(node); }

 private:
  double duration_;
  std::shared_ptr<const Starter> starter_;
  Reach reach_;
  int tag_ = kNoTag;
};

// Builds a gradual action. `begin` runs when the step starts and returns what to do at each
// progress, from 0 to exactly 1.
using TweenStep = std::function<void(float progress)>;
Action tween(float seconds, std::function<TweenStep(Node&)> begin);

// Moves and jumps add to whatever else moves the node meanwhile.
Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point target, float height, int jumps);
Action jumpBy(float seconds, Point offset, float height, int jumps);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees);  // Takes the short way round.
Action rotateBy(float seconds, float degrees);

// Fades start from the node's opacity of the moment.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action blink(float seconds, int times);  // Leaves the node visible, also when stopped.

// For sprites: shows each picture, at its own size, for `secondsEach` and keeps the last.
Action animate(std::vector<std::string> pictures, float secondsEach);
// For progress bars.
Action progressFromTo(float seconds, float fromPercent, float toPercent);

Action delay(float seconds);
Action show();
Action hide();
Action place(Point position);
Action removeSelf();
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <typename... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <typename... More>
Action together(Action first, More... more) {
  return together(std::vector<Action>{std::move(first), std::move(more)...});
}

Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeBackOut(Action action);  // Overshoots, then settles.

}  // namespace engine
