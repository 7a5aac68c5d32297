// A gravity emitter, described by a property list. Its keys:
//
//   texture, frames        a picture, and how many square cells it holds side by side
//   additive, maxParticles, emissionRate, duration (-1 is endless), fadeIn, gravityX, gravityY
//   life, speed, angle (counter-clockwise from the right), sourceX, sourceY,
//   startSize, endSize, startSpin, endSpin, startRed ... endAlpha
//
// The last two rows may each have a `<key>Variance`. Particles stay where they were born when the
// emitter moves on.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  // Starts emitting when it enters. A file that cannot be read gives a finished system.
  explicit ParticleSystem(std::string_view file);
  ~ParticleSystem() override;

  // The picture that a system made from `file` draws with, for whoever wants it loaded before the
  // system is made. Null if there is none.
  static std::shared_ptr<Texture> pictureOf(std::string_view file);

  void stopEmitting();
  void restart();  // Drops the living particles and emits anew.
  void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
  // Replaces the start and end colours, and their variances, for particles yet to be born.
  void setParticleColor(Color color);

  bool isFinished() const;
  std::size_t particleCount() const;

 protected:
  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  struct Definition;
  struct Particle;

  void step();
  bool isOutOfSight() const;
  void emit();
  void finish();

  std::unique_ptr<Definition> definition_;
  std::vector<Particle> particles_;
  float age_ = 0;
  float owed_ = 0;  // The fraction of a particle that the emission rate has built up.
  bool emitting_ = false;
  bool removeWhenFinished_ = false;
};

}  // namespace engine
