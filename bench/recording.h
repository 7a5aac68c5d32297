// The quads of some frames, written to a file for the floor program to draw.
//
// The file opens with the window's width and height and the pixels to a design unit at which the
// game decodes pictures for that window, so that the floor holds what the game holds. Each frame is
// a run of batches and then the word "show". A batch is "draw" (into the window) or "paint" (into
// the one render target), the picture's path in quotes (empty for that target), SDL's blend mode, 1
// if the blend is the ordinary one at full opacity, the number of quads, a line break, and the
// corners as raw `SDL_Vertex`es.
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
  explicit Recording(engine::platform::PixelSize window = kWindow);

  // `painted` is what has gone into a render target since the frame before.
  void add(const engine::DrawList& frame, const std::vector<engine::DrawList>& painted = {});
  // The command that draws what has been added so far.
  std::vector<std::string> floorCommand();

 private:
  void write(const char* word, const engine::DrawList& list, engine::platform::PixelSize surface);

  engine::platform::PixelSize window_;
  float density_;
  engine::platform::AssetFolder assets_{{}};
  replay::TemporaryFolder folder_;
  std::filesystem::path path_ = folder_.path() / "recording";
  std::ofstream file_{path_, std::ios::binary};
};

}  // namespace bench
