/*
 * Runs what the hairstyle scenes share: touches pick up and move a tool, its strokes are
 * recognised, and finished ones go to the subclass through combStep and roundToolStep. The comb
 * draws the strokes of kFirstCombing, the round tool its two, then the comb goes on with the
 * style's own; subclasses lead on to the pin and the decorations through moveOnTo. One count
 * indexes stroke, hint and step alike, so combStrokes_, comb_ and combHints_ must keep the same
 * order. Choosing decorations raises DecorationCount, which a check in each frame turns into the
 * finale.
 */
#include "Classes/styling/styling_scene.h"

#include <iterator>

#include "Classes/frame/corner_buttons.h"
#include "Classes/frame/google_analytics.h"
#include "Classes/frame/helpers.h"
#include "Classes/frame/particle_setup.h"

namespace game::styling {
namespace {

constexpr int kBurstZ = 100;

// The comb and the pin hang below the finger, so that the child can see them.
constexpr Point kCombOffset{0, -60};
constexpr Point kPinOffset{0, -50};
constexpr Rect kRoundToolReach{0, 0, 70, 70};

constexpr int kOpeningStrokes = kFirstCombing.size();
constexpr int kChoicesForFinale = 4;
constexpr int kFinaleOver = 100;

constexpr StrokeHint::Look kCombArrow{"swipe_Arrow.png", "Arrow_progress1.png",
                                      ProgressBar::Fill::kFromTop, 1};

struct RoundToolStroke {
  StrokeHint::Look look;
  StrokeHint::Place hint;
  std::array<Point, 4> points;
};

constexpr RoundToolStroke kRoundToolStrokes[] = {
    {{"Arrow_02.png", "Arrow_progress2.png", ProgressBar::Fill::kFromRight, 0.7f},
     {{525, 514}, 0, 1.5f},
     {{{589, 513}, {547, 514}, {503, 516}, {459, 515}}}},
    {{"Arrow_03.png", "Arrow_progress3.png", ProgressBar::Fill::kFromRight, 0.7f},
     {{525, 249}, 0, 1.5f},
     {{{595, 243}, {554, 230}, {519, 228}, {459, 241}}}},
};

constexpr const char* kPraise[] = {"NICE .mp3", "GOOD 1.mp3", "GOING GREAT .mp3",
                                   "GREAT DESIGN .mp3", "LOOKS AMAZING.mp3"};
constexpr int kPraiseDraws = 9;  // The draws beyond the lines above are silence.

// The shared strokes come first, so the style's first stroke has index kOpeningStrokes and reaches
// combStep with a count one higher.
std::vector<CombStroke> combStrokesOf(const Hairstyle& style) {
  std::vector<CombStroke> strokes(kFirstCombing.begin(), kFirstCombing.end());
  strokes.insert(strokes.end(), style.laterStrokes.begin(), style.laterStrokes.end());
  return strokes;
}

StrokePointList pointsOf(const auto& strokes) {
  StrokePointList list;
  for (const auto& stroke : strokes) list.emplace_back(stroke.points.begin(), stroke.points.end());
  return list;
}

}  // namespace

StylingScene::StylingScene(const Hairstyle& style, ParticleSetup*& bursts)
    : Background(createSprite(*this, "Hairstyele_BG.png", kDesignCentre)),
      CharacterLayer(add<Node>()),
      Character(createSprite(CharacterLayer, "Hairstyele_Character.png", {521, 299})),
      tools(*this),
      bursts_(ParticleSetup::addTo(*this, kBurstZ)),
      burstsGlobal_(bursts, bursts_),
      combStrokes_(combStrokesOf(style)),
      laterHintDelay_(style.laterHintDelay),
      comb_(pointsOf(combStrokes_)),
      roundTool_(pointsOf(kRoundToolStrokes)),
      decorations_(*this, style.decorations) {
  GoogleAnalytics::sendScreen(style.screenName);
  hidePromotion();

  for (const CombStroke& stroke : combStrokes_) {
    combHints_.emplace_back(*this, kCombArrow, stroke.hint);
  }
  for (const RoundToolStroke& stroke : kRoundToolStrokes) {
    roundToolHints_.emplace_back(*this, stroke.look, stroke.hint);
  }
  showCombHint();
  Menu_NExtbtn();

  after("Start_Vocal", 1, Start_Vocal);
  everyFrame("Phase_complete", [this] { Phase_complete(); });
  armBackKeyAfter(1);
}

// --- Touches

Layer::Claim StylingScene::onTouchesBegan(Point finger) {
  if (NextButton->box().contains(finger)) leaveBy(Exit::kNext);
  if (HomeButton->box().contains(finger) && !HomeButton->isBusy()) leaveBy(Exit::kHome);

  const Tool picked = tools.pickUp(finger);
  if (picked != Tool::kNone) TapButtonSound();
  // The decorations are not dragged: picking them up opens the panel, and the tools are parked.
  if (picked == Tool::kDecorations) {
    panelSound();
    tools.park();
    decorations_.openPanel();
  }
  // Yields nothing until the panel has opened, so it can be asked on any touch.
  if (const auto set = decorations_.iconAt(finger)) chooseDecoration(*set);
  return Claim::kShared;
}

void StylingScene::onTouchesMoved(Point finger) {
  if (!tools.isDragging()) return;
  setCornerButtonsVisible(false);
  if (tools.inHand() == Tool::kPin) {
    tools.hold(finger + kPinOffset);
    // Gets the bare finger position; pinSpotsUnder adds the pin's offset itself.
    dragPin(finger);
    return;
  }
  tools.hint(tools.inHand()).setVisible(false);
  if (tools.inHand() == Tool::kComb) {
    tools.hold(finger + kCombOffset);
    followCombStroke(finger);
  } else {
    tools.hold(finger);
    followRoundToolStroke(finger);
  }
}

void StylingScene::onTouchesEnded(Point finger) {
  if (tools.isDragging()) {
    if (tools.inHand() == Tool::kPin) dropPin();
    // Asks which tool is in hand before putToolDown lets go of it.
    tools.hint(tools.inHand()).setVisible(true);
    putToolDown();
  }
  logTouchPoint(finger);
}

// --- Corner buttons

void StylingScene::Menu_NExtbtn() {
  HomeButton = &addHomeButton(*this, kHomeCorner, 0.9f);
  NextButton = &addNextButton(*this, {954, 730}, 0.9f);
}

void StylingScene::setCornerButtonsVisible(bool visible) {
  for (Sprite* button : {HomeButton, NextButton}) button->setVisible(visible);
}

void StylingScene::leaveBy(Exit exit) {
  exitSound(exit);
  (exit == Exit::kNext ? NextButton : HomeButton)->run(throb());
  leaveFor(exit == Exit::kNext ? createMakeUpScene : createChooserScene);
}

// --- Tools and their strokes

void StylingScene::followCombStroke(Point finger) {
  // With all strokes drawn the count equals the size, and the lookup below would run past the end.
  if (CombCount() == std::ssize(combStrokes_)) return;
  if (!follow(comb_, finger, combStrokes_[CombCount()].reach)) return;

  // The count has already gone up, so the stroke just finished sits at count - 1, while the count
  // itself is the index of the next.
  combHints_[CombCount() - 1].hide();
  combStep(CombCount());
  // The opening strokes are done: the round tool takes over, and the comb's next arrow waits until
  // it has finished.
  if (CombCount() == kOpeningStrokes) {
    moveOnTo(Tool::kRound);
    roundToolHints_.front().show();
  } else {
    showCombHint();
  }
  randum_Appreciation();
}

void StylingScene::followRoundToolStroke(Point finger) {
  if (!follow(roundTool_, finger, kRoundToolReach)) return;

  logInfo("done");
  const int count = RoundToolCount();
  roundToolHints_[count - 1].hide();
  roundToolStep(count);
  // After stroke 1 the second arrow, at index 1, is shown; after stroke 2 none is left and the
  // comb returns.
  if (count < std::ssize(roundToolHints_)) {
    roundToolHints_[count].show();
  } else {
    moveOnTo(Tool::kComb);
    showCombHint();
  }
  randum_Appreciation();
}

// Returns whether this move finished a stroke.
bool StylingScene::follow(StrokeRecognizer& strokes, Point finger, const Rect& reach) {
  // The reach is relative to the finger: kRoundToolReach with the finger at {500, 500} covers 500
  // to 570 both ways.
  const Rect ProbeBox{finger.x + reach.x, finger.y + reach.y, reach.width, reach.height};
  // The background is busy for as long as the last sound should be left alone.
  if (strokes.mark(ProbeBox) && !Background.isBusy()) {
    Background.run(delay(0.5f));
    audio().playEffect("comb.mp3");
  }
  return strokes.finishStroke();
}

void StylingScene::showCombHint() {
  if (CombCount() == std::ssize(combHints_)) return;
  StrokeHint& hint = combHints_[CombCount()];
  // The wait applies just to the style's own strokes; a delay of 0 shows their arrows at once.
  if (CombCount() >= kOpeningStrokes && laterHintDelay_ > 0) {
    hint.showAfter(laterHintDelay_);
  } else {
    hint.show();
  }
}

void StylingScene::pinSpotsUnder(Point finger, PinSpots& spots) {
  tools.hint(Tool::kPin).setVisible(false);
  spots.setHintsVisible(true);
  spots.pinAt(finger + kPinOffset);
  // Pieces stay pinned between drags, so they need not be done in one go.
  if (!spots.allPinned()) return;
  randum_Appreciation();
  moveOnTo(Tool::kDecorations);
}

void StylingScene::putToolDown() {
  tools.putDown();
  setCornerButtonsVisible(true);
}

void StylingScene::moveOnTo(Tool next) {
  tools.moveOnTo(next);
  // A stroke can end the phase in mid-drag, when the corner buttons are still hidden.
  setCornerButtonsVisible(true);
}

// --- Decorations and the finale

void StylingScene::chooseDecoration(std::size_t set) {
  // Must be read before wear, after which the set would count as worn.
  const bool isNew = !decorations_.isWorn(set);
  // Touching the worn set again sounds for the last three sets but not for the first.
  if (isNew || set != 0) audio().playEffect("Hair decoration.mp3");
  if (isNew) {
    bursts_.ResetParticle(false, Character.position() + Point{0, 150}, 0.4f);
    randum_Appreciation();
    // Counts changes, not different sets: switching between two sets four times also reaches the
    // finale.
    ++DecorationCount;
  }
  decorations_.wear(set);
  SettouchEnableWithDuration(0.5f);
}

void StylingScene::Phase_complete() {
  // Runs in each frame. Jumping to 100 takes the count past 4, and as it otherwise just rises, the
  // burst and the throbbing button come once.
  if (DecorationCount != kChoicesForFinale) return;
  DecorationCount = kFinaleOver;
  bursts_.ResetParticle(true, {}, 0.5f);
  NextButton->run(throb(0.3f));
}

// --- Sounds

void StylingScene::exitSound(Exit /*exit*/) {
  audio().stopAllEffects();
  TapButtonSound();
}

void StylingScene::Start_Vocal() { audio().playEffect("LET'S MAKE THE STYLISH HAIR STYLE .mp3"); }

void StylingScene::Tap_Sound() { audio().playEffect("otherbutton.mp3"); }

void StylingScene::randum_Appreciation() {
  const int line = dice().below(kPraiseDraws);
  // Draws 0 to 4 pick a line and higher ones play nothing, so praise does not follow each stroke.
  if (line < std::ssize(kPraise)) audio().playEffect(kPraise[line]);
}

}  // namespace game::styling
