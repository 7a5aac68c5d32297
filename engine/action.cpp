// The actions that change a node. Those that combine other actions are in action_combinators.cpp.
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace engine {
namespace {

class TweenMotion : public Motion {
 public:
  TweenMotion(double duration, TweenStep step, Action::Reach reach)
      : duration_(duration), step_(std::move(step)), reach_(reach) {}

  void seek(Playback& /*playback*/, double time) override {
    // A tween of no length goes straight to its end, which also avoids dividing by zero. Half a
    // second into two seconds gives 0.25.
    step_(duration_ > 0 ? static_cast<float>(time / duration_) : 1);
  }

  double quietFor(double time, bool seen) const override {
    // A tween that touches only its node can't be seen while that node is hidden, so it is quiet
    // until its end.
    const bool quiet =
        reach_ == Action::Reach::kNothing || (reach_ == Action::Reach::kItsNode && !seen);
    return quiet ? duration_ - time : 0;
  }

 private:
  double duration_;
  TweenStep step_;
  Action::Reach reach_;
};

// A tween that only ever changes its own node, as the engine's own do.
Action nodeTween(float seconds, std::function<TweenStep(Node&)> begin,
                 Action::Reach reach = Action::Reach::kItsNode) {
  // The reach is given twice: the motion uses it to tell how long it stays quiet, and the action
  // lets a sequence judge steps that have not started. `begin` runs at the start, so it reads the
  // node as it is then.
  return {seconds,
          [seconds, begin = std::move(begin), reach](Node& node) {
            return std::make_unique<TweenMotion>(seconds, begin(node), reach);
          },
          reach};
}

// Hides the node for the first half of each period and shows it for the second. With a period of
// 1, it is hidden up to 0.5 and visible from there to 1.
class BlinkMotion : public Motion {
 public:
  explicit BlinkMotion(double period) : period_(period) {}

  void seek(Playback& playback, double time) override {
    playback.node.setVisible(std::fmod(time, period_) > period_ / 2);
  }
  // The last seek falls on a whole number of periods, where the remainder can be zero and hide the
  // node, so it is shown again here.
  void stop(Node& node) override { node.setVisible(true); }

  // Until the node is next shown or hidden.
  double quietFor(double time, bool /*seen*/) const override {
    // With a period of 1, this gives 0.2 at 0.3 and 0.3 at 0.7.
    const double half = period_ / 2;
    const double into = std::fmod(time, period_);
    return into <= half ? half - into : period_ - into;
  }

 private:
  double period_;
};

// Carries the node to `target` in `jumps` arcs. Whatever else moves it shifts the whole way.
TweenStep travel(Node& node, Point target, float height, int jumps) {
  return [&node, from = node.position(), target, height, jumps,
          last = node.position()](float progress) mutable {
    // `last` is where this motion put the node, so any difference is the work of others. If they
    // moved it by 5, a way from 0 to 100 becomes one from 5 to 105.
    const Point drift = node.position() - last;
    from = from + drift;
    target = target + drift;
    // The arc runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 halfway, so
    // `height` is the top. Without jumps it stays 0 and the way is straight.
    const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    last = {std::lerp(from.x, target.x, progress),
            std::lerp(from.y, target.y, progress) + height * 4 * arc * (1 - arc)};
    node.setPosition(last);
  };
}

TweenStep turn(Node& node, float from, float to) {
  return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

}  // namespace

// Copies share one constant starter, so what a motion changes has to live in the motion. A
// negative duration becomes zero.
Action::Action(double duration, Starter starter, Reach reach)
    : duration_(std::max(duration, 0.0)),
      starter_(std::make_shared<const Starter>(std::move(starter))),
      reach_(reach) {}

Action Action::tagged(int tag) const {
  Action copy = *this;
  copy.tag_ = tag;
  return copy;
}

Action tween(float seconds, std::function<TweenStep(Node&)> begin) {
  // Nothing is known about what the caller's step changes, so it counts as reaching anything and
  // is never quiet.
  return {seconds, [seconds, begin = std::move(begin)](Node& node) {
            return std::make_unique<TweenMotion>(seconds, begin(node), Action::Reach::kAnything);
          }};
}

Action moveTo(float seconds, Point target) { return jumpTo(seconds, target, 0, 0); }
Action moveBy(float seconds, Point offset) { return jumpBy(seconds, offset, 0, 0); }

Action jumpTo(float seconds, Point target, float height, int jumps) {
  return nodeTween(seconds, [=](Node& node) { return travel(node, target, height, jumps); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
  // The target is worked out at the start, from where the node is then.
  return nodeTween(
      seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return nodeTween(seconds, [=](Node& node) {
    return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float progress) {
      node.setScale(std::lerp(fromX, scaleX, progress), std::lerp(fromY, scaleY, progress));
    };
  });
}

Action rotateTo(float seconds, float degrees) {
  return nodeTween(seconds, [=](Node& node) {
    // The remainder lies between -180 and 180. From 10 to 350 it is -20, so the turn runs from 370
    // down to 350 and ends on the very angle asked for.
    return turn(node, degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
  });
}

Action rotateBy(float seconds, float degrees) {
  return nodeTween(
      seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(float seconds, int opacity) {
  return nodeTween(seconds, [=](Node& node) {
    return [=, &node, from = node.opacity()](float progress) {
      // The cast drops the fraction: halfway from 255 to 0 gives 127.
      node.setOpacity(static_cast<int>(std::lerp(from, opacity, progress)));
    };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action blink(float seconds, int times) {
  // Keeps the widest reach, since a node's own tweens must never show or hide it.
  return {seconds, [period = static_cast<double>(seconds) / times](Node& /*node*/) {
            return std::make_unique<BlinkMotion>(period);
          }};
}

Action animate(std::vector<std::string> pictures, float secondsEach) {
  std::vector<Action> frames;
  for (std::string& file : pictures) {
    // Holding the texture from now on lets it be decoded before its turn comes.
    auto texture = textures().get(file);
    // A picture is a step of no length, and the delay after it keeps it up; four pictures at 0.1
    // take 0.4 seconds.
    frames.push_back(nodeTween(0, [file = std::move(file), held = std::move(texture)](Node& node) {
      // Casting to a reference throws std::bad_cast when the step starts on a node that is no
      // sprite.
      return [file, &sprite = dynamic_cast<Sprite&>(node)](float /*progress*/) {
        sprite.setPicture(file);
      };
    }));
    frames.push_back(delay(secondsEach));
  }
  return sequence(std::move(frames));
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
  return nodeTween(seconds, [=](Node& node) {
    return [=, &bar = dynamic_cast<ProgressBar&>(node)](float progress) {
      bar.setPercentage(std::lerp(fromPercent, toPercent, progress));
    };
  });
}

Action delay(float seconds) {
  // Reaching nothing lets a sequence count the whole wait as quiet, even while the node is shown.
  return nodeTween(
      seconds, [](Node& /*node*/) { return [](float /*progress*/) {}; }, Action::Reach::kNothing);
}

Action show() {
  return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
  // Sets the position outright, but a move running meanwhile takes the change as drift and carries
  // on from there.
  return nodeTween(0, [position](Node& node) {
    return [position, &node](float /*progress*/) { node.setPosition(position); };
  });
}

Action removeSelf() {
  return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> callback) {
  return callWithNode([callback = std::move(callback)](Node& /*node*/) { callback(); });
}

Action callWithNode(std::function<void(Node&)> callback) {
  // Having no length, it is at its end on the first seek, so a sequence calls back once each time
  // it plays the step.
  return tween(0, [callback = std::move(callback)](Node& node) {
    return [callback, &node](float /*progress*/) { callback(node); };
  });
}

}  // namespace engine
