/*
 * Tries on items in the make-up and dress-up scenes by tapping category buttons and thumbnails
 * that it finds by file name. First chooseCategory pages through the list of categories, then
 * tapItem through the panel that opens; playMakeUp and playDressUp do both for one item of each
 * category. The waits after the taps let the scene take input again.
 */
#include "tests/support/play_catalogue.h"

namespace testing_support {
namespace {

constexpr double kAfterTap = 0.7;
constexpr double kAfterCategory = 1.6;
constexpr double kMakeUpOpening = 2.2;

// Gives up quietly after 5 taps, so a picture that is still absent is reported by the tapSprite
// that follows.
void tapUntilShown(Player& player, Point arrow, std::string_view file) {
  for (int turns = 0; turns < 5 && !player.shows(file); ++turns) {
    player.tap(arrow);
    player.wait(kAfterTap);
  }
}

void chooseCategory(Player& player, std::string_view button, Point forward, Point back) {
  // The button may lie on either side of the current page. The search back taps nothing if the
  // search forward has found it.
  tapUntilShown(player, forward, button);
  tapUntilShown(player, back, button);
  player.tapSprite(button);
  player.wait(kAfterCategory);
}

}  // namespace

void openMakeUp(Player& player) {
  player.openActivity(kMakeUpButton);
  player.wait(kMakeUpOpening);
  player.forgetEvents();
}

void openDressUp(Player& player) {
  player.openActivity(kDressUpButton);
  player.wait(0.2);
  player.forgetEvents();
}

void chooseMakeUpCategory(Player& player, int category) {
  chooseCategory(player, numbered("MakeupBtn", category), {976, 116}, {47, 114});
}

void chooseDressCategory(Player& player, int category) {
  chooseCategory(player, numbered("DressButton_", category), {75, 79}, {75, 698});
}

void tapItem(Player& player, std::string_view thumbnail) {
  const Point nextPage = player.screen() == "MakeUp" ? Point{963, 204} : Point{975, 58};
  tapUntilShown(player, nextPage, thumbnail);
  player.tapSprite(thumbnail);
  player.wait(kAfterTap);
}

void playMakeUp(Player& player) {
  player.wait(kMakeUpOpening);
  int category = 0;
  // The order has to match the numbers of the category buttons, from 0 for Hair to 7 for ERing.
  for (const char* kind : {"Hair", "Ball", "Blus", "Lash", "Shadow", "Lips", "Brow", "ERing"}) {
    chooseMakeUpCategory(player, category++);
    tapItem(player, numbered(std::string("MakeThumb") + kind, 2));
  }
}

void playDressUp(Player& player) {
  int category = 1;
  for (const char* kind :
       {"Hair", "Dress", "Earing", "Necklesh", "Pursh", "Shoes", "Croun", "Braslate"}) {
    chooseDressCategory(player, category++);
    tapItem(player, numbered(std::string("Dress") + kind + "Thumb_", 3));
  }
}

std::string numbered(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number) + ".png";
}

bool isAnimated(Player& player, std::string_view file) {
  // The picture must be on screen now and in the frames that follow, or value() throws.
  const engine::Rect before = player.spriteOf(file).value().box;
  for (int frame = 0; frame < 3; ++frame) {
    player.game().frame();
    if (player.spriteOf(file).value().box != before) return true;
  }
  return false;
}

}  // namespace testing_support
