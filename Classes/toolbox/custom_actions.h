// Further steps for sequences.
#pragma once

#include <string>

#include "engine/backend.h"
#include "engine/skeleton.h"

namespace game {

engine::Action CCZorderChange(int zOrder);
engine::Action CCZorderLocal(int zOrder);
engine::Action CCZorderGlobal(int zOrder);
engine::Action CCTagChange(int tag);

// The skeleton has to outlast the action.
engine::Action CCAddAnimation(engine::Skeleton& skeleton, std::string name, bool loop, int track);
engine::Action CCSetAnimation(engine::Skeleton& skeleton, std::string name, bool loop, int track);

// Plays a sound for as long as the step lasts, and cuts it off when the step ends or is stopped.
class CCSoundAction : public engine::Action {
 public:
  CCSoundAction(std::string file, float seconds, int loop);

  engine::SoundId getID() const { return *lastId_; }  // Of the sound that it last started.
  int getIDD() const { return loop_; }

 private:
  CCSoundAction(std::string file, float seconds, int loop, std::shared_ptr<engine::SoundId> lastId);

  std::shared_ptr<engine::SoundId> lastId_;
  int loop_;
};

}  // namespace game
