// The girl's head of hair: every strand, front ones first, and what can be done to all of them at
// once. The strands are children of the salon's layer, where they interleave with other nodes.
#pragma once

#include <span>
#include <vector>

#include "Classes/salon/strand.h"

namespace game::salon {

class Hair {
 public:
  // Roots the dictionary's strands in `stage` and gives them the wild style that she arrives with.
  explicit Hair(engine::Node& stage);

  std::span<Strand* const> strands() const { return strands_; }
  std::span<Strand* const> FrontHair() const { return strands().first(FrontHairCount); }
  std::span<Strand* const> BackHair() const { return strands().subspan(FrontHairCount); }

  std::vector<Strand*> visibleUnder(engine::Point point) const;
  // The same without the stubs.
  std::vector<Strand*> touchedAt(engine::Point point) const;

  // Points every strand away from `source`, and lays nearer front strands over farther ones.
  void blowFrom(engine::Point source);
  // Turns the strands under the finger the way it has gone since `start`.
  void drag(engine::Point start, engine::Point finger);
  void SetPreviousRotation();

  void startFluttering();
  void startDrying();
  void keepStill();

 private:
  void plant(engine::Node& stage, Strand::Side side, int count, engine::Point (*rootOf)(int));
  void SetDefaultHait();

  std::vector<Strand*> strands_;
  std::size_t FrontHairCount = 0;
};

}  // namespace game::salon
