/*
 * Plays the hair salon by touch: it pages to a tool, taps it and drags across the hair. For
 * thirteen tools in a fixed order, playSalon repeats the same short drag.
 */
#include "tests/support/play_salon.h"

#include <vector>

namespace testing_support {

void turnSalonPage(Player& player, Point arrow) {
  player.tap(arrow);
  player.wait(0.4);
}

void chooseSalonTool(Player& player, std::string_view picture) {
  // Without a next button this is the last page, so the loop ends and tapSprite reports a tool
  // that was not found.
  while (!player.shows(picture) && player.shows("HV_Next_Button.png")) {
    turnSalonPage(player, kSalonNextPage);
  }
  player.tapSprite(picture);
}

void scribbleOverHair(Player& player) {
  std::vector<Point> path;
  // Fifteen rows, from y = 670 down to 250, each ending 15 units lower on the right, so that the
  // way back slopes down to the next row.
  for (float y = 670; y > 220; y -= 30) {
    path.push_back({180, y});
    path.push_back({850, y - 15});
  }
  player.drag(path, 20);
}

void playSalon(Player& player) {
  player.wait(kSalonOpeningSeconds);
  for (const char* tool :
       {"HV_Panel_ShampooBottle.png", "HV_Panel_Shower.png", "HV_Panel_Towel.png",
        "HV_Panel_Dryer.png", "HV_Panel_Hairoil.png", "HV_Panel_Comb.png", "HV_Panel_Scissor.png",
        "HV_Panel_Trimmer.png", "HV_ToolRazor.png", "HV_Panel_Straightner.png",
        "HV_Panel_Curlytool.png", "HV_Panel_SoftCurly.png", "HV_Color_Bottle_Part2.png"}) {
    chooseSalonTool(player, tool);
    player.drag({{700, 620}, {640, 520}, {700, 420}});
  }
}

}  // namespace testing_support
