// The first activity: a girl with wild hair, and a tray of tools to wash, dry, cut, curl and dye it
// with. A tap chooses a tool and a drag anywhere uses it. There is nothing to finish.
#pragma once

#include <memory>

#include "Classes/frame/game_scene.h"
#include "Classes/salon/face.h"
#include "Classes/salon/hair.h"
#include "Classes/salon/hints.h"
#include "Classes/salon/suds.h"
#include "Classes/salon/tool_sounds.h"
#include "Classes/salon/tray.h"
#include "engine/particle_system.h"

namespace game {

class HairSalon : public GameScene {
 public:
  HairSalon();
  static std::unique_ptr<Scene> createScene() { return sceneWith<HairSalon>(); }

  Claim onTouchesBegan(Point finger) override;
  void onTouchesMoved(Point finger) override;
  void onTouchesEnded(Point finger) override;

  const salon::Hair& hair() const { return hair_; }

  // The first poses the scene for a screenshot; the second brings the arrows back, and the girl
  // at a lower height.
  void hideOnShare();
  void showOnShare();
  void setTouch() { Touch_Enable(); }
  static void Tap_Sound();

 private:
  // hair_salon.cpp: arriving and leaving.
  void start_Vocal();
  void TouchEnable() { Touch_Enable(); }
  void hideBtn();
  void ShowBtn();
  void leaveBy(Sprite& button, SceneFactory destination);

  // hair_salon.cpp: strokes and taps.
  void useTool(salon::ActiveTool tool, Point finger);
  void soundTool(salon::ActiveTool tool, Point finger);
  void ResetAllFlag();
  void parkProps();

  // washing_tools.cpp
  void Shampoo_Method(Point finger);
  void Towel_Method(Point finger);
  void Shower_Method(Point finger);
  void BlowerMethod(Point finger);
  void HairOilMethod(Point finger);

  // cutting_tools.cpp
  void SccisorMethod(Point finger);
  void TrimmerMethod(Point finger);
  void RazorMethod(Point finger);
  void CombMethod(Point finger);
  void cut(salon::Strand& strand, Point point);
  void ParticleGenerator(const salon::Strand& strand, Point point);

  // styling_tools.cpp
  void StraightMethod(Point finger);
  void CurlMethod(Point finger);
  void SoftCurlMethod(Point finger);
  void ColorMethod(Point finger);
  void restyle(Point finger, salon::HairStrandType type);

  // Nodes of one z-order are drawn in the order of these members.
  Sprite& Background;
  salon::Face face_;
  salon::Suds suds_;
  salon::Tray tray_;
  salon::Hints hints_;
  Sprite& ToolProbe;
  Sprite& ShampooHand;
  Sprite& TowelOnFace;
  Sprite& ShowerHead;
  ParticleSystem& ShowerParticle;
  ParticleSystem& DryerParticle;
  ParticleSystem& MagicParticle;
  salon::Hair hair_;
  Sprite& HomeButton;
  Sprite& NextButton;

  salon::ToolSounds sounds_;
  SoundId IntroVoiceId = kNoSound;
  Point TouchBeganPoint;
  Point LastMovePoint;
  bool ToolUsed = false;  // In this touch, which is therefore no tap.
  bool IsLeaving = false;
};

}  // namespace game
