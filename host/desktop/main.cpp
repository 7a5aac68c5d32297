// glimmerwick: the game in a desktop window.

#include <iostream>
#include <string>

#include "Classes/frame/game_application.h"
#include "engine/platform/command_line.h"
#include "engine/platform/main_loop.h"
#include "host/desktop/desktop_host.h"

namespace {

using engine::platform::CommandLine;

// The default size given here is only text. The loop below sets the window's size only for --size,
// so the real default comes from PlayOptions, and the two must be changed together.
constexpr const char* kHelp = R"(Usage: glimmerwick [OPTION]...
A beauty salon for young children. Play with the mouse or a finger; Escape goes back.

  --fullscreen  fill the screen
  --size WxH    size of the window (default 1280x800)
  --assets DIR  folder of pictures and sounds, instead of the game's own
  --verbose     print the game's log
  --help        print this help
  --version     print the version
)";

// Reads the command line before the game is made, so a bad argument throws before play starts.
// Arguments are taken in order: "--help --bogus" prints the help and returns 0, while "--bogus
// --help" throws.
int run(CommandLine arguments) {
  engine::platform::PlayOptions options;
  while (!arguments.atEnd()) {
    const std::string argument(arguments.next());
    if (argument == "--help" || argument == "--version") {
      // GLIMMERWICK_VERSION must be a string literal, as it is joined to its neighbours at compile
      // time.
      std::cout << (argument == "--help" ? kHelp : "Glimmerwick " GLIMMERWICK_VERSION "\n");
      return 0;
    }
    if (argument == "--fullscreen") {
      options.window.fullscreen = true;
    } else if (argument == "--size") {
      options.window.size = arguments.sizeValue();
    } else if (argument == "--assets") {
      options.assets = arguments.value();
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else {
      throw engine::platform::UsageError("unexpected argument '" + argument + "'");
    }
  }

  game::GameApplication game;
  desktop::DesktopHost host;
  engine::platform::play(game, host, options);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return CommandLine::run("glimmerwick", [&] { return run({argc, argv}); });
}
