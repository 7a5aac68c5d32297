#include "Classes/catalogue/pager.h"

#include <algorithm>

#include "Classes/frame/helpers.h"
#include "Classes/frame/my_effect.h"

namespace game::catalogue {

using namespace engine;

namespace {

constexpr int kUsable = 255;
constexpr int kDimmed = 150;

constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

Action shrinkAway() {
  // After two quick turns the entry is still growing. Holding it at 0 outlasts that growth.
  return sequence(easeSineIn(scaleTo(kShrinkSeconds, 0)),
                  scaleTo(kGrowSeconds - kShrinkSeconds, 0));
}

Action growTo(float scaleX) { return easeSineOut(scaleTo(kGrowSeconds, scaleX, 1)); }

void jelly(Node& node) { MyEffect::ShakingJelly(node, 0.1f, 0.1f); }

Pager::Pager(Node& parent, const Placement& next, const Placement& previous, int arrowZOrder,
             int perPage)
    : next_(createSprite(parent, next.file, next.position, arrowZOrder)),
      previous_(createSprite(parent, previous.file, previous.position, arrowZOrder)),
      PerPage(perPage) {}

void Pager::add(Sprite& entry) {
  if (count() >= PageEnd()) entry.setScale(0);
  entries_.push_back(&entry);
  dimArrows();
}

std::span<Sprite* const> Pager::shown() const {
  return {entries_.begin() + (PageEnd() - PerPage),
          entries_.begin() + std::min(PageEnd(), count())};
}

std::vector<Sprite*> Pager::controls() const {
  std::vector<Sprite*> all = entries_;
  all.push_back(&next_);
  all.push_back(&previous_);
  return all;
}

std::optional<Turn> Pager::turnAt(Point point) const {
  for (const Turn turn : {Turn::kForward, Turn::kBack}) {
    if (arrow(turn).opacity() == kUsable && arrow(turn).box().contains(point)) return turn;
  }
  return std::nullopt;
}

std::optional<int> Pager::entryAt(Point point) const {
  int index = PageEnd() - PerPage;
  for (const Sprite* entry : shown()) {
    if (entry->box().contains(point)) return index;
    ++index;
  }
  return std::nullopt;
}

void Pager::turn(Turn turn, const Action& leave, const Action& arrive) {
  for (Sprite* entry : shown()) entry->run(leave);
  page_ += turn == Turn::kForward ? 1 : -1;
  for (Sprite* entry : shown()) entry->run(arrive);
  dimArrows();
}

void Pager::rewind(float scaleX) {
  page_ = 0;
  for (Sprite* entry : entries_) entry->setScale(0);
  for (Sprite* entry : shown()) entry->setScale(scaleX, 1);
  dimArrows();
}

void Pager::dimArrows() {
  next_.setOpacity(PageEnd() < count() ? kUsable : kDimmed);
  previous_.setOpacity(page_ > 0 ? kUsable : kDimmed);
}

}  // namespace game::catalogue
