// The Java bridge, in a real Java runtime that checks every use of JNI. The scenarios are in
// harness/BridgeScenarios.java.

#include <gmock/gmock.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/stage_test.h"

namespace testing_support {
namespace {

using testing::HasSubstr;
using testing::Not;
using Lines = std::vector<std::string>;

// An empty name gives the lib folder itself with a slash at its end, which is what
// `java.library.path` is set to below.
std::string inLib(const std::string& file) { return buildFolder() / "lib" / file; }

// Builds a command in which the environment settings stand before the program and the arguments
// after the JVM's own option, so the arguments may begin with more JVM options, such as -D or -cp.
// The UTF-8 locale matters because the scenarios log characters outside ASCII.
Lines java(const Lines& arguments) {
  Lines command{"SDL_VIDEODRIVER=offscreen", "LC_ALL=C.UTF-8", JAVA_PROGRAM, "-Xcheck:jni"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

// Whether the text has these lines, in this order, with or without others between them.
MATCHER_P(HasLinesInOrder, wanted, "") {
  const Lines lines = linesOf(arg);
  auto from = lines.begin();
  for (const std::string& line : wanted) {
    // Compares whole lines, and searches only from the last match onwards. A line wanted twice
    // must therefore occur twice, as `AppActivity.getAd()` must in the "calls" scenario.
    from = std::find(from, lines.end(), line);
    // The line named here may still be in the text, but before the line matched last.
    if (from == lines.end()) {
      *result_listener << "which lacks \"" << line << "\" in its place";
      return false;
    }
    ++from;
  }
  return true;
}

// Each test plays one scenario in a Java process of its own. The process stays in `host_` after
// `play` returns, so that a test can also look at its standard output and at the files in its
// folder.
class BridgeTest : public testing::Test {
 protected:
  // Plays the scenario to its end, holds what must be true of every run, and gives the log.
  std::string play(const std::string& scenario, const std::string& firstJar = "glimmerwick.jar") {
    // Java takes a class from the first entry that has it, so another `firstJar` puts its classes
    // in place of those in glimmerwick.jar, which still supplies the rest. With the default, the
    // same jar is listed twice, which changes nothing.
    const std::string classPath =
        inLib(firstJar) + ":" + inLib("glimmerwick.jar") + ":" + inLib("bridge_scenarios.jar");
    host_.emplace(java({"-Djava.library.path=" + inLib(""), "-cp", classPath,
                        "com.lorvanta.glimmerwick.BridgeScenarios", scenario}));
    EXPECT_EQ(host_->exitStatus(), 0) << host_->output() << host_->errors();
    // The JVM's JNI check can print a warning and let the program run on, so an exit status of 0
    // does not rule out misuse. Both streams are searched for it.
    EXPECT_THAT(host_->output() + host_->errors(), Not(HasSubstr("WARNING")));
    // These are expectations rather than assertions, so a run that breaks one still gives its log
    // to the test.
    EXPECT_THAT(host_->errors(),
                HasLinesInOrder(Lines{"references held: 0", "Host: AppActivity.getInstance()"}));
    return host_->errors();
  }

  std::optional<Process> host_;
};

// The values include the awkward ones: negative numbers, an empty string (the gap in "action, ,
// -5"), and a crown beyond U+FFFF, which JNI's modified UTF-8 writes as two surrogates in six
// bytes where standard UTF-8 takes four.
TEST_F(BridgeTest, EveryCallArrivesWithItsArguments) {
  EXPECT_THAT(play("calls"),
              HasLinesInOrder(Lines{
                  "Host: AppActivity.call_multilang(13)",
                  "Host: AnalyticsBridge.setTrackerWithTrackingId(" GLIMMERWICK_TRACKING_ID ")",
                  "main: NativeAppInit",
                  "Host: AppActivity.hideMore()",
                  "Host: AppActivity.showMore()",
                  "Host: AppActivity.mainScreenTrue()",
                  "Host: AppActivity.mainScreenFalse()",
                  "Host: GameSurfaceView.multitouchon()",
                  "Host: GameSurfaceView.multitouchoff()",
                  "Host: GameActivity.showInterstitialAd()",
                  "Host: AppActivity.call_multilang(-7)",
                  "Host: AndroidJNI.SaveImageAndroidJNI(Image_Save.png)",
                  "Host: AndroidJNI.onGameResumed()",
                  "Host: AppActivity.getAd()",
                  "Host: AppActivity.adshow()",
                  "Host: AppActivity.getAd()",
                  "Host: AppActivity.adhide()",
                  "Host: AndroidJNI.SaveImageToGallery(/pictures/Zo\u00eb \U0001F451 \uFFFD.png)",
                  "Host: LorvantaActivity.showAdColonyVideoAd()",
                  "Host: AnalyticsBridge.sendScreen(Screen)",
                  "Host: AnalyticsBridge.sendEvent(category, action, , -5)",
                  "Host: AnalyticsBridge.setDispatchInterval(30)",
                  "Host: AnalyticsBridge.setTrackUncaughtExceptions(true)",
                  "Host: AnalyticsBridge.setTrackUncaughtExceptions(false)",
                  "Host: AnalyticsBridge.setCustomDimension(2, value)",
                  "Host: AnalyticsBridge.sendScreen(Glimmerwick : Main Screen)",
              }));
  // The picture's path is looked for on standard output, which is not part of the log that `play`
  // gives.
  EXPECT_THAT(host_->output(), HasSubstr(host_->folder() / "glimmerwick/Image_Save.png"));
}

// "callbacks made" has to come before the effects. A callback carried out at once on the calling
// thread would log its line too early and fail the match.
TEST_F(BridgeTest, CallbacksFromAnotherThreadWaitForTheGamesOwn) {
  EXPECT_THAT(play("callbacks"), HasLinesInOrder(Lines{
                                     "callbacks made",
                                     "94 View Scale",
                                     "89 View Scale",
                                     "Ignoring the banner figure \"\"",
                                     "Ignoring the banner figure \"\U0001F451\"",
                                     "camara final redirect",
                                     "IMAGE CAPTURED",
                                     "AdColony Video Compelte: AdColony Video Compelte",
                                     "AdColony ad Available: AdColony ad Available",
                                     "Sharing Done",
                                 }));
  EXPECT_THAT(readFile(host_->folder() / "glimmerwick/stored_keys.json"),
              testing::ContainsRegex("\"isAdColonyAdAvailable\": *true"));
}

TEST_F(BridgeTest, AMissingClassOrMethodDoesNotStopTheGame) {
  // The first jar's analytics classes hide the full ones, so the lookups of their methods fail.
  const std::string log = play("missing", "bare_analytics.jar");
  EXPECT_THAT(
      log, HasLinesInOrder(Lines{
               "GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
               "lacks showMore", "lacks noSuchMethod", "lacks getAd", "GoogleAnalyticsJni: called",
               "GoogleAnalyticsJni: Failed to find static method of sendScreen"}));
  // A method that is not found must be reported as lacking, not as one that threw. The test of
  // throwing methods holds the reverse.
  EXPECT_THAT(log, Not(HasSubstr("threw")));
}

TEST_F(BridgeTest, AMethodThatThrowsDoesNotStopTheGame) {
  const std::string log = play("throwing");
  EXPECT_THAT(log, HasLinesInOrder(Lines{"The host's AppActivity.call_multilang threw:",
                                         "The host's AppActivity.getAd threw:",
                                         "The host's AnalyticsBridge.setCustomDimension threw:"}));
  EXPECT_THAT(log, HasSubstr("RuntimeException: failed in AppActivity.getAd"));
  // In the "calls" scenario `adshow` follows `getAd`. Here `getAd` throws, and the call that would
  // follow it must not be made.
  EXPECT_THAT(log, Not(HasSubstr("adshow")));
  EXPECT_THAT(log, Not(HasSubstr("Failed to find")));
}

// The sizes try each side alone as well as both: 0x800 fails only by its width, just below the
// least of 1, 1280x-1 only by its height, and 9000x800 by a width above 8192. `play` also expects
// exit status 0, so a refusal must not end the program.
TEST_F(BridgeTest, ASizeThatNoWindowCanHaveOrASecondGameAtOnceIsRefusedInOneLine) {
  EXPECT_THAT(
      play("refused"),
      HasLinesInOrder(Lines{
          "refused: java.lang.IllegalArgumentException: a window cannot be -5x100000 pixels: each "
          "side is from 1 to 8192",
          "refused: java.lang.IllegalArgumentException: a window cannot be 0x800 pixels: each side "
          "is from 1 to 8192",
          "refused: java.lang.IllegalArgumentException: a window cannot be 1280x-1 pixels: each "
          "side is from 1 to 8192",
          "refused: java.lang.IllegalArgumentException: a window cannot be 9000x800 pixels: each "
          "side is from 1 to 8192",
          "refused: java.lang.IllegalStateException: the game is already playing, and can be "
          "played again once that play has returned",
      }));
  EXPECT_THAT(host_->errors(), Not(HasSubstr("played at")));
}

// The processes whose command line holds `word`.
int processesWith(const std::string& word) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string command = readFile(entry.path() / "cmdline");
    // The kernel ends each argument with a null character. With spaces instead, a word could also
    // match across neighbouring arguments.
    std::replace(command.begin(), command.end(), '\0', ' ');
    // Adds 0 or 1, so a process counts once however often the word occurs in its command line. A
    // forked copy has the same command line as its parent and counts as well.
    found += command.find(word) != std::string::npos;
  }
  return found;
}

// A callback's message box leaves the game playing, and goes when the game goes, even if it is
// killed. A box is a copy of the game's process, and another that SDL makes to draw it, and it
// keeps the game's window on the screen while it lasts.
TEST(JavaHostTest, AMessageBoxLetsTheGamePlayOnAndNeverOutlivesIt) {
  Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"});
  // Xvfb picks a free display and writes its number to descriptor 1. The newline shows that the
  // number is complete, and a server that has ended stops the wait early.
  ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n') || server.hasEnded(); }));
  ASSERT_FALSE(server.hasEnded()) << server.errors();
  const std::string classPath = inLib("glimmerwick.jar") + ":" + inLib("bridge_scenarios.jar");
  // Marks the game's processes, and those that it starts as copies of itself.
  const std::string mark = "-Dglimmerwick.trial=" + server.folder().string();
  // Not built with `java`, whose offscreen driver would put no window on this X server.
  Process host({"DISPLAY=:" + linesOf(server.output()).front(), JAVA_PROGRAM, mark,
                "-Djava.library.path=" + inLib(""), "-cp", classPath,
                "com.lorvanta.glimmerwick.BridgeScenarios", "box"});
  ASSERT_TRUE(host.prints("plays beside the box")) << host.errors();
  // One process is the game and two are its box. They may not all be there yet when the line is
  // printed, hence the wait.
  EXPECT_TRUE(eventually([&] { return processesWith(mark) == 3; })) << "the game and its box";

  // SIGKILL cannot be caught, so the game has no chance to close the box itself.
  kill(host.id(), SIGKILL);
  // 128 + 9 = 137, the way a shell reports a death by this signal.
  EXPECT_EQ(host.exitStatus(), 128 + SIGKILL);
  EXPECT_TRUE(eventually([&] { return processesWith(mark) == 0; }));
}

TEST(JavaHostTest, AGameThatCannotStartSaysWhy) {
  const PatchedAssets damaged;
  damaged.remove("play.png");
  const std::pair<std::string, std::string> cases[] = {
      {"/no/such/folder", "/no/such/folder"},
      {damaged.path(), "frame/play.png"},
  };
  for (const auto& [assets, says] : cases) {
    Process host(java({"-jar", inLib("glimmerwick.jar"), "--assets", assets}));
    EXPECT_EQ(host.exitStatus(), 1);
    // Exactly one line may be printed, so a Java stack trace after the message would fail this.
    EXPECT_THAT(linesOf(host.errors()), testing::ElementsAre(HasSubstr(says)));
  }
}

}  // namespace
}  // namespace testing_support
