/*
 * Simulates and draws particles described by a property list. A timer drives step(), which emits
 * what is due, ages and moves every particle, drops the expired ones and finishes once emission is
 * over and none is left. Each particle draws its random values once, at birth, from the spreads in
 * the Definition; draw() only blends them by age. restart() begins again with the same Definition
 * and arms the timer anew.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/property_list.h"

namespace engine {
namespace {

constexpr std::string_view kStepTimer = "particles";
constexpr float kMostParticles = 2000;
constexpr float kMostFrames = 64;

// A value that each particle draws anew.
struct Spread {
  float middle = 0;
  float variance = 0;

  Spread() = default;
  Spread(const PropertyList& list, const std::string& key, float fallback = 0)
      : middle(list[key].number(fallback)), variance(list[key + "Variance"].number()) {}

  // With middle 10 and variance 4, a fraction of 0.25 gives 8 and one of 0.5 gives 10.
  float draw() const {
    return middle + variance * (2 * Engine::current().decorRandom.fraction() - 1);
  }
  // Adds magnitudes, since `reach` needs a distance whatever the direction: middle -5 with
  // variance 2 gives 7.
  float most() const { return std::abs(middle) + std::abs(variance); }
};

// What changes over a particle's life. The colour channels run from 0 to 1.
enum Trait { kSize, kSpin, kRed, kGreen, kBlue, kAlpha, kTraitCount };
constexpr std::array<const char*, kTraitCount> kTraitKeys{"Size",  "Spin", "Red",
                                                          "Green", "Blue", "Alpha"};

// Limits the channel before the cast, as converting a float that does not fit a byte is undefined.
// 0.5 gives 127, and NaN fails the comparison and gives 0.
std::uint8_t toByte(float channel) {
  return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 : 0);
}

// A burst comes without warning, and its first particles are drawn at once.
std::shared_ptr<Texture> pictureIn(const PropertyList& list) {
  if (!list["texture"].exists()) return nullptr;
  std::shared_ptr<Texture> picture = textures().get(list["texture"].text());
  if (picture) picture->keepReady();
  return picture;
}

}  // namespace

struct ParticleSystem::Definition {
  explicit Definition(const PropertyList& list)
      : texture(pictureIn(list)),
        frames(static_cast<int>(std::clamp(list["frames"].number(), 1.0f, kMostFrames))),
        blend(list["additive"].flag() ? kAdditiveBlend : Blend{}),
        capacity(static_cast<std::size_t>(
            std::clamp(list["maxParticles"].number(), 0.0f, kMostParticles))),
        rate(std::max(list["emissionRate"].number(), 0.0f)),
        duration(list["duration"].number()),
        fadeIn(list["fadeIn"].number()),
        gravity{list["gravityX"].number(), list["gravityY"].number()},
        life(list, "life"),
        speed(list, "speed"),
        angle(list, "angle"),
        sourceX(list, "sourceX"),
        sourceY(list, "sourceY") {
    // An end value that is left out takes the middle of its start, so the trait then drifts only
    // by the start's variance. The test for a default of 1 relies on the colours and alpha coming
    // after size and spin in Trait.
    for (int trait = 0; trait < kTraitCount; ++trait) {
      const std::string key = kTraitKeys[trait];
      start[trait] = Spread(list, "start" + key, trait >= kRed ? 1 : 0);
      end[trait] = Spread(list, "end" + key, start[trait].middle);
    }
    // Adds up the distances as if all pointed the same way. Speed 100, life 2 and gravity 50 give
    // 200 + 100, to which the source offset and the size are added. A whole side is more than the
    // half diagonal that a turned square needs.
    const float longest = std::max(life.most(), 0.0f);
    reach = std::hypot(sourceX.most(), sourceY.most()) + speed.most() * longest +
            std::hypot(gravity.x, gravity.y) * longest * longest / 2 +
            std::max(start[kSize].most(), end[kSize].most());
  }

  std::shared_ptr<Texture> texture;
  // At least 1, because draw() divides by it.
  int frames;
  Blend blend;
  std::size_t capacity;
  float rate;
  // In seconds. A negative one never runs out, and 0 emits for a single step.
  float duration;
  float fadeIn;
  Point gravity;
  Spread life;
  Spread speed;
  Spread angle;
  Spread sourceX;
  Spread sourceY;
  std::array<Spread, kTraitCount> start;
  std::array<Spread, kTraitCount> end;
  float reach = 0;  // The farthest that any part of a particle gets from where it was born.
};

struct ParticleSystem::Particle {
  // Fixed at birth, so a moving emitter leaves its particles behind. Its present rotation and
  // scale still apply to `offset`, as draw() uses the emitter's current axes.
  Point birthplace;  // Where the emitter stood, in the world.
  Point offset;      // From there, in the emitter's own space.
  Point velocity;
  float age = 0;
  float life = 0;
  int frame = 0;
  std::array<float, kTraitCount> start{};
  std::array<float, kTraitCount> end{};

  // A size from 10 to 30 is 15 at age 1 of a life of 4. Any particle that step() keeps is younger
  // than its life, so the divisor is above 0.
  float now(Trait trait) const { return start[trait] + (end[trait] - start[trait]) * age / life; }
};

ParticleSystem::ParticleSystem(std::string_view file) {
  const PropertyList list = PropertyList::load(file);
  definition_ = std::make_unique<Definition>(list);
  if (!definition_->texture || definition_->capacity == 0) reportMissingAsset(file);
  restart();
}

ParticleSystem::~ParticleSystem() = default;

std::shared_ptr<Texture> ParticleSystem::pictureOf(std::string_view file) {
  return pictureIn(PropertyList::load(file));
}

// Particles already out live on, and step() finishes after the last of them.
void ParticleSystem::stopEmitting() { emitting_ = false; }

void ParticleSystem::restart() {
  particles_.clear();
  age_ = 0;
  owed_ = 0;
  // Stays false when there is nothing to show; the next step() then finds the system finished and
  // ends it in the usual way.
  emitting_ = definition_->texture && definition_->capacity > 0;
  everyFrame(
      kStepTimer, [this] { step(); }, [this] { return isOutOfSight(); });
}

// An emitter that is parked far off screen, as tools are between their uses, only makes and ages
// particles that nobody sees; those that it makes once it is back are born where it is then.
bool ParticleSystem::isOutOfSight() const {
  const Transform world = toWorld();
  // The longer axis counts, since the emitter's scale stretches the particles' paths and sizes
  // too.
  const float scale =
      std::max(std::hypot(world.xAxis.x, world.xAxis.y), std::hypot(world.yAxis.x, world.yAxis.y));
  // With the window's own size to spare, for a window that shows more than the design.
  const float far = definition_->reach * scale + kDesignSize.width + kDesignSize.height;
  // Measures from the nearest point of the design, and 0 inside it: (1124, 868) is 100 out on both
  // axes, so about 141 away.
  const auto isFar = [far](Point point) {
    const float x = std::max({-point.x, point.x - kDesignSize.width, 0.0f});
    const float y = std::max({-point.y, point.y - kDesignSize.height, 0.0f});
    return std::hypot(x, y) > far;
  };
  // Particles stay around their birthplaces, so the emitter being far away is not enough.
  return isFar(world.origin) && std::ranges::all_of(particles_, [&](const Particle& particle) {
           return isFar(particle.birthplace);
         });
}

// Changes only particles born from now on; the others drew their colours at birth. With no
// variance and equal ends, the colour is the same for all and holds for life.
void ParticleSystem::setParticleColor(Color color) {
  for (const auto& [trait, byte] :
       {std::pair{kRed, color.r}, {kGreen, color.g}, {kBlue, color.b}}) {
    Spread fixed;
    fixed.middle = static_cast<float>(byte) / 255;
    definition_->start[trait] = definition_->end[trait] = fixed;
  }
}

bool ParticleSystem::isFinished() const { return !emitting_ && particles_.empty(); }
std::size_t ParticleSystem::particleCount() const { return particles_.size(); }

void ParticleSystem::step() {
  // New particles go through the same step as the rest, so they are already one tick old when
  // first drawn.
  if (emitting_) emit();
  for (Particle& particle : particles_) {
    particle.age += kTickSeconds;
    particle.velocity = particle.velocity + definition_->gravity * kTickSeconds;
    particle.offset = particle.offset + particle.velocity * kTickSeconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes last, since it may take the node out of the tree.
  if (isFinished()) finish();
}

void ParticleSystem::emit() {
  const Definition& kind = *definition_;
  // Cannot wrap below zero, as no more than `room` particles are ever added.
  const auto room = static_cast<float>(kind.capacity - particles_.size());
  // Carries the fraction over: at 0.4 a tick the debt goes 0.4, 0.8, 1.2, then one particle is
  // born and 0.2 remains. The cap drops what a full system could not emit, so that no burst
  // follows when places come free.
  owed_ = std::min(owed_ + kind.rate * kTickSeconds, room);
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);

  const Point birthplace = toWorld().origin;
  for (int i = 0; i < due; ++i) {
    Particle& particle = particles_.emplace_back();
    const float heading = toRadians(kind.angle.draw());
    particle.birthplace = birthplace;
    particle.offset = {kind.sourceX.draw(), kind.sourceY.draw()};
    particle.velocity = Point{std::cos(heading), std::sin(heading)} * kind.speed.draw();
    particle.life = kind.life.draw();
    particle.frame = Engine::current().decorRandom.below(kind.frames);
    for (int trait = 0; trait < kTraitCount; ++trait) {
      particle.start[trait] = kind.start[trait].draw();
      particle.end[trait] = kind.end[trait].draw();
    }
  }

  age_ += kTickSeconds;
  if (kind.duration >= 0 && age_ >= kind.duration) emitting_ = false;
}

void ParticleSystem::finish() {
  cancelTimer(kStepTimer);
  // Gives the memory back, as a finished system may stay in the tree until restart() is called.
  particles_.shrink_to_fit();
  if (removeWhenFinished_) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) {
  const Definition& kind = *definition_;
  const float cell = 1.0f / static_cast<float>(kind.frames);
  for (const Particle& particle : particles_) {
    const Transform emitter{toWorld.xAxis, toWorld.yAxis, particle.birthplace};
    const float side = particle.now(kSize);
    // The frames lie side by side in the texture: frame 2 of 4 covers 0.5 to 0.75 of its width.
    const float left = static_cast<float>(particle.frame) * cell;
    // Multiplies the particle's own alpha: at age 0.1 with a fade of 0.4 a quarter of it shows.
    // Without a fade the division is skipped.
    const float arrival = kind.fadeIn > 0 ? std::min(particle.age / kind.fadeIn, 1.0f) : 1;
    list.addParticle({
        .texture = kind.texture.get(),
        .transform = emitter * Transform::of(particle.offset, particle.now(kSpin), 1, 1),
        .area = {-side / 2, -side / 2, side, side},
        .region = {left, 0, left + cell, 1},
        .color = {toByte(particle.now(kRed)), toByte(particle.now(kGreen)),
                  toByte(particle.now(kBlue))},
        .opacity = toByte(particle.now(kAlpha) * arrival),
        .blend = kind.blend,
    });
  }
}

}  // namespace engine
