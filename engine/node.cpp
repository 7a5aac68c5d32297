/*
 * Keeps a tree in which each parent owns its children, sorted back to front. Joining a running
 * parent wakes a node's schedule and enters its children before its own onEnter(); leaving calls
 * onExit() first and then works down. Removed nodes are handed to the engine to retire, not
 * destroyed on the spot. Places are stored relative to the parent, and world transforms are
 * multiplied together up the chain whenever they are asked for.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {
namespace {

// Parents come before their children here, so once the list is reversed a child is in front of its
// parent and a later sibling in front of an earlier one.
void gatherLayers(Node& node, std::vector<Layer*>& backToFront) {
  if (auto* layer = dynamic_cast<Layer*>(&node)) backToFront.push_back(layer);
  for (Node* child : node.children()) gatherLayers(*child, backToFront);
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
  Node& added = *child;
  added.zOrder_ = zOrder;
  insertInOrder(std::move(child));
  // Comes last, because onEnter() may look at the parent and the siblings.
  if (running_) added.enter();
}

void Node::insertInOrder(std::unique_ptr<Node> child) {
  // The search ends after all equals: with children at 0, 0 and 5, a new 0 becomes the third.
  const auto firstInFront = std::upper_bound(
      children_.begin(), children_.end(), child->zOrder_,
      [](int zOrder, const std::unique_ptr<Node>& other) { return zOrder < other->zOrder_; });
  child->parent_ = this;
  children_.insert(firstInFront, std::move(child));
}

// `child` must be one of this node's own children. Neither exit() nor a timer is touched here,
// which lets setZOrder() use it to move a running node.
std::unique_ptr<Node> Node::release(Node& child) {
  const auto slot = std::find_if(children_.begin(), children_.end(),
                                 [&](const auto& owned) { return owned.get() == &child; });
  std::unique_ptr<Node> released = std::move(*slot);
  children_.erase(slot);
  released->parent_ = nullptr;
  return released;
}

void Node::removeFromParent() {
  if (!parent_) return;
  stopAllActions();
  // The node is still linked while it exits, so onExit() can reach its parent.
  exit();
  Engine::current().retire(parent_->release(*this));
}

void Node::removeAllChildren() {
  for (Node* child : children()) child->removeFromParent();
}

void Node::removeChildren(const std::function<bool(const Node&)>& doomed) {
  // The choice is complete before anything exits, because onExit() may change `children_` and
  // upset a walk over it.
  std::vector<Node*> leaving;
  for (const auto& child : children_) {
    if (doomed(*child)) leaving.push_back(child.get());
  }
  for (Node* child : leaving) {
    child->stopAllActions();
    child->exit();
  }
  // Leaving may have reordered the rest, so each is looked up again.
  std::ranges::sort(leaving);
  // Closes the gaps in place, keeping the order. Of A, B and C with B doomed, A stays, B is
  // retired, C moves into the second slot and the third is erased.
  auto kept = children_.begin();
  for (auto& child : children_) {
    if (std::ranges::binary_search(leaving, child.get())) {
      child->parent_ = nullptr;
      Engine::current().retire(std::move(child));
      continue;
    }
    if (&*kept != &child) *kept = std::move(child);
    ++kept;
  }
  children_.erase(kept, children_.end());
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

Node* Node::childWithTag(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

void Node::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (Node* owner = parent_) owner->insertInOrder(owner->release(*this));
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

Transform Node::toParent() const {
  // The anchor point is what lands on the position, and scale and rotation leave it there. A 100
  // by 50 node, anchored at its middle, at (300, 200) and scale 2 has pivot (50, 25) and its
  // corner at (200, 150). Placed by corner, the pivot lands on (350, 225) instead.
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Transform transform =
      Transform::of(placedByCorner_ ? position_ + pivot : position_, rotation_, scaleX_, scaleY_);
  transform.origin = transform.apply(pivot * -1);
  return transform;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

Schedule& Node::schedule() {
  if (!schedule_) schedule_ = std::make_unique<Schedule>(Engine::current().scheduler, *this);
  return *schedule_;
}

void Node::run(const Action& action) { schedule().run(action); }

void Node::stopAllActions() {
  if (schedule_) schedule_->stopAllActions();
}

// Questions, like cancellations, do not create a schedule for a node that has none.
int Node::actionCount() const { return schedule_ ? schedule_->actionCount() : 0; }
bool Node::runsActionTagged(int tag) const { return schedule_ && schedule_->runsActionTagged(tag); }

void Node::after(std::string_view key, float seconds, std::function<void()> callback) {
  schedule().arm(key, seconds, false, std::move(callback));
}

void Node::every(std::string_view key, float seconds, std::function<void()> callback) {
  schedule().arm(key, seconds, true, std::move(callback));
}

void Node::everyFrame(std::string_view key, std::function<void()> callback,
                      std::function<bool()> idle) {
  schedule().arm(key, 0, true, std::move(callback), std::move(idle));
}

void Node::cancelTimer(std::string_view key) {
  if (schedule_) schedule_->cancelTimer(key);
}

void Node::cancelAllTimers() {
  if (schedule_) schedule_->cancelAllTimers();
}

bool Node::hasTimer(std::string_view key) const { return schedule_ && schedule_->hasTimer(key); }

void Node::enter() {
  if (running_) return;
  // Set before the children enter, so that a child added meanwhile is entered by adopt(). The
  // guard above makes a second call harmless.
  running_ = true;
  if (schedule_) schedule_->wake();
  for (Node* child : children()) child->enter();
  onEnter();
}

void Node::exit() {
  if (!running_) return;
  // The node still counts as running here, and its children have not left yet.
  onExit();
  running_ = false;
  input().forget(*this);
  for (Node* child : children()) child->exit();
}

void Node::drawTree(DrawList& list, const Transform& parentToWorld) {
  if (!visible_ || scaleX_ == 0 || scaleY_ == 0) return;
  const Transform world = parentToWorld * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
    (*child)->drawTree(list, world);
  // Set only now, because the children behind have just set depths of their own.
  list.setDepth(globalZOrder_);
  draw(list, world);
  for (; child != children_.end(); ++child) (*child)->drawTree(list, world);
}

// At position (0, 0) and scale 2 a layer spans -512 to 1536 across, so it grows evenly around the
// centre of the design.
Layer::Layer() {
  setSize(kDesignSize);
  setAnchor({0.5f, 0.5f});
  placeByCorner();
}

std::vector<Layer*> layersFrontToBack(Node& root) {
  std::vector<Layer*> layers;
  gatherLayers(root, layers);
  std::reverse(layers.begin(), layers.end());
  return layers;
}

}  // namespace engine
