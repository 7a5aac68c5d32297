/*
 * Styles hair by looking at the screen before each stroke: it finds the arrow picture, turns it
 * into a tail and a tip, picks the button that the hint points at and drags from there along the
 * arrow. Strokes repeat until no further arrow turns up, after which come the pins and the
 * decorations. The hairstyle has to be chosen first.
 */
#include "tests/support/play_styling.h"

#include <cmath>

#include "engine/sprite.h"

namespace testing_support {
namespace {

constexpr int kMoreThanAnyHairstyleHas = 20;

struct ArrowPicture {
  std::string_view file;
  Arrow onScreen;  // From the picture's centre, before it is turned; short of the very tip.
};

constexpr ArrowPicture kArrowPictures[] = {
    {"swipe_Arrow.png", {{0, 146}, {0, -170}}},
    {"Arrow_02.png", {{110, -35}, {-115, -35}}},
    {"Arrow_03.png", {{110, -48}, {-115, -48}}},
};

// The button beside the bobbing arrow. When the comb has just become a roller there is none.
Point toolPointedAt(Player& player) {
  const auto pointer = player.spriteOf("Hint_arrow.1.png");
  if (!pointer) return kCombButton;
  for (const Point button : {kPinButton, kRoundToolButton, kDecorationButton}) {
    // The buttons tried lie at least 172 points apart in height, so a tolerance of 20 matches one
    // at most.
    if (std::abs(pointer->box.centre().y - button.y) < 20) return button;
  }
  return kCombButton;
}

}  // namespace

void chooseHairstyle(Player& player, Point picture) {
  player.tap(picture);
  player.wait(1.6);
}

std::optional<Arrow> visibleArrow() {
  for (engine::Layer* layer : engine::layersFrontToBack(*engine::scenes().running())) {
    for (engine::Node* child : layer->children()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (!sprite || !sprite->isVisible() || !sprite->texture()) continue;
      for (const auto& [file, arrow] : kArrowPictures) {
        if (sprite->texture()->name() != file) continue;
        // The ends follow the sprite's position and rotation at scale 1. An unturned
        // swipe_Arrow.png at (500, 400) gives a tail at (500, 546) and a tip at (500, 230).
        const auto turned = engine::Transform::of(sprite->position(), sprite->rotation(), 1, 1);
        return Arrow{turned.apply(arrow.tail), turned.apply(arrow.tip)};
      }
    }
  }
  return std::nullopt;
}

void traceArrow(Player& player, Point toolButton, Arrow arrow, Hand hand) {
  constexpr int kMoves = 32;
  const Point course = arrow.tip - arrow.tail;
  // A unit vector at right angles to the course, so that `Hand` is measured in points. Tail and
  // tip must differ, or the length divided by is zero.
  const Point aside = Point{-course.y, course.x} * (1 / distance(arrow.tail, arrow.tip));
  player.game().down(toolButton);
  // The first move jumps from the button to the tail and the last one reaches the tip, which makes
  // 33 moves for 32 steps.
  for (int move = 0; move <= kMoves; ++move) {
    const auto step = static_cast<float>(move);
    const float stray = hand.drift + hand.wobble * std::sin(step);
    player.game().move(arrow.tail + course * (step / kMoves) + aside * stray);
  }
  player.game().up(arrow.tip);
}

int drawStrokes(Player& player, int count, Hand hand) {
  int drawn = 0;
  for (; drawn < count; ++drawn) {
    if (!visibleArrow()) player.wait(1);
    // Looks again after the wait. If there is still no arrow, the strokes are taken to be
    // finished.
    const auto arrow = visibleArrow();
    if (!arrow) break;
    traceArrow(player, toolPointedAt(player), *arrow, hand);
  }
  return drawn;
}

void finishHairstyle(Player& player, Hand hand) {
  // Reaching the limit means that the same arrow kept coming back. The assertion leaves this
  // function alone; its caller carries on.
  ASSERT_LT(drawStrokes(player, kMoreThanAnyHairstyleHas, hand), kMoreThanAnyHairstyleHas)
      << "tracing an arrow does not finish its stroke";
  if (toolPointedAt(player) == kPinButton) player.drag({kPinButton, {590, 570}, {450, 570}});
  player.tap(kDecorationButton);
  player.wait(0.7);
}

void playStyling(Player& player, Point picture, Hand hand) {
  chooseHairstyle(player, picture);
  finishHairstyle(player, hand);
  for (const Point icon : kDecorationIcons) {
    player.tap(icon);
    player.wait(0.6);
  }
}

}  // namespace testing_support
