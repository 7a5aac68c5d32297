#include "bench/recording.h"

#include <iomanip>
#include <span>

#include "engine/platform/sdl_renderer.h"
#include "tests/support/process.h"

namespace bench {

using engine::DrawList;

Recording::Recording() { file_ << kWindow.width << ' ' << kWindow.height << '\n'; }

void Recording::add(const DrawList& frame) {
  file_ << "frame\n";
  for (const DrawList::Batch& batch : frame.batches()) add(frame, batch);
}

std::vector<std::string> Recording::floorCommand() {
  file_.flush();
  return {"SDL_VIDEODRIVER=offscreen", testing_support::buildFolder() / "bin/glimmerwick-floor",
          path_};
}

void Recording::add(const DrawList& frame, const DrawList::Batch& batch) {
  const auto vertices = std::span(frame.vertices()).subspan(batch.firstVertex, 4 * batch.quadCount);
  const auto pixels = dynamic_cast<engine::platform::SdlTexture&>(*batch.texture).pixelSize();
  file_ << "batch " << std::quoted(assets_.pathOf(batch.texture->name()).string()) << ' '
        << pixels.width << ' ' << pixels.height << ' ' << engine::platform::toSdl(batch.blend)
        << ' ' << (batch.blend == engine::Blend{} && engine::platform::isUnfaded(vertices)) << ' '
        << batch.quadCount << '\n';
  for (const DrawList::Vertex& vertex : vertices) {
    const auto [red, green, blue, alpha] = vertex.color;
    const SDL_Vertex corner{engine::platform::toPixels(vertex.position, kWindow),
                            {red, green, blue, alpha},
                            {vertex.u, vertex.v}};
    file_.write(reinterpret_cast<const char*>(&corner), sizeof corner);
  }
}

}  // namespace bench
