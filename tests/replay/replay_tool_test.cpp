/*
 * Runs the replay program as a child process, feeds it scripts and checks what comes back: trace,
 * error text, exit status and written files. `Replay` starts the program and sends the script at
 * once, so a test can go straight on to `trace`, or keep the process open and talk to it line by
 * line. Times in the expected traces are the script's own seconds, not the clock's, which is why
 * they can be compared exactly.
 */
#include <gmock/gmock.h>

#include "engine/platform/png.h"
#include "tests/support/process.h"

namespace testing_support {
namespace {

using engine::platform::PixelSize;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kOpenMainMenu = "tap 538 203\nwait 2\n";

class Replay : public Process {
 public:
  // Given options replace the default `-` entirely, so a caller who passes some also has to name
  // the script, as in `{"--seed", "7", "-"}`.
  explicit Replay(const std::string& script, std::vector<std::string> options = {})
      : Process(withProgram(std::move(options))) {
    send(script);
  }

  // For scripts that should succeed. A bad status is reported along with the program's errors, and
  // the output is still returned, because gtest's ASSERT macros can't be used in a function with a
  // result.
  std::string trace() {
    EXPECT_EQ(exitStatus(), 0) << errors();
    return output();
  }

 private:
  // Static because it runs before the base class is constructed. The default has to be filled in
  // first: once the program's path is inserted, the list is no longer empty.
  static std::vector<std::string> withProgram(std::vector<std::string> options) {
    if (options.empty()) options = {"-"};
    options.insert(options.begin(), buildFolder() / "bin/glimmerwick-replay");
    return options;
  }
};

std::optional<PixelSize> sizeOfPng(const std::filesystem::path& file) {
  // A file that can't be opened gives no size, which differs from every expected size, so the
  // comparison fails without reading a null stream.
  const engine::platform::Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
  return stream ? engine::platform::readPngSize(*stream) : std::nullopt;
}

TEST(ReplayTool, PrintsTheTraceInItsSettledForms) {
  const auto lines = linesOf(Replay("# A comment\n\n wait 0.5 \r\nsprites\ntap 538 203\nwait 1.5\n"
                                    "banner 89\nbackground\nforeground\necho so\tfar\nstats\n")
                                 .trace());
  // Other lines may stand between these, in any order. The times follow from 60 frames a second:
  // 30 frames for the first wait, 2 for the tap and 90 for the second wait make 122, and 122 / 60
  // = 2.033.
  EXPECT_THAT(lines,
              testing::IsSupersetOf({
                  "0.000\thost\tcall_multilang\t13",
                  "0.500\tsprite\tsplash_lorvanta_landscape.png\t0.0\t0.0\t1024.0\t768.0\t255",
                  "0.517\thost\tsendScreen\tGlimmerwick : Main Screen",
                  "2.033\tlog\t89 View Scale",
                  "2.033\techo\tso far",
              }));
  EXPECT_THAT(lines, Contains(ContainsRegex("^0.517\teffect\t1\t[^\t]+\\.mp3\tonce$")));
  EXPECT_THAT(lines, Contains(ContainsRegex("^1.5..\tmusic\tmain screen.mp3$")));
  // Durations differ from run to run and may be anything, but the counts and sizes have to start
  // with a digit other than zero.
  EXPECT_THAT(lines.back(),
              ContainsRegex("^2.033\tstats\tframes=122\tstep_p50_ms=.*\tstep_p99_ms=.*"
                            "\tstep_max_ms=.*\tframe_p50_ms=.*\tframe_max_ms=.*"
                            "\tdraw_calls=[1-9].*\tnodes=[1-9].*\ttexture_mb=[1-9].*"
                            "\trss_mb=[1-9]"));
}

TEST(ReplayTool, TheSeedAloneDecidesTheTrace) {
  const std::string script = std::string(kOpenMainMenu) + "wait 2.5\nsprites\n";
  const std::string trace = Replay(script, {"--seed", "7", "-"}).trace();
  // Window size and drawing are changed together here, and neither may show in the trace, not even
  // in the sprites' positions.
  EXPECT_EQ(Replay(script, {"--seed", "7", "--size", "160x120", "--draw", "-"}).trace(), trace);
  EXPECT_NE(Replay(script, {"--seed", "8", "-"}).trace(), trace);
}

TEST(ReplayTool, AnswersEachLineBeforeTheNextIsSent) {
  const Replay replay("echo first\n");
  ASSERT_TRUE(replay.prints("echo\tfirst\n"));
  replay.send("wait 1\necho second\n");
  EXPECT_TRUE(replay.prints("1.000\techo\tsecond\n"));
}

TEST(ReplayTool, OnlyTheFirstFingerPressesAndALostOneDoesNot) {
  // The third number names the finger. Finger 1 is ignored while another is down, and the lost
  // finger's `up` on the button does nothing. Only the last pair of lines may press it.
  const std::string trace = Replay(
                                "down 10 10\ndown 538 203 1\nup 538 203 1\nmove 538 203\nlose\n"
                                "up 538 203\necho nothing yet\ndown 538 203 1\nup 538 203 1\n")
                                .trace();
  // Has to be an ASSERT: if the screen were absent, `find` would return `npos`, and the comparison
  // below would pass.
  ASSERT_THAT(trace, HasSubstr("Main Screen"));
  EXPECT_LT(trace.find("nothing yet"), trace.find("Main Screen"));
}

TEST(ReplayTool, ShotsHaveTheWindowsSizeAndFilesGoToTheDataFolder) {
  Replay replay("shot first shot.png\nresize 401x203\nshot second.png\n",
                {"--size", "320x200", "--data", "new/data", "-"});
  // Called for its wait and its status check; the pictures are read after the program has ended.
  replay.trace();
  EXPECT_EQ(sizeOfPng(replay.folder() / "first shot.png"), (PixelSize{320, 200}));
  EXPECT_EQ(sizeOfPng(replay.folder() / "second.png"), (PixelSize{401, 203}));
  EXPECT_TRUE(exists(replay.folder() / "new/data/stored_keys.json"));
}

TEST(ReplayTool, ABadLineIsNamedAndEndsTheRun) {
  const replay::TemporaryFolder folder;
  const std::string script = folder.path() / "script";
  // `shot /dev/full` is well formed but fails while writing, so errors in carrying out a line are
  // named like errors in reading it. `tap 538 203 0` would open the main screen if the extra
  // number were ignored.
  for (const std::string line :
       {"jump", "wait", "wait -1", "wait 1e99", "wait 1s", "tap 1", "tap nan 2", "tap 538 203 0",
        "down 1 2 thumb", "back now", "resize 0x5", "shot", "shot /dev/full"}) {
    writeFile(script, "wait 0.1\n" + line + "\necho went on\n");
    Replay replay("", {script});
    EXPECT_EQ(replay.exitStatus(), 2) << line;
    EXPECT_THAT(replay.errors(), StartsWith(script + ":2: ")) << line;
    EXPECT_THAT(replay.output(), testing::Not(ContainsRegex("went on|Main Screen"))) << line;
  }
}

TEST(ReplayTool, BadArgumentsAreNamed) {
  // Status 2 stands for a command line or script that can't be used, status 1 for assets that
  // can't.
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* named;
  } cases[] = {
      {{"--draw"}, 2, "no script"},
      {{"absent.txt"}, 2, "absent.txt"},
      {{"--fast", "-"}, 2, "--fast"},
      {{"-", "--seed"}, 2, "--seed"},
      {{"--seed", "-1", "-"}, 2, "--seed"},
      {{"--size", "99999x10", "-"}, 2, "99999x10"},
      {{"--assets", "absent", "-"}, 1, "absent"},
      {{"--assets", "/etc", "-"}, 1, "files are missing from /etc"},
  };
  for (const auto& [arguments, status, named] : cases) {
    Replay replay("", arguments);
    EXPECT_EQ(replay.exitStatus(), status) << named;
    EXPECT_THAT(replay.errors(), HasSubstr(named));
  }
}

}  // namespace
}  // namespace testing_support
