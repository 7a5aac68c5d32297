/*
 * Lays out a close button and eleven flags over a backdrop, and keeps isMultiLanguagePopupOpen
 * true while the pop-up is up. A flag leads to choose, which stores the language and shortly
 * afterwards switches to the main menu. The close button leads to close, which only takes the
 * pop-up away.
 */
#include "Classes/toolbox/language_selection.h"

#include <array>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/stored_key_names.h"

namespace game {
namespace {

// The position is the number in the flag's picture name: Language_0.png selects 54. Reordering
// this list means renumbering the pictures.
constexpr std::array kLanguages{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, kEnglish};
// Outside the flags' own tags, which run from 0 to 10.
constexpr int kCloseTag = 1001;

// Rows of four, four and three, each centred.
Point placeOf(int item) {
  // Item 5 is in row 1, column 1, so it lies 75 left of the centre at its height. Item 10 is in
  // row 2, column 2, where the middle is 1, so it lies 150 right and 130 below.
  const int row = item / 4;
  const float middle = row < 2 ? 1.5f : 1;
  return kDesignCentre +
         Point{(static_cast<float>(item % 4) - middle) * 150, static_cast<float>(1 - row) * 130};
}

}  // namespace

LanguageSelection::LanguageSelection() {
  isMultiLanguagePopupOpen = true;
  createBackground(*this, "Complete_PopupBg.png");
  createSprite(*this, "PopUp_Box.png", kDesignCentre);

  const auto addItem = [this](const std::string& file, Point place, int tag, auto action) {
    createButton(
        *this, file, file, [action](MenuItem& /*item*/) { action(); }, place)
        .setTag(tag);
  };
  addItem("PopUp_Close.png", {836, 606}, kCloseTag, [this] { close(); });
  for (int item = 0; item < std::ssize(kLanguages); ++item) {
    addItem(format("Language_%d.png", item), placeOf(item), item,
            [this, item] { choose(kLanguages[item]); });
  }
}

std::unique_ptr<Scene> LanguageSelection::createScene() { return sceneWith<LanguageSelection>(); }

void LanguageSelection::choose(int language) {
  LanguageID = language;
  TapSound();
  isMultiLanguagePopupOpen = false;
  isLanguageByDevice = true;
  storedKeys().setBool(keys::kIsLocalLanguage, true);
  storedKeys().setInt(keys::kLanguage, language);
  // Written out before the scene changes.
  storedKeys().flush();
  if (isMainScreen) isLevelScreen = true;
  demoClass::My_LanguageCodeIs(kEnglish);
  after("leave", 0.1f, [] {
    // Checked when the delay is over, so that a switch already under way is not followed by a
    // second one.
    if (!scenes().isSwitching()) scenes().replace(createMainMenuScene());
  });
}

void LanguageSelection::close() {
  demoClass::ORVPromotion_ShowMoreButton();
  isMultiLanguagePopupOpen = false;
  TapSound();
  if (isMainScreen) demoClass::ORVPromotion_ShowHomeScreenPopup(true);
  // Stays last, since the pop-up may be gone once its parent lets go of it.
  removeFromParent();
}

}  // namespace game
