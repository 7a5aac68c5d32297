/*
 * Turns a touch into a press: landing on an item claims the touch, moves show the item under the
 * finger as selected, and lifting calls the callback of the item found there. No item is
 * remembered in between, so a finger may slide from one to another and press the last.
 */
#include "engine/menu.h"

namespace engine {

MenuItem::MenuItem(std::string normalPicture, std::string selectedPicture, Callback callback)
    : Sprite(normalPicture),
      normalPicture_(std::move(normalPicture)),
      selectedPicture_(std::move(selectedPicture)),
      callback_(std::move(callback)) {}

void MenuItem::setNormalPicture(std::string file) {
  normalPicture_ = std::move(file);
  setPicture(normalPicture_);
}

void MenuItem::setSelected(bool selected) {
  setTexture(selected ? selectedPicture_ : normalPicture_);
}

Layer::Claim Menu::onTouchesBegan(Point finger) {
  const MenuItem* item = enabled_ && isShown() ? itemAt(finger) : nullptr;
  select(item);
  return item ? Claim::kExclusive : Claim::kNone;
}

void Menu::onTouchesMoved(Point finger) { select(itemAt(finger)); }

void Menu::onTouchesEnded(Point finger) {
  // Comes before the callback, which may remove items or the menu itself.
  select(nullptr);
  if (MenuItem* item = itemAt(finger)) item->callback_(*item);
}

// Hiding a parent leaves its children's own flags alone, so the whole chain is asked.
bool Menu::isShown() const {
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemAt(Point finger) const {
  for (Node* child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    // Both are in the menu's space: `finger` as the layer's own, box() as that of the item's
    // parent.
    if (item && item->isEnabled() && item->isVisible() && item->box().contains(finger)) return item;
  }
  return nullptr;
}

void Menu::select(const MenuItem* item) {
  for (Node* child : children()) {
    if (auto* other = dynamic_cast<MenuItem*>(child)) other->setSelected(other == item);
  }
}

}  // namespace engine
