// Short cuts for building and animating a scene.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace game {

inline constexpr int kPulseActionTag = 5556;

engine::Sprite& createSprite(engine::Node& parent, std::string_view file, engine::Point position,
                             int zOrder = 0);

// What something shows only later, loaded with it, so that the pictures are decoded ahead and the
// frame that first shows one need not wait for it. Held for as long as the result is.
using PicturesShownLater = std::vector<std::shared_ptr<engine::Texture>>;
PicturesShownLater loadPictures(std::initializer_list<std::string_view> files);

engine::ParticleSystem& AddParticle(engine::Node& parent, std::string_view file,
                                    engine::Point position, bool stopAtOnce = false,
                                    bool removeWhenFinished = false, int zOrder = 0);

// Out to the scale `to` and back to the scale `rest`, `secondsEach` each way.
engine::Action pulse(float secondsEach, float to, float rest = 1);

void ScaleInOutEffectOnce(engine::Node& node);

// The clicks of the menus and of the activities.
void TapSound();
void TapButtonSound();

}  // namespace game
