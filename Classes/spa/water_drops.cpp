/*
 * Takes each drop from dry to wet to wiped, and back to dry only through dry(). The trickling runs
 * from the start and goes on while a drop is hidden.
 */
#include "Classes/spa/water_drops.h"

#include <algorithm>

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr Point kDropPoints[] = {
    {438, 520}, {453, 532}, {472, 546}, {495, 560}, {523, 569}, {418, 312}, {572, 534},
    {601, 514}, {521, 519}, {499, 529}, {518, 254}, {506, 490}, {580, 277}, {507, 458},
    {493, 257}, {515, 414}, {526, 445}, {445, 279}, {522, 385}, {513, 363}, {400, 355},
    {432, 355}, {471, 355}, {579, 348}, {606, 348},
};
constexpr Point kTrickle{0, 20};

}  // namespace

WaterDrops::WaterDrops(Node& scene) {
  for (Point point : kDropPoints) {
    Sprite& sprite = createSprite(scene, "phase4_Water_Drop_animation.png", point, 16);
    // Drawn once per drop, so the drops fall out of step. The drop at {438, 520} slides to {438,
    // 500}, then starts again from {438, 540}.
    const float pause = 0.5f + dice().fraction();
    sprite.run(
        forever(sequence(delay(pause), moveTo(2, point - kTrickle), place(point + kTrickle))));
    drops_.push_back({&sprite});
  }
  dry();
}

void WaterDrops::wet() {
  for (Drop& drop : drops_) {
    // The shower calls this on move after move, and a drop already wet must not start its fade
    // again.
    if (drop.state != State::kDry) continue;
    drop.state = State::kWet;
    drop.sprite->setVisible(true);
    drop.sprite->run(fadeIn(1));
  }
}

void WaterDrops::wipe(const Rect& cloth) {
  for (Drop& drop : drops_) {
    if (drop.state == State::kWet && drop.sprite->box().overlaps(cloth)) drop.vanish(State::kWiped);
  }
}

// Dry drops do not count, so a face that was never wetted is not wiped.
bool WaterDrops::allWiped() const {
  return std::ranges::all_of(drops_, [](const Drop& drop) { return drop.state == State::kWiped; });
}

void WaterDrops::dry() {
  for (Drop& drop : drops_) drop.vanish(State::kDry);
}

void WaterDrops::Drop::vanish(State newState) {
  state = newState;
  // Gives the next fadeIn() in wet() a start from nothing.
  sprite->setOpacity(0);
  sprite->setVisible(false);
}

}  // namespace game::spa
