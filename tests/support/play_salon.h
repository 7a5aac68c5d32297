// Plays the hair salon by touches.
#pragma once

#include <string_view>

#include "tests/support/game_test.h"

namespace testing_support {

inline constexpr Point kSalonNextPage{975, 115};
inline constexpr Point kSalonPreviousPage{49, 115};
inline constexpr Point kSalonHomeButton{56, 714};
inline constexpr Point kSalonNextButton{954, 723};
inline constexpr double kSalonOpeningSeconds = 4;

void turnSalonPage(Player& player, Point arrow);
// Turns the pages forward until that tool shows, and chooses it.
void chooseSalonTool(Player& player, std::string_view picture);
// One stroke to and fro, from above her head down to her shoulders.
void scribbleOverHair(Player& player);

// From the moment the salon opens: uses every tool and one colour, and stays in the salon.
void playSalon(Player& player);

}  // namespace testing_support
