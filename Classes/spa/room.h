// Everything in the spa that its treatments share.
#pragma once

#include <array>
#include <string_view>

#include "Classes/frame/hint_animation.h"
#include "Classes/frame/particle_setup.h"
#include "Classes/spa/coverage.h"
#include "Classes/spa/eraser_canvas.h"
#include "Classes/spa/face.h"
#include "Classes/spa/hand.h"
#include "Classes/spa/voice.h"
#include "Classes/spa/water_drops.h"

namespace game::spa {

// Where the masks lie, and where most treatments end in a sparkle.
inline constexpr Point kMaskCentre{516, 399};
// A tool that works on something small is lifted above the rest.
inline constexpr int kWorkingToolZ = 50;
inline constexpr float kHintDelay = 0.1f;

// A whole mask, hidden until its treatment shows it.
using MaskOverlay = Sprite;

// Members are in the order in which their nodes are drawn where z-orders are equal.
struct Room {
  explicit Room(Node& sceneLayer);

  // The area of the face, whether or not a mask is on it.
  Rect faceZone() const { return mudOverlay.box(); }
  void sparkle(Point point, float delay = 0.1f) { particles.ResetParticle(false, point, delay); }
  // The reward for a finished step: open eyes, a sparkle and praise.
  void praise(Point sparklePoint);
  // Moves the shower's water to the finger, and its probe `probeOffset` away from it.
  void aimShower(Point finger, Point probeOffset);

  Node& scene;
  ParticleSetup& particles;
  std::array<HintAnimation*, kBlemishCount> hints;
  Sprite& background;
  Face face;
  ToolPanel panel;
  Hand hand;
  Voice voice;
  WaterDrops drops;
  EraserCanvas canvas;
  Coverage coverage;

  MaskOverlay& mudOverlay;
  MaskOverlay& blackheadOverlay;
  MaskOverlay& sprayOverlay;

  // Hit tests use these unseen boxes in place of the tools.
  Sprite& contactProbe;
  Sprite& fineProbe;
  Sprite& showerProbe;
  Node& showerWater;
};

// Where a shower's probe is when it has just been picked up.
inline constexpr Point kShowerReach{-133, 14};
inline constexpr std::string_view kShowerSound = "Shower.mp3";

}  // namespace game::spa
