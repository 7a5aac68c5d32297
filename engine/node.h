// The scene graph. A node has a place in its parent, owns its children, and runs actions and timers
// for as long as it is part of the running scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class DrawList;
class Schedule;

class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- The tree. Children draw by z-order, equal ones as added, negative ones behind the parent.

  // Makes a child at z-order 0: `auto& lamp = room.add<Sprite>("lamp.png")`.
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    return addChild(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <typename T>
  T& addChild(std::unique_ptr<T> child, int zOrder = 0) {
    T& added = *child;
    adopt(std::move(child), zOrder);
    return added;
  }
  // Stops the node and takes it out of the tree. It stays valid until the end of the frame.
  void removeFromParent();
  void removeAllChildren();
  // Removes every child that `doomed` picks, in one pass however many there are.
  void removeChildren(const std::function<bool(const Node&)>& doomed);

  Node* parent() const { return parent_; }
  // Back to front. A copy, so children may be added and removed while walking it.
  std::vector<Node*> children() const;
  std::size_t childCount() const { return children_.size(); }
  Node* childWithTag(int tag) const;

  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);  // Also puts the node in front of its equals.
  // Sorts the node's own picture across the whole tree; the tree decides among equals.
  float globalZOrder() const { return globalZOrder_; }
  void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // --- Place and look. Opacity and colour are the node's own: children do not inherit them.

  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float x, float y) { scaleX_ = x, scaleY_ = y; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float rotation() const { return rotation_; }  // Degrees, clockwise.
  void setRotation(float degrees) { rotation_ = degrees; }
  Point anchor() const { return anchor_; }  // As a fraction of the size.
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Size size() const { return size_; }  // Before scaling.
  void setSize(Size size) { size_ = size; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);  // Clamped to 0..255.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  // --- Spaces. A node's own space has its origin at its lower-left corner.

  Transform toParent() const;
  Transform toWorld() const;
  Point localToWorld(Point local) const { return toWorld().apply(local); }
  Point worldToLocal(Point world) const { return toWorld().unapply(world); }
  // The upright box around the node in its parent's space, whether it can be seen or not.
  Rect box() const { return toParent().apply(Rect{0, 0, size_.width, size_.height}); }

  // --- Actions. These cover the node alone, not its children.

  void run(const Action& action);
  void stopAllActions();
  int actionCount() const;
  bool isBusy() const { return actionCount() > 0; }
  bool runsActionTagged(int tag) const;

  // --- Timers. Arming a key that is pending changes its interval and keeps its due time.

  void after(std::string_view key, float seconds, std::function<void()> callback);
  void every(std::string_view key, float seconds, std::function<void()> callback);
  // `idle` says when the callback would change nothing that is seen or heard, as when what it
  // looks for cannot have come about, so that the loop may sleep through those ticks.
  void everyFrame(std::string_view key, std::function<void()> callback,
                  std::function<bool()> idle = nullptr);
  void cancelTimer(std::string_view key);
  void cancelAllTimers();
  bool hasTimer(std::string_view key) const;

  // --- Life.

  bool isRunning() const { return running_; }
  // Adds this node and all below it to `list`, as if its parent were placed by `parentToWorld`.
  void drawTree(DrawList& list, const Transform& parentToWorld = {});

 protected:
  virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) {}
  virtual void onEnter() {}
  virtual void onExit() {}

  // Makes `position` the place of the lower-left corner; the anchor is then only the pivot.
  void placeByCorner() { placedByCorner_ = true; }

 private:
  friend class SceneManager;

  void adopt(std::unique_ptr<Node> child, int zOrder);
  std::unique_ptr<Node> release(Node& child);
  void insertInOrder(std::unique_ptr<Node> child);
  void enter();
  void exit();
  Schedule& schedule();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // Always sorted back to front.
  std::unique_ptr<Schedule> schedule_;           // Made for the first action or timer.
  Point position_;
  Point anchor_;
  Size size_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  float globalZOrder_ = 0;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  int opacity_ = 255;
  Color color_;
  bool visible_ = true;
  bool running_ = false;
  bool placedByCorner_ = false;
};

// A window-sized node, placed by its lower-left corner and scaled about its centre. Layers are
// what input is delivered to, the frontmost first, with the finger in the layer's own space.
class Layer : public Node {
 public:
  Layer();

  enum class Claim {
    kNone,       // Nothing more of this touch is wanted.
    kShared,     // Its moves and its end are wanted; layers behind may have them too.
    kExclusive,  // Layers behind never hear of it.
  };
  virtual Claim onTouchesBegan(Point /*finger*/) { return Claim::kNone; }
  virtual void onTouchesMoved(Point /*finger*/) {}
  virtual void onTouchesEnded(Point /*finger*/) {}
  virtual void onBackKey() {}
  // The transition that brought this layer's scene in is over, and input has just come back on.
  virtual void onTransitionEnded() {}
};

// The layers in and below `root`, the frontmost first.
std::vector<Layer*> layersFrontToBack(Node& root);

// The root of one screen.
class Scene : public Layer {};

}  // namespace engine
