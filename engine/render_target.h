// A window-sized picture that nodes are drawn into. As a sprite it shows what it holds.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/sprite.h"

namespace engine {

class RenderTarget : public Sprite {
 public:
  // Starts out clear.
  explicit RenderTarget(int pixelsPerUnit = kPixelsPerUnit);

  void clear();
  // Draws, at once, whatever `painter` adds to the list, usually with `Node::drawTree`.
  void paint(const std::function<void(DrawList&)>& painter);
  // What all the painting so far has cost.
  std::size_t drawCalls() const { return drawCalls_; }
  // Writes a PNG without alpha, as `Renderer::saveTarget` does. Gives the reason if that fails.
  [[nodiscard]] std::optional<std::string> savePng(const std::filesystem::path& path) const;

 protected:
  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  std::size_t drawCalls_ = 0;
  bool blank_ = true;  // A blank target is not worth a window's fill.
};

}  // namespace engine
