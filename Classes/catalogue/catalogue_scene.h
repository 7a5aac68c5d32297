// What make-up and dress-up have in common: eight categories with a panel each, a tap that puts an
// item on or takes it off, and a finale once every category has been used.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "Classes/catalogue/item_panel.h"
#include "Classes/catalogue/worn_part.h"
#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/hint_animation.h"
#include "Classes/frame/particle_setup.h"

namespace game::catalogue {

inline constexpr int kCategoryCount = 8;

// How long input rests after a tap on an arrow or an item, and after a change of category.
inline constexpr float kTapLockSeconds = 0.5f;
inline constexpr float kCategoryLockSeconds = 1.5f;

// The show that goes with putting an item on.
struct Flourish {
  const char* sparkleSound;
  Reveal reveal = Reveal::kAtOnce;
  float burstLift = 0;  // How far above the part's position the burst appears.
};

class CatalogueScene : public GameScene {
 protected:
  CatalogueScene(const std::string& screenName, Activity activity, int particleZOrder);

  // Adds the next category's panel. The first one starts on show.
  void addPanel(const PanelStyle& style, const PanelContents& contents);
  // Categories are indexed from 0, in the order of their panels.
  int category() const { return SelectedPannel - 1; }
  // Swaps the panels and moves the wobble to the category's entry in `buttons`.
  void showCategory(int index, const Pager& buttons);
  void turnPageAt(Point finger);

  // The item whose thumbnail the finger is on, which then wiggles while input rests.
  std::optional<int> pressThumbAt(Point finger);
  void putOn(WornPart& part, int item, const Flourish& flourish);
  void takeOff(WornPart& part);

  void markCategoryUsed() { CategoryUsed.set(static_cast<std::size_t>(category())); }
  // From the next frame on, `celebrate` is called as soon as every category has been used.
  void watchForFinale();
  virtual void celebrate() = 0;

  void pressHome();

  HintAnimation& HintObj;
  ParticleSetup& ParticleObj;
  Sprite* HomeButton = nullptr;
  std::vector<ItemPanel*> SidePannel;
  int SelectedPannel = 1;  // The category on show, counted from 1.

 private:
  ItemPanel& shownPanel() const { return *SidePannel.at(category()); }
  void stopWobbleOf(const WornPart& part);
  void CheckPArticle();

  std::bitset<kCategoryCount> CategoryUsed;
  bool FinaleDone = false;
};

}  // namespace game::catalogue
