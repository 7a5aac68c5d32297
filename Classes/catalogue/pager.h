// Shows a row of sprites a page at a time, between a next and a previous arrow. It keeps the page
// and dims the arrow that leads nowhere; how a turn looks and sounds is up to its owner.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/sprite.h"

namespace game::catalogue {

struct Placement {
  const char* file;
  engine::Point position;
};

enum class Turn { kForward, kBack };

// The usual way for entries to leave and to arrive.
engine::Action shrinkAway();
engine::Action growTo(float scaleX);
// The wiggle of a pressed control.
void jelly(engine::Node& node);

class Pager {
 public:
  // The arrows become children of `parent`. Entries are expected to be its children as well.
  Pager(engine::Node& parent, const Placement& next, const Placement& previous, int arrowZOrder,
        int perPage);

  // Entries beyond the first page start at scale 0.
  void add(engine::Sprite& entry);
  engine::Sprite& operator[](int index) const { return *entries_.at(index); }
  int count() const { return static_cast<int>(entries_.size()); }
  int page() const { return page_; }
  // One past the last index that the page on show has room for.
  int PageEnd() const { return (page_ + 1) * PerPage; }
  std::span<engine::Sprite* const> shown() const;
  engine::Sprite& arrow(Turn turn) const { return turn == Turn::kForward ? next_ : previous_; }
  // The entries and the two arrows.
  std::vector<engine::Sprite*> controls() const;

  // Both take a point in the parent's space. Dimmed arrows and other pages cannot be hit.
  std::optional<Turn> turnAt(engine::Point point) const;
  std::optional<int> entryAt(engine::Point point) const;

  void turn(Turn turn, const engine::Action& leave, const engine::Action& arrive);
  // Shows the first page at once.
  void rewind(float scaleX);

 private:
  void dimArrows();

  engine::Sprite& next_;
  engine::Sprite& previous_;
  std::vector<engine::Sprite*> entries_;
  int PerPage;
  int page_ = 0;
};

}  // namespace game::catalogue
