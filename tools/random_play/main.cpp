// glimmerwick-random-play: looks for crashes, leaks and dead ends by playing at random.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/platform/command_line.h"
#include "tools/random_play/toddler.h"
#include "tools/replay/temporary_folder.h"

namespace {

using engine::platform::CommandLine;
using engine::platform::UsageError;

constexpr const char* kName = "glimmerwick-random-play";
constexpr const char* kHelp =
    R"(Usage: glimmerwick-random-play [--seed N] [--events N] [--draw] [--size WxH]
Plays Glimmerwick at random, in rounds of 10000 events from a fresh start, each with the next seed.
--draw renders every frame, in a window of --size (default 1280x800).
If a round crashes, hangs, leaks, misses an asset, loses its input or leaves a sound looping, prints
a script for glimmerwick-replay that does it again. Best run from the sanitize preset.
)";

constexpr long kEventsPerRound = 10000;
// Seconds of real time for one round, after which alarm() ends its process.
constexpr unsigned kHangSeconds = 1200;

int playRound(replay::Options options, long events, const std::filesystem::path& scriptFile) {
  std::map<std::string, int> visits;
  // Throwing from here abandons the round, so the visits are printed only for one that got to its
  // end.
  options.onEvent = [&](const replay::Event& event) {
    if (event.kind == "missing") throw std::runtime_error("cannot read " + event.fields[0]);
    if (event.kind == "host" && event.fields[0] == "sendScreen") {
      ++visits[event.fields[1].substr(event.fields[1].find(':') + 2)];
    }
  };
  std::ofstream script(scriptFile);
  replay::Driver game(options);
  // The game plays with the seed itself and the toddler with the one after it, so a single --seed
  // settles both.
  random_play::Toddler(game, options.seed + 1, script).play(events);

  std::cout << "# seed " << options.seed << " held for " << events << " events in";
  for (const auto& [screen, count] : visits) std::cout << ' ' << screen << " (" << count << ')';
  std::cout << '\n';
  return 0;
}

// Each round is a process of its own, so that even its death can be reported.
bool roundHolds(const replay::Options& options, long events, const std::filesystem::path& script) {
  // Text still in the buffer would be copied into the child by fork() and printed a second time
  // when the child exits.
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    alarm(kHangSeconds);
    // std::exit() keeps the child from returning into the parent's loop, and leaves the locals of
    // run() undestroyed, so the temporary folder is still there when the parent reads the script.
    std::exit(CommandLine::run(kName, [&] { return playRound(options, events, script); }));
  }
  int status = -1;
  // The status is 0 only for a normal exit with code 0; death by a signal, the one from alarm()
  // included, gives another value. A fork() that fails counts as a round that did not hold.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

long countFrom(CommandLine& arguments) {
  const auto number = engine::platform::parseNumber<long>(arguments.value());
  if (!number || *number < 0) throw UsageError("expected a whole number that is not negative");
  return *number;
}

int run(CommandLine arguments) {
  replay::Options options;
  long events = kEventsPerRound;
  while (!arguments.atEnd()) {
    const std::string argument(arguments.next());
    if (argument == "--seed") {
      options.seed = countFrom(arguments);
    } else if (argument == "--events") {
      events = countFrom(arguments);
    } else if (argument == "--draw") {
      options.draw = true;
    } else if (argument == "--size") {
      const auto size = arguments.sizeValue();
      options.width = size.width;
      options.height = size.height;
    } else if (argument == "--help") {
      std::cout << kHelp;
      return 0;
    } else {
      throw UsageError("unexpected argument '" + argument + "'");
    }
  }

  const replay::TemporaryFolder folder;
  const auto script = folder.path() / "script";
  // With --seed 5 --events 25000 the rounds take 10000, 10000 and 5000 events, with seeds 5, 6 and
  // 7. With --events 0 no round is played and the result is 0.
  for (; events > 0; events -= kEventsPerRound, ++options.seed) {
    if (roundHolds(options, std::min(events, kEventsPerRound), script)) continue;
    // The seed goes up only after a round that held, so here it is still the failed round's, as is
    // the script, which each round opens anew.
    std::cout << "# This fails with glimmerwick-replay --seed " << options.seed << '\n'
              << std::ifstream(script).rdbuf();
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return CommandLine::run(kName, [&] { return run({argc, argv}); });
}
