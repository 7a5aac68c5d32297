/*
 * Gathers what a painter draws into a list and has the renderer draw it on the sprite's texture at
 * once. `blank_` records whether anything has been painted since the last clear, which saves
 * needless clearing and drawing.
 */
#include "engine/render_target.h"

#include "engine/engine.h"

namespace engine {
namespace {

Renderer& renderer() { return Engine::current().backend.renderer; }

}  // namespace

RenderTarget::RenderTarget(int pixelsPerUnit) : Sprite(renderer().createTarget(pixelsPerUnit)) {
  setPosition(kDesignCentre);
}

void RenderTarget::clear() {
  if (texture() && !blank_) renderer().clearTarget(*texture());
  blank_ = true;
}

void RenderTarget::paint(const std::function<void(DrawList&)>& painter) {
  DrawList list;
  // The painter runs even without a texture; an empty list leaves `blank_` as it was.
  painter(list);
  if (!texture() || list.batches().empty()) return;
  renderer().drawToTarget(list, *texture());
  drawCalls_ += list.batches().size();
  blank_ = false;
}

std::optional<std::string> RenderTarget::savePng(const std::filesystem::path& path) const {
  if (!texture()) return "the render target could not be made";
  return renderer().saveTarget(*texture(), path);
}

void RenderTarget::draw(DrawList& list, const Transform& toWorld) {
  if (!blank_) Sprite::draw(list, toWorld);
}

}  // namespace engine
