// The quads of some frames, written to a file for the floor program to draw.
//
// The file opens with the window's width and height. Then comes the word "frame" for each frame,
// and for each of its batches: "batch", the picture's path in quotes (empty for a render target),
// its width and height, SDL's blend mode, 1 if the blend is the ordinary one at full opacity, the
// number of quads, a line break, and the corners as raw `SDL_Vertex`es.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/pixel_size.h"
#include "tools/replay/temporary_folder.h"

namespace bench {

inline constexpr engine::platform::PixelSize kWindow{1280, 800};

class Recording {
 public:
  Recording();

  void add(const engine::DrawList& frame);
  // The command that draws what has been added so far.
  std::vector<std::string> floorCommand();

 private:
  void add(const engine::DrawList& frame, const engine::DrawList::Batch& batch);

  engine::platform::AssetFolder assets_{{}};
  replay::TemporaryFolder folder_;
  std::filesystem::path path_ = folder_.path() / "recording";
  std::ofstream file_{path_, std::ios::binary};
};

}  // namespace bench
