/*
 * Writes draw lists in the form that the floor program reads back. The header goes first, then
 * each frame's painted lists ahead of its window quads, since the floor draws batches in file
 * order. Flushing before the command is returned lets the other process read every frame added so
 * far.
 */
#include "bench/recording.h"

#include <iomanip>
#include <span>

#include "engine/platform/sdl_renderer.h"
#include "tests/support/process.h"

namespace bench {

using namespace engine::platform;
using engine::DrawList;

Recording::Recording(PixelSize window) : window_(window), density_(densityFor(window)) {
  file_ << window.width << ' ' << window.height << ' ' << density_ << '\n';
}

void Recording::add(const DrawList& frame, const std::vector<DrawList>& painted) {
  for (const DrawList& list : painted)
    write("paint", list, pixelsFor(engine::kDesignSize, density_));
  write("draw", frame, window_);
  file_ << "show\n";
}

std::vector<std::string> Recording::floorCommand() {
  file_.flush();
  return {"SDL_VIDEODRIVER=offscreen", testing_support::buildFolder() / "bin/glimmerwick-floor",
          path_};
}

void Recording::write(const char* word, const DrawList& list, PixelSize surface) {
  for (const DrawList::Batch& batch : list.batches()) {
    // Four corners to a quad: a batch with first vertex 8 and 2 quads takes vertices 8 to 15.
    const auto vertices =
        std::span(list.vertices()).subspan(batch.firstVertex, 4 * batch.quadCount);
    // The reader skips exactly one character after the count, so the line break must stay single
    // and last.
    file_ << word << ' ' << std::quoted(assets_.pathOf(batch.texture->name()).string()) << ' '
          << toSdl(batch.blend) << ' ' << (batch.blend == engine::Blend{} && isUnfaded(vertices))
          << ' ' << batch.quadCount << '\n';
    for (const DrawList::Vertex& vertex : vertices) {
      const auto [red, green, blue, alpha] = vertex.color;
      const SDL_Vertex corner{
          toPixels(vertex.position, surface), {red, green, blue, alpha}, {vertex.u, vertex.v}};
      file_.write(reinterpret_cast<const char*>(&corner), sizeof corner);
    }
  }
}

}  // namespace bench
