// Plays the real game without a display or a sound device, in steps of exactly 1/60 s. The replay
// tool, the tests and the benchmark all drive the game through it. One exists at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/draw_list.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/platform/window.h"
#include "tools/replay/stats.h"

namespace replay {

// One line of the trace, such as {1.5, "effect", {"3", "comb.mp3", "loop"}}.
struct Event {
  double time;
  std::string kind;
  std::vector<std::string> fields;
};

using Sighting = engine::DrawList::Sighting;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<engine::Color> pixels;  // Rows from the top.

  engine::Color at(engine::Point designPoint) const;
};

struct Options {
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 800;
  std::filesystem::path assets = {};  // Found beside the program when empty.
  std::filesystem::path data = {};    // A fresh temporary folder when empty.
  bool draw = false;                  // Render every frame.
  int drawEvery = 1;                  // With `draw`, render only one frame in so many.
  // With `draw`, showing a frame waits for the next sixtieth of a second, as a display does.
  bool waitForTheDisplay = false;
  // With `draw`, each frame waits before it begins for the decoding that the frames before it asked
  // for, as on a machine whose decoder keeps up with the frames. Then the only frames held for
  // their pictures are those that show a picture loaded in the same frame.
  bool decodeInTime = false;
  // With `draw`, the window is opened on the display that the environment names, and shown there.
  bool onTheDisplay = false;
  std::string language = "en";
  std::function<void(const Event&)> onEvent = nullptr;
  // Sees whatever is drawn into a render target.
  std::function<void(const engine::DrawList&)> onPaint = nullptr;
  engine::Application* application = nullptr;  // Launched instead of the game, for engine tests.
};

class Driver {
 public:
  // Launches the game. Throws `std::runtime_error` without assets, as does the first call that has
  // to draw if there is no OpenGL.
  explicit Driver(Options options);
  ~Driver();

  void frame();
  void wait(double seconds);
  // Each is one event and then one frame.
  void down(engine::Point point, int finger = 0);
  void move(engine::Point point, int finger = 0);
  void up(engine::Point point, int finger = 0);
  void loseTouch();
  void back();
  void tap(engine::Point point);

  void background();
  void foreground();
  void banner(const std::string& text);
  void resize(int width, int height);
  // With `draw`, shows even frames that look the same as the last, as for timing a scene that is
  // still.
  void setRedrawingStillFrames(bool redrawing);

  double time() const;
  std::filesystem::path dataFolder() const;
  // Every sprite that would be drawn on screen, back to front.
  std::vector<Sighting> sprites() const;
  // The files of the effects that are looping now.
  std::vector<std::string> loops() const;
  float musicVolume() const;
  float effectsVolume() const;
  bool isSoundPaused() const;
  Picture picture();
  // Saves the window as a PNG. If that fails, the reason is logged.
  bool shot(const std::filesystem::path& file);
  // The quads of the last frame, which are valid until the next event or frame.
  const engine::DrawList& drawList() const;
  // The figures since the last call.
  Stats stats();
  // For running the desktop host's own loop on the game, in a window that `draw` opens.
  // With `draw`, the pictures that frames were held for since the last call, once for each frame,
  // of those that had never been ready.
  std::vector<std::string> takePicturesHeldFor();
  engine::platform::SdlRenderer& renderer();
  const engine::platform::Window& window() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace replay
