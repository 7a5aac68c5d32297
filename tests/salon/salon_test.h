// The fixture of the salon's tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/salon/hair_salon.h"
#include "Classes/salon/hair_salon_view_config.h"
#include "tests/support/play_salon.h"

namespace testing_support {

using game::salon::Strand;

// These are picture names, and they serve twice: `choose` takes one to pick a tool, and `shows`
// takes one to ask whether its picture is on the screen.
inline constexpr const char* kShampoo = "HV_Panel_ShampooBottle.png";
inline constexpr const char* kTowel = "HV_Panel_Towel.png";
inline constexpr const char* kShower = "HV_Panel_Shower.png";
inline constexpr const char* kDryer = "HV_Panel_Dryer.png";
inline constexpr const char* kOil = "HV_Panel_Hairoil.png";
inline constexpr const char* kComb = "HV_Panel_Comb.png";
inline constexpr const char* kScissors = "HV_Panel_Scissor.png";
inline constexpr const char* kTrimmer = "HV_Panel_Trimmer.png";
inline constexpr const char* kRazor = "HV_ToolRazor.png";
inline constexpr const char* kCurler = "HV_Panel_Curlytool.png";
inline constexpr const char* kSoftCurler = "HV_Panel_SoftCurly.png";
inline constexpr const char* kStraightener = "HV_Panel_Straightner.png";
inline constexpr const char* kBottle = "HV_Color_Bottle_Part2.png";
inline constexpr const char* kBubble = "HV_ShampooBubble.png";
inline constexpr const char* kDrop = "HV_sprywater.png";

// Test files give this class an alias, such as `SalonHair`, and TEST_F takes the alias as the
// suite's name.
class SalonTest : public GameTest {
 protected:
  // Returns as soon as the salon takes input.
  void openSalon() {
    openActivity(kSalonButton);
    // Stops about four seconds into the scene. Tests that wait for something at a fixed time count
    // from here: 2.15 s more lead to the blink at 6.15 s.
    wait(kSalonOpeningSeconds - 0.9);
  }

  // Opens it with these roots in place of the baked dictionary.
  void openSalonWith(const std::vector<Point>& front, const std::vector<Point>& back = {}) {
    openChooser();
    const std::string groups = group("FrontHair", front) + group("BackHair", back);
    // Has to be in place before the salon opens, since the strands are made from it. With no back
    // roots, the BackHair group is still written, only without entries.
    game::HairSalonViewConfig::SalonDictionary = game::PositionDictionary(
        engine::PropertyList::parse("<plist><dict>" + groups + "</dict></plist>").value());
    openSalon();
  }

  game::HairSalon& salon() { return layer<game::HairSalon>(); }
  // The index is the root's place in the list given to `openSalonWith`, and has to be below the
  // number of strands kept.
  Strand& front(std::size_t index) { return *salon().hair().FrontHair()[index]; }
  Strand& back(std::size_t index) { return *salon().hair().BackHair()[index]; }
  long countStrands(auto&& predicate) {
    return std::ranges::count_if(salon().hair().strands(),
                                 [&](const Strand* strand) { return predicate(*strand); });
  }

  void choose(std::string_view tool) { chooseSalonTool(*this, tool); }
  // A stroke of a single move, which comes down on `point` from above.
  void dab(Point point) {
    // The 12 points are enough for the move to count as a stroke; a move of 5 is too short to
    // start a tool.
    game().down(point + Point{0, 12});
    game().move(point);
    game().up(point);
  }

 private:
  // Writes one group in the dictionary's form, where equal keys tie an x to its y. A root {253,
  // -12.5} at index 4 becomes the string 253.00 and the real -12.50, both under key 4. Coordinates
  // are rounded to two decimals.
  static std::string group(const std::string& name, const std::vector<Point>& roots) {
    std::string xs;
    std::string ys;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      xs += engine::format("<key>%zu</key><string>%.2f</string>", i, roots[i].x);
      ys += engine::format("<key>%zu</key><real>%.2f</real>", i, roots[i].y);
    }
    return "<key>" + name + "</key><dict><key>PosX</key><dict>" + xs +
           "</dict><key>PosY</key><dict>" + ys + "</dict></dict>";
  }
};

}  // namespace testing_support
