// Plays make-up and dress-up by touches. Each routine returns when the scene takes input again.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/game_test.h"

namespace testing_support {

// Both wait until the opening is over, and then forget its events.
void openMakeUp(Player& player);
void openDressUp(Player& player);

// Both turn the list of categories as far as need be. Make-up counts from 0, dress-up from 1.
void chooseMakeUpCategory(Player& player, int category);
void chooseDressCategory(Player& player, int category);

// Turns the pages of the panel on show forward until the thumbnail appears, and taps it.
void tapItem(Player& player, std::string_view thumbnail);

// From the end of the transition to the finale, trying on one item of each category. Neither
// presses its scene's corner button.
void playMakeUp(Player& player);
void playDressUp(Player& player);

// Such as "MakeThumbHair3.png" for "MakeThumbHair" and 3.
std::string numbered(std::string_view stem, int number);
// Whether the picture's box changes over the next few frames, as with a wobble or a pulse.
bool isAnimated(Player& player, std::string_view file);

}  // namespace testing_support
