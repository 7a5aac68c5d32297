/*
 * Hides a change of scene behind one sprite that shrinks and then grows, driven by a single
 * sequence.
 */
#include "Classes/frame/transition_round_fade.h"

#include "Classes/frame/helpers.h"

namespace game {

using namespace engine;

TransitionRoundFade::TransitionRoundFade(float seconds, std::unique_ptr<Scene> incoming)
    : Transition(std::move(incoming)) {
  constexpr float kOpenScale = 17;  // The hole is then wider than the window.
  Sprite& wipe = createSprite(*this, kPicture, kDesignCentre, 2);
  wipe.setTag(static_cast<int>(0xfadefade));
  wipe.setScale(kOpenScale);
  // With 1 s in all, the hole is smallest at 0.5 s, when the scenes swap, and finish runs at 1 s.
  wipe.run(sequence(scaleTo(seconds / 2, 1), call([this] { showIncoming(); }),
                    scaleTo(seconds / 2, kOpenScale), call([this] { finish(); })));
}

}  // namespace game
