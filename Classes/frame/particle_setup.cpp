/*
 * Holds back a burst or confetti on a named timer, then adds the particles to its own layer.
 * ResetParticle only records the kind and the point, and ResetTimer reads them as the timer fires,
 * so the latest call decides what appears.
 */
#include "Classes/frame/particle_setup.h"

#include "Classes/frame/game_scene.h"
#include "Classes/frame/helpers.h"

namespace game {
namespace {

constexpr const char* kBurst = "eventPartical1.plist";
constexpr const char* kConfetti = "PhaseCompleteParticle.plist";

}  // namespace

ParticleSetup::ParticleSetup()
    : pictures_{ParticleSystem::pictureOf(kBurst), ParticleSystem::pictureOf(kConfetti)} {}

std::unique_ptr<Scene> ParticleSetup::createScene() { return sceneWith<ParticleSetup>(); }

ParticleSetup& ParticleSetup::addTo(Node& parent, int zOrder) {
  return parent.addChild(std::make_unique<ParticleSetup>(), zOrder);
}

void ParticleSetup::ResetParticle(bool phaseComplete, Point point, float delay) {
  phaseComplete_ = phaseComplete;
  point_ = point;
  after("ResetTimer", delay, [this] { ResetTimer(); });
}

void ParticleSetup::ResetTimer() {
  if (phaseComplete_) {
    // Confetti ignores the recorded point.
    constexpr Point kTopCentre{kDesignCentre.x, kDesignSize.height};
    audio().playEffect("particle 2.mp3");
    AddParticle(*this, kConfetti, kTopCentre, false, false, 9990);
  } else {
    audio().playEffect("particle 1.mp3");
    AddParticle(*this, kBurst, point_, false, false, 10000);
  }
}

}  // namespace game
