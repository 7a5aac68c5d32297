// The tray along the bottom: four pages of tools and two of colour bottles. One thing is always
// chosen, and it stands raised and wiggling.
#pragma once

#include <array>

#include "engine/sprite.h"

namespace game::salon {

// The twelve tools, in the order in which a tap tries them, and then any colour bottle.
enum ActiveTool {
  ShampooActive,
  TowelActive,
  ShowerActive,
  HairOilActive,
  CombActive,
  DryerActive,
  ScissorActive,
  TrimmerActive,
  StraightenerActive,
  CurlerActive,
  SoftCurlerActive,
  RazorActive,
  ColorActive,
};

class Tray {
 public:
  static constexpr std::size_t kToolCount = ColorActive;
  static constexpr std::size_t kBottleCount = 12;

  enum class Change { kNone, kPageTurned, kChosen };

  // Opens on the first page with the shampoo chosen.
  explicit Tray(engine::Node& stage);

  Change tap(engine::Point finger);
  ActiveTool active() const { return active_; }
  engine::Color chosenColor() const { return ChosenColor; }

  // The shower is the one tool that leaves the tray while it is used.
  void takeShowerOut() { Tool[ShowerActive]->setVisible(false); }
  void putShowerBack();
  void setArrowOpacity(int opacity);

 private:
  struct Bottle {
    engine::Sprite* ToolShadow;
    engine::Sprite* ColorBottlePart2;  // The tinted body, which takes the tap.
    engine::Sprite* ColorBottlePart1;  // The cap and the label, drawn over it.

    std::array<engine::Sprite*, 2> parts() const { return {ColorBottlePart2, ColorBottlePart1}; }
  };

  Change respondTo(engine::Point finger);
  void showPage(int page);
  void chooseTool(ActiveTool tool);
  void chooseBottle(const Bottle& bottle);
  void raiseBottle(const Bottle& bottle);
  void putEverythingHome();
  void Check_Shadow();

  engine::Sprite& NextPageArrow;
  engine::Sprite& PrevPageArrow;
  std::array<engine::Sprite*, kToolCount> Tool{};
  std::array<Bottle, kBottleCount> bottles_{};
  int ToolPage = 1;
  ActiveTool active_ = ShampooActive;
  engine::Color ChosenColor{0, 0, 0};
};

}  // namespace game::salon
