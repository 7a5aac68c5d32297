// glimmerwick-replay: plays the game from a script and prints what happens.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/command_line.h"
#include "tools/replay/driver.h"
#include "tools/replay/script.h"

namespace {

using engine::platform::CommandLine;
using engine::platform::UsageError;

// The commands repeat the table in script.cpp, and the trace lines repeat what the recorders and
// that file print, so a change there needs one here.
constexpr const char* kHelp = R"(Usage: glimmerwick-replay [OPTION]... SCRIPT
Plays Glimmerwick from SCRIPT (- for standard input), without a display or a sound device, in steps
of 1/60 s. The same script and seed give the same trace.

  --seed N      seed of the game's random choices (default 1)
  --size WxH    size of the window (default 1280x800)
  --assets DIR  folder of pictures and sounds
  --data DIR    folder that the game may write to (default: a fresh temporary one)
  --draw        render every frame, and not only shots

Commands, one to a line. Points are design units: 1024 by 768, from the lower left.
  wait SECONDS                  runs that many seconds of frames
  down|move|up X Y [FINGER]     one touch event, then one frame
  tap X Y                       down, then up
  lose                          the touch is cancelled, then one frame
  back                          the back key, then one frame
  background, foreground        the life-cycle callbacks
  banner TEXT                   the host's banner callback
  resize WxH                    resizes the window
  shot FILE                     saves the window as a PNG
  sprites                       prints every sprite on screen, back to front
  stats                         prints the figures since the last stats
  echo TEXT                     prints TEXT
  # ...                         a comment

The trace has one event to a line: the game time in seconds, then, separated by tabs,
  effect ID FILE once|loop      stop ID                music FILE
  host METHOD ARG...            message TITLE TEXT     log TEXT
  sprite FILE X Y W H OPACITY   stats KEY=VALUE...     missing FILE
)";

// The exit status when a line of the script cannot be read or carried out.
constexpr int kBadScript = 2;

// Runs the script a line at a time as it is read, so the lines before a bad one have already taken
// effect and been traced. `name` serves only for messages.
int play(std::istream& script, const std::string& name, replay::Options options) {
  options.onEvent = [](const replay::Event& event) { std::cout << event; };
  replay::Driver driver(std::move(options));
  std::string line;
  // Flushing before each read lets a program that feeds the script through a pipe see the answer
  // to one line before it sends the next. If the flush fails, the loop ends as it does at the end
  // of the script. Blank lines and comments count towards the number.
  for (int number = 1; std::cout.flush() && std::getline(script, line); ++number) {
    try {
      replay::runLine(line, driver, std::cout);
    } catch (const replay::BadLine& error) {
      std::cerr << name << ':' << number << ": " << error.what() << '\n';
      return kBadScript;
    }
  }
  // Tells an output that failed from a script that came to its end, as both leave the loop in the
  // same way.
  if (!std::cout) throw std::runtime_error("cannot write the trace");
  return 0;
}

int run(CommandLine arguments) {
  replay::Options options;
  std::string script;
  while (!arguments.atEnd()) {
    const std::string argument(arguments.next());
    if (argument == "--help") {
      // Ends the run at once, so arguments after it are not looked at, while a wrong one before it
      // is still an error.
      std::cout << kHelp;
      return 0;
    }
    if (argument == "--seed") {
      const auto seed = engine::platform::parseNumber<std::uint64_t>(arguments.value());
      if (!seed) throw UsageError("--seed needs a whole number that is not negative");
      options.seed = *seed;
    } else if (argument == "--size") {
      const auto size = arguments.sizeValue();
      options.width = size.width;
      options.height = size.height;
    } else if (argument == "--assets") {
      options.assets = arguments.value();
    } else if (argument == "--data") {
      options.data = arguments.value();
    } else if (argument == "--draw") {
      options.draw = true;
    } else if (script.empty() && (argument == "-" || !argument.starts_with('-'))) {
      // Only one script is taken: a second name finds this set and is refused below. A lone "-" is
      // a script, though other words that begin with a dash are not.
      script = argument;
    } else {
      throw UsageError("unexpected argument '" + argument + "'");
    }
  }

  if (script.empty()) throw UsageError("no script given");
  if (script == "-") return play(std::cin, script, options);
  std::ifstream file(script);
  // On Linux a directory can be opened as a stream, and would then pass for an empty script.
  if (!file || std::filesystem::is_directory(script)) throw UsageError("cannot read " + script);
  return play(file, script, options);
}

}  // namespace

int main(int argc, char** argv) {
  // Exceptions that run() lets through, such as UsageError, end up in CommandLine::run, whose
  // result is the exit status.
  return CommandLine::run("glimmerwick-replay", [&] { return run({argc, argv}); });
}
