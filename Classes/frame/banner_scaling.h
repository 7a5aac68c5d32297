// Scenes are squeezed vertically to leave room for the host's banner. The host's report arrives
// through `ScaleMyView` (demo_class.h); these keep later scenes in step with it.
#pragma once

#include <functional>

#include "engine/scene_manager.h"

namespace game {

// The scene manager's hook: gives each arriving scene the stored ratio.
void scaleSceneForBanner(engine::SceneManager::Switch kind, engine::Scene* leaving,
                         engine::Scene& arriving);

// Lets `capture` see the running scene at its full height, and squeezes it again afterwards.
void atFullHeight(const std::function<void()>& capture);

}  // namespace game
