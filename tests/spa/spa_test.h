// The fixture of the spa's tests.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/play_spa.h"

namespace testing_support::spa {

inline constexpr const char* kSparkleSound = "particle 1.mp3";

class SpaTest : public GameTest {
 protected:
  // Leaves the spa on its first page, with the welcome over and the back key armed.
  void SetUp() override {
    openActivity(kSpaButton);
    wait(2.6);
    forgetEvents();
  }

  void turnPages(int count) {
    for (int i = 0; i < std::abs(count); ++i) {
      tapAndWait(*this, count > 0 ? kNextPage : kPreviousPage);
    }
  }
  void use(const Tool& tool, const std::vector<Point>& path, double holdSeconds = 0) {
    spa::use(*this, tool, path, holdSeconds);
  }
  Point carry(const Tool& tool, const std::vector<Point>& path) {
    return spa::carry(*this, tool, path);
  }
  void lift() {
    game().up({});
    wait(0.6);
  }

  // 0 for what is not on screen.
  int opacityOf(std::string_view file) { return shows(file) ? spriteOf(file)->opacity : 0; }
  bool eyesShut() { return shows("ph5_Eye_2_L.png") && !shows("phase5_eyeleshL.png"); }
  int sparkles() const { return timesPlayed(kSparkleSound); }
};

}  // namespace testing_support::spa
