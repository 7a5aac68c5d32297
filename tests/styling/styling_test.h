// The fixture of the tests of the hairstyle chooser and the styling scenes.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/play_styling.h"

namespace testing_support {

inline constexpr Point kStylingHome{56, 714};
inline constexpr Point kStylingNext{954, 730};

class Styling : public GameTest {
 protected:
  // Starts the game afresh and draws the first `strokes` of that hairstyle.
  void open(Point picture, int strokes = 0) {
    launch();
    openActivity(kStylingButton);
    chooseHairstyle(*this, picture);
    ASSERT_EQ(drawStrokes(*this, strokes), strokes);
    forgetEvents();
  }

  // What follows `prefix` in the names of the pictures on screen, back to front: "1 2 5".
  std::string shown(std::string_view prefix) {
    std::string numbers;
    for (const Sighting& sprite : game().sprites()) {
      if (!sprite.file.starts_with(prefix)) continue;
      if (!numbers.empty()) numbers += ' ';
      numbers += sprite.file.substr(prefix.size(), sprite.file.rfind('.') - prefix.size());
    }
    return numbers;
  }

  bool showsCornerButtons() { return shows("Setting_2_11.png") && shows("Setting_next.png"); }
};

}  // namespace testing_support
