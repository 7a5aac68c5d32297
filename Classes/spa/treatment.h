// One thing that is done to the face, with the tools that do it.
#pragma once

#include <utility>
#include <vector>

#include "Classes/spa/room.h"

namespace game::spa {

class Treatment {
 public:
  Treatment(Room& room, std::vector<SpaToolId> tools) : room_(room), tools_(std::move(tools)) {}
  Treatment(const Treatment&) = delete;
  Treatment& operator=(const Treatment&) = delete;
  virtual ~Treatment() = default;

  const std::vector<SpaToolId>& tools() const { return tools_; }
  // Once done, a treatment stays done, though most can be played again.
  virtual bool isDone() const { return done_; }

  // These two are called for the treatment's own tools.
  virtual void pickUp(SpaToolId tool, Point finger) = 0;
  virtual void move(SpaToolId tool, Point finger) = 0;

  // These are called whichever tool is in hand.
  virtual void touchBegan(Point /*finger*/) {}
  virtual void touchEnded() {}
  virtual void update() {}
  // Throws away whatever is under way.
  virtual void abandon() {}

 protected:
  // Marks the treatment as done, and says whether that is news.
  bool finish() { return !std::exchange(done_, true); }

  Room& room_;

 private:
  std::vector<SpaToolId> tools_;
  bool done_ = false;
};

}  // namespace game::spa
