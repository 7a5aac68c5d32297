/*
 * Wraps changes to nodes, skeletons and sound as actions, so that each takes place when its
 * sequence reaches it and not when the action is built. The sound action keeps the id of its last
 * sound in shared storage, which its start function writes and getID reads.
 */
#include "Classes/toolbox/custom_actions.h"

#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

// The sound plays on by itself, so seek has nothing to do; the motion exists for its stop.
class SoundMotion : public Motion {
 public:
  explicit SoundMotion(SoundId id) : id_(id) {}

  void seek(Playback& /*playback*/, double /*time*/) override {}
  void stop(Node& /*node*/) override { audio().stopEffect(id_); }

 private:
  SoundId id_;
};

}  // namespace

Action CCZorderChange(int zOrder) { return CCZorderLocal(zOrder); }

Action CCZorderLocal(int zOrder) {
  return callWithNode([zOrder](Node& node) { node.setZOrder(zOrder); });
}

Action CCZorderGlobal(int zOrder) {
  return callWithNode([zOrder](Node& node) { node.setGlobalZOrder(static_cast<float>(zOrder)); });
}

Action CCTagChange(int tag) {
  return callWithNode([tag](Node& node) { node.setTag(tag); });
}

Action CCAddAnimation(Skeleton& skeleton, std::string name, bool loop, int track) {
  return call(
      [=, &skeleton, name = std::move(name)] { skeleton.queueAnimation(track, name, loop); });
}

Action CCSetAnimation(Skeleton& skeleton, std::string name, bool loop, int track) {
  return call([=, &skeleton, name = std::move(name)] {
    // Clears what is playing first, whereas CCAddAnimation queues behind it.
    skeleton.clearTracks();
    skeleton.setAnimation(track, name, loop);
  });
}

CCSoundAction::CCSoundAction(std::string file, float seconds, int loop)
    : CCSoundAction(std::move(file), seconds, loop, std::make_shared<SoundId>(kNoSound)) {}

// The base is built before lastId_, so the start function takes its copy of the pointer before the
// member moves it away.
CCSoundAction::CCSoundAction(std::string file, float seconds, int loop,
                             std::shared_ptr<SoundId> lastId)
    : Action(seconds,
             [file = std::move(file), loop, lastId](Node& /*node*/) {
               *lastId = loop != 0 ? audio().loopEffect(file) : audio().playEffect(file);
               // The motion keeps its own copy of the id, so it stops its own sound even if a
               // later run has overwritten the shared one.
               return std::make_unique<SoundMotion>(*lastId);
             }),
      lastId_(std::move(lastId)),
      loop_(loop) {}

}  // namespace game
