// Plays the spa by touches alone. Each step ends when the scene takes input again.
#pragma once

#include <functional>
#include <vector>

#include "tests/support/game_test.h"

namespace testing_support {

// Gives every treatment, from the first page of a fresh spa up to the celebration.
void playSpa(Player& player);

namespace spa {

inline constexpr Point kNextPage{980, 83};
inline constexpr Point kPreviousPage{50, 85};

// Where a tool is picked up, and where it works as seen from the finger.
struct Tool {
  Point icon;
  Point reach = {};
};

inline constexpr Tool kMudBrush{{222, 107}, {-55, 154}};
inline constexpr Tool kBlackheadBrush{{236, 100}, {-30, 125}};
inline constexpr Tool kShower{{830, 100}, {-50, 0}};
inline constexpr Tool kTowel{{548, 62}, {18, 68}};
inline constexpr Tool kLeftSlice{{279, 80}, {0, 70}};
inline constexpr Tool kRightSlice{{385, 80}, {0, 70}};
inline constexpr Tool kPimpleRemover{{180, 62}, {-35, 195}};
inline constexpr Tool kCottonBud{{505, 63}, {-20, 188}};
inline constexpr Tool kLeftPatch{{803, 82}, {0, 30}};
inline constexpr Tool kRightPatch{{856, 44}, {0, 30}};
inline constexpr Tool kTweezers{{200, 58}, {-150, 50}};
inline constexpr Tool kSteamer{{529, 116}, {0, 200}};
inline constexpr Tool kNoseStrip{{812, 70}, {0, 90}};
inline constexpr Tool kSpray{{203, 130}, {35, 172}};
inline constexpr Tool kGlowSponge{{511, 100}, {0, 40}};
inline constexpr Tool kShinerSponge{{890, 123}, {0, 60}};

inline constexpr Point kLeftEye{445, 415};
inline constexpr Point kRightEye{595, 415};
inline constexpr Point kNose{520, 360};
// From here a shower wets the face, with or without a mask on it.
inline constexpr Point kRaisedShower{600, 520};

void tapAndWait(Player& player, Point point);
// Picks a tool up and takes its working end along `path`. The finger stays down, at the result.
Point carry(Player& player, const Tool& tool, const std::vector<Point>& path);
// The same, and lifts the finger after `holdSeconds`.
void use(Player& player, const Tool& tool, const std::vector<Point>& path, double holdSeconds = 0);
// To and fro over the whole face, from the chin up.
std::vector<Point> allOverTheFace(float rowHeight);

void giveCucumbers(Player& player);
void giveEyePatches(Player& player);
void giveNoseStrip(Player& player);

struct Step {
  int page;
  std::function<void(Player&)> give;
};
std::vector<Step> wholeTreatment();
// From the first page of a fresh spa.
void play(Player& player, const std::vector<Step>& steps);

}  // namespace spa
}  // namespace testing_support
