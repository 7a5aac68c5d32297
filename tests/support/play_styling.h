// Styles hair as a child does: by picking the tool that is pointed at and tracing the arrow that
// she sees. Nothing here knows the points that a stroke has to pass.
#pragma once

#include <optional>

#include "tests/support/game_test.h"

namespace testing_support {

// The hairstyle chooser's pictures.
inline constexpr Point kBowPicture{426, 420};
inline constexpr Point kBraidPicture{638, 420};
inline constexpr Point kCurlsPicture{533, 207};

inline constexpr Point kCombButton{796, 640};
inline constexpr Point kPinButton{857, 465};
inline constexpr Point kRoundToolButton{902, 291};
inline constexpr Point kDecorationButton{919, 119};
inline constexpr Point kDecorationIcons[] = {{922, 624}, {922, 480}, {922, 324}, {922, 180}};

struct Arrow {
  Point tail;
  Point tip;
};

// How far the finger strays to the side of an arrow: steadily, and to and fro.
struct Hand {
  float drift = 0;
  float wobble = 0;
};

// From the hairstyle chooser; returns when the styling scene takes input.
void chooseHairstyle(Player& player, Point picture);

std::optional<Arrow> visibleArrow();
// Picks a tool, jumps to the arrow's tail, traces it and lets go.
void traceArrow(Player& player, Point toolButton, Arrow arrow, Hand hand = {});
// Draws up to `count` strokes, waiting for each arrow, and returns how many there were.
int drawStrokes(Player& player, int count, Hand hand = {});
// Draws the strokes that are left, places the pins and opens the decoration panel.
void finishHairstyle(Player& player, Hand hand = {});

// From the hairstyle chooser to the completion burst.
void playStyling(Player& player, Point picture = kBraidPicture, Hand hand = {});

}  // namespace testing_support
