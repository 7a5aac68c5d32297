// The scene factories. Screens reach one another only through these, so none includes another.
// Each is defined beside the scene that it makes.
#pragma once

#include <memory>

#include "engine/node.h"

namespace game {

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

std::unique_ptr<engine::Scene> createMainMenuScene();
std::unique_ptr<engine::Scene> createChooserScene();
std::unique_ptr<engine::Scene> createHairSalonScene();
std::unique_ptr<engine::Scene> createSpaScene();
std::unique_ptr<engine::Scene> createHairSelectionScene();
std::unique_ptr<engine::Scene> createMakeUpScene();
std::unique_ptr<engine::Scene> createDressUpScene();

// Loads the salon's position dictionary. Start-up calls it once.
void prepareHairSalon();

}  // namespace game
