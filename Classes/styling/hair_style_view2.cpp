/*
 * Builds the bow from loose strands that are replaced, one comb stroke at a time, by ready-made
 * pieces. Strokes 1 to 4 lay the strands, the round tool spreads and turns them, strokes 5 to 7
 * swap a strand for a piece, and stroke 8 brings the falling hair and hands over to the pin.
 * kPieces ties each piece to its strand and its arrow, and HairPiece keeps the same order.
 */
#include "Classes/styling/hair_style_view2.h"

#include "Classes/styling/props.h"

namespace game {

using namespace styling;

namespace {

// Reaches from 30 to 100 right of the finger and from 10 to 80 above it. With the finger at {400,
// 440} the box starts at {430, 450} and so takes in {443, 482}, the first point of the stroke to
// the left.
constexpr Rect kCombReachRight{30, 10, 70, 70};
constexpr float kPieceScale = 0.8f;

const Hairstyle kBow{
    .screenName = "Glimmerwick : Hair Style View2",
    .laterStrokes = {{{{352, 409}, 50, 1.5f},
                      {{{443, 482}, {412, 457}, {379, 428}, {345, 400}, {316, 375}, {264, 342}}},
                      kCombReachRight},
                     {{{699, 409}, -50, 1.5f},
                      {{{609, 486}, {641, 458}, {677, 428}, {706, 404}, {739, 375}, {784, 334}}},
                      kCombReachLeft},
                     {{{565, 333}, 0, 1.5f},
                      {{{565, 448}, {567, 408}, {568, 364}, {567, 320}, {568, 281}, {567, 221}}}},
                     {{{509, 330}, 10, 1.5f},
                      {{{532, 445}, {521, 403}, {516, 362}, {508, 318}, {501, 278}, {490, 220}}}}},
    .laterHintDelay = 0.8f,
    .decorations = {{{1, {{{466, 563}}, {{585, 570}, -40}, {{524, 484}, -20}}},
                     {0.7f, {{{466, 563}}, {{585, 550}, -40}, {{524, 484}, -20}}},
                     {0.7f, {{{466, 563}}, {{585, 550}}, {{524, 484}}}},
                     {0.7f, {{{466, 563}}, {{585, 550}}, {{524, 484}}}}}},
};

struct PieceLayout {
  const char* picture;
  Point position;
  Point pinHint;
  int strand;  // The one that it is made of.
};

// In the order of comb strokes 5, 6 and 7.
constexpr PieceLayout kPieces[] = {
    {"Hair_img2_5.png", {459, 530}, {456, 635}, 5},
    {"Hair_img2_6.png", {586, 525}, {586, 637}, 1},
    {"Hair_img2_7.png", {518, 538}, {518, 611}, 3},
};

}  // namespace

HairStyleView2::HairStyleView2()
    : StylingScene(kBow, tool_particle2),
      hair_(CharacterLayer),
      FinalHair(addHidden(*this, "Hair_img2_9.png", {526, 358}, 0, kPieceScale)),
      pins_(*this, 0.83f) {
  for (const PieceLayout& piece : kPieces) {
    HairPiece.push_back(&addHidden(*this, piece.picture, piece.position, 0, kPieceScale));
  }
  // Only now, so that no piece covers an arrow.
  for (std::size_t i = 0; i < HairPiece.size(); ++i) pins_.add(*HairPiece[i], kPieces[i].pinHint);
}

void HairStyleView2::combStep(int count) {
  if (count <= 4) {
    hair_.layStrands(count);
  } else if (count <= 7) {
    // Stroke 6 gives piece 1, made of strand 1: that strand shrinks for 0.4 seconds, and
    // Hair_img2_6.png appears when it is gone.
    const int piece = count - 5;
    hair_.strand(kPieces[piece].strand).run(scaleTo(0.4f, 0));
    HairPiece[piece]->run(showAfter(0.4f));
  } else {
    // Strands 4 and 2 are the two that no piece has used up. They vanish in 0.2 seconds, the same
    // wait after which the falling hair shows and slides into place.
    for (int strand : {4, 2}) hair_.strand(strand).run(scaleTo(0.2f, 0));
    FinalHair.run(sequence(showAfter(0.2f), moveTo(0.3f, {529, 374})));
    moveOnTo(Tool::kPin);
  }
}

void HairStyleView2::roundToolStep(int count) {
  if (count == 1) {
    // One distance per strand, from 1 to 5; positive values go right, so strands 1 and 2 part from
    // the other three.
    hair_.brushOut({70, 40, -20, -70, -40});
  } else {
    hair_.strand(1).run(rotateTo(1, -40));
    hair_.strand(5).run(rotateTo(1, 40));
  }
}

}  // namespace game
