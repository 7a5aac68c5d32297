// Hands one finger and the back key to the layers of the running scene.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

class Layer;
class Node;
class SceneManager;

class Input {
 public:
  explicit Input(SceneManager& scenes) : scenes_(scenes) {}

  // The switch outlives scenes. Whatever it says, nothing is delivered during a scene switch.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isDelivering() const;

  // From the platform, in design units. Other fingers are ignored while one is down.
  void touchDown(Point point, int finger = 0);
  void touchMoved(Point point, int finger = 0);
  void touchUp(Point point, int finger = 0);
  // Ends the touch far off screen, so that loops stop and nothing is pressed.
  void touchLost();
  void backKey();

  // The node has left the running scene.
  void forget(const Node& node);

 private:
  void deliver(void (Layer::*handler)(Point), Point point);

  SceneManager& scenes_;
  std::vector<Layer*> claimants_;
  int finger_ = 0;
  bool touching_ = false;
  bool enabled_ = true;
};

}  // namespace engine
