/*
 * Lays out six pages of tools and colour bottles and keeps track of what is chosen. A tap goes
 * through respondTo, which tries the arrows, then the tools, then the bottles, and stops at the
 * first that takes it. A choice first sends everything home and then sets the chosen picture
 * wiggling. That endless wiggle also marks it as busy, which both takesTap and Check_Shadow read,
 * so the shadows are updated after the choice has been made.
 */
#include "Classes/salon/tray.h"

#include <utility>

#include "Classes/frame/helpers.h"
#include "Classes/salon/draw_order.h"

namespace game::salon {

using namespace engine;

namespace {

constexpr Point kCentred{0.5f, 0.5f};
constexpr Point kLifted{0.5f, 0.3f};  // Lowering the anchor lifts the picture.
constexpr Point kShowerAnchor{0.7f, 0.85f};
constexpr Point kRise{0, 1};
constexpr Point kShowerRise{0, 35};
constexpr float kRiseSeconds = 0.3f;

struct ToolSlot {
  const char* picture;
  int page;
  Point home;
};

// In the order of `ActiveTool`.
constexpr std::array<ToolSlot, Tray::kToolCount> kToolSlots{{
    {"HV_Panel_ShampooBottle.png", 1, {160, 150}},
    {"HV_Panel_Towel.png", 1, {523, 111}},
    {"HV_Panel_Shower.png", 1, {868, 231}},
    {"HV_Panel_Hairoil.png", 2, {532, 153}},
    {"HV_Panel_Comb.png", 2, {881, 144}},
    {"HV_Panel_Dryer.png", 2, {163, 165}},
    {"HV_Panel_Scissor.png", 3, {171, 135}},
    {"HV_Panel_Trimmer.png", 3, {525, 153}},
    {"HV_Panel_Straightner.png", 4, {887, 150}},
    {"HV_Panel_Curlytool.png", 4, {145, 145}},
    {"HV_Panel_SoftCurly.png", 4, {507, 143}},
    {"HV_ToolRazor.png", 3, {863, 137}},
}};

// What each page of tools opens with.
constexpr std::array kPreselected{ShampooActive, DryerActive, ScissorActive, CurlerActive};

// Pages 1 to 4 hold tools and need an entry each in kPreselected; pages 5 and 6 hold six bottles
// each.
constexpr int kFirstPage = 1;
constexpr int kFirstBottlePage = 5;
constexpr int kLastPage = 6;

constexpr std::array<Color, Tray::kBottleCount> BottleColor{{
    {135, 206, 250},
    {184, 134, 111},
    {138, 243, 26},
    {218, 112, 214},
    {26, 159, 202},
    {6, 68, 185},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {0, 0, 0},
    {255, 255, 255},
    {166, 166, 166},
}};
constexpr std::array<float, 6> kBottleColumns{140, 295, 440, 590, 740, 890};
constexpr float kBottleRow = 165;

constexpr Point bottleHome(std::size_t bottle) {
  return {kBottleColumns[bottle % kBottleColumns.size()], kBottleRow};
}

constexpr int bottlePage(std::size_t bottle) {
  // Bottle 5 is the last on page 5. Bottle 7 falls on page 6, in column 7 % 6 = 1, at x 295.
  return kFirstBottlePage + static_cast<int>(bottle / kBottleColumns.size());
}

// What is already chosen wiggles, so it counts as busy.
bool takesTap(const Sprite& sprite, Point finger) {
  // Tools of different pages share places on the tray, such as the shampoo at (160, 150) and the
  // dryer at (163, 165), so hidden ones must be ruled out.
  return sprite.isVisible() && !sprite.isBusy() && sprite.box().contains(finger);
}

void wiggle(Sprite& sprite) { sprite.run(forever(sequence(rotateTo(1, -10), rotateTo(1, 10)))); }

void rest(Sprite& sprite, Point home, Point anchor = kCentred) {
  // The actions go first, or a wiggle or rise still running would move the sprite away again.
  sprite.stopAllActions();
  sprite.setRotation(0);
  sprite.setPosition(home);
  sprite.setAnchor(anchor);
}

}  // namespace

Tray::Tray(Node& stage)
    : NextPageArrow(createSprite(stage, "HV_Next_Button.png", {975, 115}, kArrowZ)),
      PrevPageArrow(createSprite(stage, "HV_Prev_Button.png", {49, 115}, kArrowZ)) {
  Sprite& ToolPanel = createSprite(stage, "HV_Tool_Panel.png", {kDesignCentre.x, 0}, kTrayZ);
  ToolPanel.setAnchor({0.5f, 0});

  for (std::size_t i = 0; i < kToolCount; ++i) {
    Tool[i] = &createSprite(stage, kToolSlots[i].picture, kToolSlots[i].home, kToolZ);
  }
  for (std::size_t i = 0; i < kBottleCount; ++i) {
    const Point home = bottleHome(i);
    Sprite& body = createSprite(stage, "HV_Color_Bottle_Part2.png", home, kToolZ);
    Sprite& cap = createSprite(stage, "HV_Color_Bottle_Part1.png", home, kToolZ);
    const Point foot = home - Point{0, body.size().height / 3.08f};
    Sprite& shadow = createSprite(stage, "HV_Panel_Tool_Shadow.png", foot, kTrayZ);
    body.setColor(BottleColor[i]);
    body.setScale(0.75f);
    cap.setScale(0.75f);
    shadow.setScale(0.9f);
    bottles_[i] = {&shadow, &body, &cap};
  }

  // Choosing the first tool here also gives the shower its own anchor, by way of
  // putEverythingHome. Check_Shadow has to follow, as it reads what showPage has made visible and
  // busy.
  showPage(kFirstPage);
  Check_Shadow();
}

Tray::Change Tray::tap(Point finger) {
  const Change change = respondTo(finger);
  if (change != Change::kNone) Check_Shadow();
  return change;
}

Tray::Change Tray::respondTo(Point finger) {
  for (auto [arrow, step] : {std::pair{&NextPageArrow, 1}, std::pair{&PrevPageArrow, -1}}) {
    if (!takesTap(*arrow, finger)) continue;
    arrow->run(pulse(0.15f, 0.9f));
    // No range check is needed: the arrow that would lead past the first or last page is hidden
    // and takes no tap. The pulse keeps the arrow busy, so a quick second tap does not turn two
    // pages.
    showPage(ToolPage + step);
    return Change::kPageTurned;
  }
  for (std::size_t i = 0; i < kToolCount; ++i) {
    // The tool in use is busy, so tapping it again does not choose it anew.
    if (!takesTap(*Tool[i], finger)) continue;
    chooseTool(static_cast<ActiveTool>(i));
    return Change::kChosen;
  }
  for (const Bottle& bottle : bottles_) {
    if (!takesTap(*bottle.ColorBottlePart2, finger)) continue;
    chooseBottle(bottle);
    return Change::kChosen;
  }
  return Change::kNone;
}

void Tray::showPage(int page) {
  ToolPage = page;
  PrevPageArrow.setVisible(page != kFirstPage);
  NextPageArrow.setVisible(page != kLastPage);
  for (std::size_t i = 0; i < kToolCount; ++i) Tool[i]->setVisible(kToolSlots[i].page == page);
  for (std::size_t i = 0; i < kBottleCount; ++i) {
    for (Sprite* part : bottles_[i].parts()) part->setVisible(bottlePage(i) == page);
  }

  if (page < kFirstBottlePage) {
    // The page number less one is the index: page 4 reads entry 3, the curler.
    chooseTool(kPreselected[page - kFirstPage]);
  } else if (page == kFirstBottlePage) {
    chooseBottle(bottles_.front());
    // Raised after chooseBottle, whose putEverythingHome would stop the rise. A bottle chosen by a
    // tap wiggles without rising.
    raiseBottle(bottles_.front());
  } else {
    // No bottle is chosen yet: painting goes on in the colour of the page before.
    putEverythingHome();
    // Bottle 6 is the first of this page. Its rise ends after 0.3 seconds, and from then on it can
    // be tapped. The active tool is still ColorActive, since this page is reached from page 5
    // alone.
    raiseBottle(bottles_[kBottleColumns.size()]);
  }
}

void Tray::chooseTool(ActiveTool tool) {
  // Must come before the new actions, since it stops those of every tool, the chosen one included.
  // ColorActive has no slot here and is set by chooseBottle instead.
  putEverythingHome();
  active_ = tool;
  Sprite& sprite = *Tool[tool];
  wiggle(sprite);
  sprite.run(moveBy(kRiseSeconds, kRise));
  if (tool == ShowerActive) {
    sprite.run(
        moveBy(kRiseSeconds, kShowerRise));  // It swings from its head, so it keeps its anchor.
  } else {
    sprite.setAnchor(kLifted);
  }
}

void Tray::chooseBottle(const Bottle& bottle) {
  putEverythingHome();
  active_ = ColorActive;
  // The paint is read back from the tint that the constructor gave the bottle's body, so the two
  // cannot differ.
  ChosenColor = bottle.ColorBottlePart2->color();
  for (Sprite* part : bottle.parts()) {
    wiggle(*part);
    part->setAnchor(kLifted);
  }
}

void Tray::raiseBottle(const Bottle& bottle) {
  for (Sprite* part : bottle.parts()) part->run(moveBy(kRiseSeconds, kRise));
}

void Tray::putEverythingHome() {
  // Resets all pages and not just the last choice, so nobody has to remember what was chosen
  // before.
  for (std::size_t i = 0; i < kToolCount; ++i) {
    rest(*Tool[i], kToolSlots[i].home, i == ShowerActive ? kShowerAnchor : kCentred);
  }
  for (std::size_t i = 0; i < kBottleCount; ++i) {
    for (Sprite* part : bottles_[i].parts()) rest(*part, bottleHome(i));
  }
}

// Only a bottle that stands on the tray casts a shadow.
void Tray::Check_Shadow() {
  for (const Bottle& bottle : bottles_) {
    const Sprite& body = *bottle.ColorBottlePart2;
    bottle.ToolShadow->setVisible(body.isVisible() && !body.isBusy());
  }
}

void Tray::putShowerBack() {
  // Called at the end of every touch, whatever the page, so the test keeps the shower from
  // appearing among other tools.
  Tool[ShowerActive]->setVisible(ToolPage == kToolSlots[ShowerActive].page);
}

void Tray::setArrowOpacity(int opacity) {
  // Opacity leaves visibility alone, which showPage uses to hide the arrow at either end.
  NextPageArrow.setOpacity(opacity);
  PrevPageArrow.setOpacity(opacity);
}

}  // namespace game::salon
