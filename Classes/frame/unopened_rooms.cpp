// Until an activity defines its factory, its door leads back to the chooser.
#include "Classes/frame/scenes.h"

namespace game {

[[gnu::weak]] std::unique_ptr<engine::Scene> createHairSalonScene() { return createChooserScene(); }
[[gnu::weak]] std::unique_ptr<engine::Scene> createSpaScene() { return createChooserScene(); }
[[gnu::weak]] std::unique_ptr<engine::Scene> createHairSelectionScene() {
  return createChooserScene();
}
[[gnu::weak]] std::unique_ptr<engine::Scene> createMakeUpScene() { return createChooserScene(); }
[[gnu::weak]] std::unique_ptr<engine::Scene> createDressUpScene() { return createChooserScene(); }
[[gnu::weak]] void prepareHairSalon() {}

}  // namespace game
