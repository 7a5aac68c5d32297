// The panel of one category at the right of the screen: a column of thumbnails, a page at a time.
// While another category is on show it waits beyond the screen's edge.
#pragma once

#include <optional>

#include "Classes/catalogue/pager.h"
#include "Classes/catalogue/picture_series.h"

namespace game::catalogue {

// What the panels of one scene have in common.
struct PanelStyle {
  Placement background;
  Placement PannelNextBtn;
  Placement PannelPrevBtn;
  float scaleX = 1;  // Of the whole panel.
  float shiftX = 0;
  float thumbScaleX = 1;  // Once a panel has slid in or been turned forward.
  float thumbScaleXTurnedBack = 1;
};

struct PanelContents {
  PictureSeries thumbs;
  int ItemCount;
  int PerPage;
  float ThumbSpacing;
  engine::Point firstThumb;
  float builtScaleY = 1;  // Of the first page, until the panel slides in.
};

class ItemPanel : public engine::Layer {
 public:
  ItemPanel(const PanelStyle& style, const PanelContents& contents, bool onShow);

  void slideOut();
  void slideIn();  // Always on its first page.

  // Both take a point in the world. The first is true if an arrow took the touch.
  bool turnPageAt(engine::Point point);
  std::optional<int> itemAt(engine::Point point) const;

  engine::Sprite& PannelBg;
  Pager Thumb;  // Thumbnail j stands for item j.

 private:
  PanelStyle style_;
};

}  // namespace game::catalogue
