// What the three hairstyles share: the girl seen from behind, the tools, the strokes that they
// draw, the decorations and the finale. A hairstyle brings its tables and says what each stroke
// does to the hair.
//
// Every style opens alike: four comb strokes, two with the round tool, then the comb again.
#pragma once

#include <array>
#include <vector>

#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"
#include "Classes/styling/decorations.h"
#include "Classes/styling/pin_spots.h"
#include "Classes/styling/stroke_hint.h"
#include "Classes/styling/stroke_recognizer.h"
#include "Classes/styling/tool_rack.h"

namespace game::styling {

// Where a tool reaches, as a box seen from the finger.
inline constexpr Rect kCombReach{-30, 10, 70, 70};
inline constexpr Rect kCombReachLeft{-60, 10, 70, 70};

struct CombStroke {
  StrokeHint::Place hint;
  std::array<Point, 6> points;
  Rect reach = kCombReach;
};

// The opening strokes: four lines down the hair, from left to right.
inline constexpr std::array<CombStroke, 4> kFirstCombing{{
    {{{448, 436}, 10, 1},
     {{{470, 553}, {463, 509}, {455, 469}, {446, 428}, {440, 385}, {426, 326}}}},
    {{{509, 430}, 0, 1},
     {{{512, 547}, {510, 505}, {509, 459}, {510, 419}, {510, 378}, {508, 320}}}},
    {{{570, 434}, -10, 1},
     {{{552, 550}, {558, 509}, {568, 467}, {575, 424}, {581, 380}, {588, 326}}}},
    {{{623, 441}, -15, 1},
     {{{595, 556}, {606, 513}, {617, 473}, {630, 433}, {640, 391}, {651, 331}}}},
}};

struct Hairstyle {
  const char* screenName;
  std::vector<CombStroke> laterStrokes;  // From the fifth on.
  float laterHintDelay = 0;              // Lets the hair settle before each of their arrows.
  Decorations::Sets decorations;
};

class StylingScene : public GameScene {
 public:
  Claim onTouchesBegan(Point finger) final;
  void onTouchesMoved(Point finger) final;
  void onTouchesEnded(Point finger) final;

  static void Tap_Sound();

 protected:
  enum class Exit { kNext, kHome };

  // `bursts` is the global through which the scene's particle layer is known.
  StylingScene(const Hairstyle& style, ParticleSetup*& bursts);

  // What stroke `count` of a tool does to the hair. Arrows and praise are seen to.
  virtual void combStep(int count) = 0;
  virtual void roundToolStep(int count) = 0;
  virtual void dragPin(Point finger) = 0;
  virtual void dropPin() {}

  virtual void exitSound(Exit exit);
  virtual void panelSound() {}

  int CombCount() const { return comb_.count(); }
  // Draws the comb stroke under way with whichever tool is in hand.
  void followCombStroke(Point finger);
  // Pins what is under the pin's tip, and turns to the decorations after the last spot.
  void pinSpotsUnder(Point finger, PinSpots& spots);
  // Takes the tool out of the child's hand in mid-drag.
  void putToolDown();
  void moveOnTo(Tool next);

  static void randum_Appreciation();

  Sprite& Background;
  Node& CharacterLayer;
  Sprite& Character;
  ToolRack tools;

 private:
  static void Start_Vocal();
  void Menu_NExtbtn();
  void setCornerButtonsVisible(bool visible);
  void leaveBy(Exit exit);

  int RoundToolCount() const { return roundTool_.count(); }
  void followRoundToolStroke(Point finger);
  bool follow(StrokeRecognizer& strokes, Point finger, const Rect& reach);
  void showCombHint();

  void chooseDecoration(std::size_t set);
  void Phase_complete();

  ParticleSetup& bursts_;
  ScopedGlobal<ParticleSetup> burstsGlobal_;
  std::vector<CombStroke> combStrokes_;
  float laterHintDelay_;
  StrokeRecognizer comb_;
  StrokeRecognizer roundTool_;
  std::vector<StrokeHint> combHints_;
  std::vector<StrokeHint> roundToolHints_;
  Decorations decorations_;
  int DecorationCount = 0;
  Sprite* HomeButton = nullptr;
  Sprite* NextButton = nullptr;
};

}  // namespace game::styling
