/*
 * Builds the bar's background, its arrows and one button per category, and turns its pages when a
 * touch lands on an arrow. The pager holds the page state, while `turnPageAt` tells the scene
 * whether to play the tap sound and start the touch lock.
 */
#include "Classes/makeup/category_bar.h"

#include "Classes/frame/helpers.h"
#include "Classes/makeup/categories.h"

namespace game::makeup {

using catalogue::Turn;

namespace {

constexpr catalogue::PictureSeries kButtonPictures{"MakeupBtn%d.png", 0};
constexpr catalogue::Placement CategoryNextBtn{"Makeupnext.png", {976, 116}};
constexpr catalogue::Placement CategoryPrevBtn{"MakeupPrev.png", {47, 114}};
constexpr int kButtonsPerPage = 2;

}  // namespace

CategoryBar::CategoryBar()
    : BottomPannelBg(createSprite(*this, "SpaView_panel.png", {512, 85})),
      CategoryBtn(*this, CategoryNextBtn, CategoryPrevBtn, 0, kButtonsPerPage) {
  for (const Category& category : kCategories) {
    // The count is read before the button is added, so it is the new button's own index and the
    // pictures follow the order of `kCategories`.
    CategoryBtn.add(
        createSprite(*this, kButtonPictures[CategoryBtn.count()], category.CategoryBtnPos));
  }
}

bool CategoryBar::turnPageAt(Point BottomTouch) {
  const std::optional<Turn> turn = CategoryBtn.turnAt(BottomTouch);
  // A touch on a busy arrow is refused like a miss, so the page can't turn again until that arrow
  // is free.
  if (!turn || CategoryBtn.arrow(*turn).isBusy()) return false;

  // Read before the turn, so that the forward log shows the old page end beside the new one.
  const int BottomCounter = CategoryBtn.PageEnd();
  catalogue::jelly(CategoryBtn.arrow(*turn));
  CategoryBtn.turn(*turn, catalogue::shrinkAway(), catalogue::growTo(1));

  const int CountValue = CategoryBtn.page();
  if (*turn == Turn::kForward) {
    logInfo("CountValue && BottomCounter == %d , %d", CountValue, BottomCounter);
    logInfo("BottomCounter is 55552== %d", CategoryBtn.PageEnd());
  } else {
    logInfo("CountValue  Minus== %d", CountValue);
  }
  return true;
}

}  // namespace game::makeup
