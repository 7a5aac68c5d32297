// The desktop game as a user meets it: its arguments, its real window, and once installed.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/geometry.h"
#include "engine/platform/pixel_size.h"
#include "tests/support/stage_test.h"
#include "tools/replay/temporary_folder.h"

namespace testing_support {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen";

std::string program() { return buildFolder() / "bin/glimmerwick"; }

// A PNG's width and height, from its header.
std::pair<int, int> sizeOfPng(const std::string& png) {
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte) {
      value = value << 8 | static_cast<unsigned char>(png.at(byte));
    }
    return static_cast<int>(value);
  };
  return {number(16), number(20)};
}

// The game stores its keys as it launches.
bool launches(Process& game) {
  const auto hasLaunched = [&] { return exists(game.folder() / "glimmerwick/stored_keys.json"); };
  return eventually([&] { return hasLaunched() || game.hasEnded(); }) && hasLaunched();
}

TEST(DesktopHost, AnswersOrRefusesWithoutOpeningAWindow) {
  const struct {
    Words command;
    int status;
    const char* says;
  } cases[] = {
      {{program(), "--help"}, 0, "--fullscreen"},
      {{program(), "--version"}, 0, "Glimmerwick 1."},
      {{program(), "--sighs"}, 2, "--sighs"},
      {{program(), "--size"}, 2, "--size needs a value"},
      {{program(), "--size", "800"}, 2, "'800' is not a size"},
  };
  for (const auto& [command, status, says] : cases) {
    Process game(command);
    EXPECT_EQ(game.exitStatus(), status) << says;
    EXPECT_THAT(status == 0 ? game.output() : game.errors(), HasSubstr(says));
  }
}

TEST(DesktopHost, WhatItCannotDoWithoutGetsOneClearMessage) {
  const PatchedAssets damaged;
  damaged.remove("play_portrait.png");
  const std::pair<Words, const char*> cases[] = {
      {{kOffscreen, program(), "--assets", "/no/such/folder"}, "/no/such/folder"},
      {{kOffscreen, program(), "--assets", damaged.path()}, "1 of the game's "},
      {{kOffscreen, program(), "--assets", damaged.path()}, "frame/play_portrait.png"},
      {{kOffscreen, program(), "--assets", "/etc"}, "files are missing from /etc"},
      {{"SDL_VIDEODRIVER=x11", program()}, "no display"},
      {{"SDL_VIDEODRIVER=dummy", program()}, "OpenGL"},
  };
  for (const auto& [command, says] : cases) {
    Process game(command);
    EXPECT_EQ(game.exitStatus(), 1) << says;
    EXPECT_THAT(linesOf(game.errors()), ElementsAre(HasSubstr(says)));
  }
}

// The X server refuses the context that the driver asks for, and the game says so.
TEST(DesktopHost, AnOpenGLDriverThatFailsUnderX11IsNoOpenGL) {
  Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "640x480x24"});
  ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n') || server.hasEnded(); }));
  ASSERT_FALSE(server.hasEnded()) << server.errors();
  Process game({"DISPLAY=:" + linesOf(server.output()).front(), "LIBGL_DRIVERS_PATH=/nonexistent",
                program()});
  EXPECT_EQ(game.exitStatus(), 1);
  // The driver says what it lacks, but the last word is the game's.
  EXPECT_THAT(linesOf(game.errors()).back(),
              testing::AllOf(HasSubstr("the game needs OpenGL"),
                             testing::ContainsRegex("the X server refused request [0-9]+\\.[0-9]+, "
                                                    "of OpenGL: [A-Z]")))
      << game.errors();
}

TEST(DesktopHost, PlaysOnSilentlyWithoutASoundDeviceAndSaysSoInOneLine) {
  Process game({kOffscreen, "SDL_AUDIODRIVER=alsa", "AUDIODEV=absent", program()});
  EXPECT_TRUE(launches(game));
  game.interrupt();
  EXPECT_EQ(game.exitStatus(), 0);
  EXPECT_THAT(linesOf(game.errors()), ElementsAre(HasSubstr("No sound device")));
}

TEST(DesktopHost, KeepsItsFilesInTheHomeFolderUnlessTheDataFolderIsAnAbsolutePath) {
  for (const char* setting : {"XDG_DATA_HOME=", "XDG_DATA_HOME=relative"}) {
    const replay::TemporaryFolder home;
    Process game({kOffscreen, setting, "HOME=" + home.path().string(), program()});
    EXPECT_TRUE(eventually([&] {
      return exists(home.path() / ".local/share/glimmerwick/stored_keys.json") || game.hasEnded();
    })) << setting;
    game.interrupt();
    EXPECT_EQ(game.exitStatus(), 0) << game.errors();
    EXPECT_FALSE(exists(game.folder() / "glimmerwick") || exists(game.folder() / "relative"));
  }
}

// The game as a distribution installs it: into a staging folder, to be started from anywhere.
class InstalledGameTest : public testing::Test {
 protected:
  void SetUp() override {
    Process install({"DESTDIR=" + stage_.string(), CMAKE_PROGRAM, "--install", buildFolder(),
                     "--prefix", "/usr"});
    ASSERT_EQ(install.exitStatus(), 0) << install.errors();
  }

  std::filesystem::path installed(const std::string& file) const { return prefix_ / file; }

  // Runs it to the end, expects it to succeed, and gives all that it printed.
  static std::string output(const Words& command) {
    Process tool(command);
    EXPECT_EQ(tool.exitStatus(), 0) << command.front() << ": " << tool.output() << tool.errors();
    return tool.output() + tool.errors();
  }

  const replay::TemporaryFolder stageFolder_;
  const std::filesystem::path stage_ = stageFolder_.path() / "stage";
  const std::filesystem::path prefix_ = stage_ / "usr";
};

TEST_F(InstalledGameTest, StartsFromAnyFolderAndRunsQuietlyOnItsOwnFiles) {
  EXPECT_TRUE(exists(installed("lib/glimmerwick/libglimmerwick.so")));
  EXPECT_FALSE(exists(installed("lib/libglimmerwick.so")));
  // The toolbox is not in the game, and neither are its pictures.
  EXPECT_TRUE(exists(installed("share/glimmerwick/assets/frame/play_portrait.png")));
  EXPECT_FALSE(exists(installed("share/glimmerwick/assets/toolbox")));

  const Words command{kOffscreen, "SDL_AUDIODRIVER=alsa", "AUDIODEV=absent",
                      installed("bin/glimmerwick")};
  Process game(command);  // In a folder of its own, away from the build and the installation.
  EXPECT_TRUE(launches(game));
  game.interrupt();
  EXPECT_EQ(game.exitStatus(), 0);
  EXPECT_EQ(game.output(), "");
  EXPECT_THAT(linesOf(game.errors()), ElementsAre(HasSubstr("No sound device")));

  // It was the installed library and assets that it used, and it needs no Java.
  const std::string libraries = output({"ldd", installed("bin/glimmerwick")});
  EXPECT_THAT(libraries, HasSubstr("libglimmerwick.so => " +
                                   installed("bin/../lib/glimmerwick/libglimmerwick.so").string()));
  EXPECT_THAT(libraries, testing::Not(HasSubstr("jvm")));
  remove_all(installed("share/glimmerwick"));
  EXPECT_EQ(Process(command).exitStatus(), 1);
}

TEST_F(InstalledGameTest, DesktopsAndSoftwareCentresFindWhatTheyAskFor) {
  const auto entry = installed("share/applications/com.lorvanta.glimmerwick.desktop");
  const auto metainfo = installed("share/metainfo/com.lorvanta.glimmerwick.metainfo.xml");
  EXPECT_EQ(output({"desktop-file-validate", entry}), "");
  // Without the network, so the screenshots' addresses are checked but not fetched.
  EXPECT_THAT(output({"appstreamcli", "validate", "--no-net", metainfo}),
              HasSubstr("Validation was successful"));
  EXPECT_THAT(readFile(metainfo),
              HasSubstr("<launchable type=\"desktop-id\">com.lorvanta.glimmerwick.desktop<"));

  // Each size that a desktop asks for, as a PNG of that size.
  EXPECT_THAT(readFile(entry), HasSubstr("\nIcon=com.lorvanta.glimmerwick\n"));
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::string icon =
        readFile(installed("share/icons/hicolor/" + folder + "/apps/com.lorvanta.glimmerwick.png"));
    ASSERT_THAT(icon, testing::StartsWith("\x89PNG")) << folder;
    EXPECT_EQ(sizeOfPng(icon), std::pair(size, size)) << folder;
  }
}

TEST_F(InstalledGameTest, ItsManualReadsWithoutAWarning) {
  const auto manual = installed("share/man/man6/glimmerwick.6");
  Process man({"LC_ALL=C.UTF-8", "MANROFFSEQ=", "MANWIDTH=80", "man", "--warnings", "-E", "UTF-8",
               "-l", "-Tutf8", "-Z", manual});
  EXPECT_EQ(man.exitStatus(), 0);
  EXPECT_EQ(man.errors(), "");
  EXPECT_THAT(output({"lexgrog", manual}), HasSubstr("glimmerwick - a beauty salon"));
  // Every option that the game's help gives.
  for (const std::string& line : linesOf(output({installed("bin/glimmerwick"), "--help"}))) {
    if (!line.starts_with("  --")) continue;
    const std::string option = line.substr(4, line.find(' ', 4) - 4);
    EXPECT_THAT(readFile(manual), HasSubstr("\\-\\-" + option)) << option;
  }
}

// A new version has to be described in the metadata and the manual too.
TEST_F(InstalledGameTest, TheMetadataAndTheManualAreOfThisVersion) {
  const std::string version = output({installed("bin/glimmerwick"), "--version"});
  ASSERT_THAT(version, testing::StartsWith("Glimmerwick "));
  const std::string number = linesOf(version).at(0).substr(std::string("Glimmerwick ").size());
  EXPECT_THAT(readFile(installed("share/metainfo/com.lorvanta.glimmerwick.metainfo.xml")),
              HasSubstr("<releases>\n    <release version=\"" + number + "\""));
  EXPECT_THAT(readFile(installed("share/man/man6/glimmerwick.6")),
              HasSubstr("\"Glimmerwick " + number + "\""));
}

// The game on a virtual X display, worked by xdotool.
class RealWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(eventually([&] { return server_.output().ends_with('\n') || server_.hasEnded(); }));
    ASSERT_FALSE(server_.hasEnded()) << server_.errors();
    display_ = "DISPLAY=:" + linesOf(server_.output()).front();
    game_.emplace(Words{display_, program(), "--verbose", "--size", "640x400"});
    ASSERT_TRUE(launches(*game_)) << game_->errors();
    window_ = linesOf(xdotool({"search", "--sync", "--name", "^Glimmerwick$"})).at(0);
    xdotool({"windowmove", "--sync", window_, "0", "0", "windowfocus", "--sync", window_});
  }

  std::string xdotool(Words words) {
    words.insert(words.begin(), {display_, "xdotool"});
    Process tool(words);
    EXPECT_EQ(tool.exitStatus(), 0) << tool.errors();
    return tool.output();
  }

  void resize(engine::platform::PixelSize size) {
    size_ = size.inUnits();
    xdotool(
        {"windowsize", "--sync", window_, std::to_string(size.width), std::to_string(size.height)});
  }

  void click(Point point) {
    const float x = point.x / engine::kDesignSize.width * size_.width;
    const float y = (1 - point.y / engine::kDesignSize.height) * size_.height;
    xdotool({"mousemove", std::to_string(std::lround(x)), std::to_string(std::lround(y)), "click",
             "1"});
  }

  int timesLogged(std::string_view line) const {
    const Words lines = linesOf(game_->errors());
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  // Screens ignore input for a while after they open, so it is given again until it is taken.
  bool repeatUntilScreen(const std::string& label, const std::function<void()>& input) {
    const std::string line = "Host: AnalyticsBridge.sendScreen(Glimmerwick : " + label + ")";
    const int before = timesLogged(line);
    return eventually(
        [&] {
          if (timesLogged(line) > before) return true;
          input();
          return false;
        },
        std::chrono::milliseconds(200));
  }

  void openMainMenu() {
    click({538, 203});
    ASSERT_TRUE(game_->prints("Main Screen")) << game_->errors();
  }

  Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"}};
  std::string display_;
  std::string window_;
  engine::Size size_{640, 400};
  std::optional<Process> game_;
};

// The splash is silent and still once its first pictures are up, however long they take to come up
// here; a tick would wake its loop 60 times a second, and the sound device 43 times. Other threads,
// the sanitizers' among them, wake as they will.
TEST_F(RealWindowTest, AStillScreenSleepsAndWakesForInput) {
  const auto wakeUps = [&] {
    return timesMainThreadAsleep(game_->id()) + timesAsleep(game_->id(), "SDLAudio");
  };
  EXPECT_TRUE(eventually(
      [&] {
        const long before = wakeUps();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return wakeUps() - before < 10;
      },
      std::chrono::milliseconds(0)));
  ASSERT_NO_FATAL_FAILURE(openMainMenu());
}

TEST_F(RealWindowTest, ClicksAndEscapeLeadThroughTheScreensAndOut) {
  ASSERT_NO_FATAL_FAILURE(openMainMenu());
  resize({400, 600});
  ASSERT_TRUE(repeatUntilScreen("Level Screen", [&] { click({690, 260}); }));
  ASSERT_TRUE(repeatUntilScreen("Main Screen", [&] { xdotool({"key", "Escape"}); }));
  ASSERT_TRUE(eventually([&] {
    xdotool({"key", "Escape"});
    return game_->hasEnded();
  }));
  EXPECT_EQ(game_->exitStatus(), 0);
  EXPECT_THAT(game_->errors(), testing::Not(HasSubstr("Cannot read")));
}

TEST_F(RealWindowTest, TheMouseLeadsThroughAllFiveActivitiesToTheFinishedLook) {
  ASSERT_NO_FATAL_FAILURE(openMainMenu());
  const std::pair<Point, const char*> chain[] = {
      {{690, 260}, "Level Screen"},   {{435, 473}, "HairSalon"},       {{954, 723}, "Spa View"},
      {{955, 713}, "Hair Selection"}, {{638, 420}, "Hair Style View"}, {{954, 730}, "MakeUp"},
      {{829, 714}, "DressUp"},
  };
  for (const auto& step : chain) {
    ASSERT_TRUE(repeatUntilScreen(step.second, [&] { click(step.first); })) << step.second;
  }

  // Dress-up logs each move of the finger, which shows that it is taking input and where.
  ASSERT_TRUE(eventually([&] {
    xdotool(
        {"mousemove", "300", "200", "mousedown", "1", "mousemove", "320", "200", "mouseup", "1"});
    return timesLogged("Vec2(POSX*512,POSY*384)") > 0;
  }));
  click({867, 719});  // Done, and then home.
  ASSERT_TRUE(repeatUntilScreen("Level Screen", [&] { click({179, 719}); }));
  EXPECT_THAT(game_->errors(), testing::Not(HasSubstr("Cannot read")));
}

// The game writes each picture over the last; sharing keeps a copy in the pictures folder.
TEST_F(RealWindowTest, SharingKeepsThePictureInThePicturesFolderAndSaysWhere) {
  std::filesystem::create_directories(game_->folder() / ".config");
  writeFile(game_->folder() / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  ASSERT_NO_FATAL_FAILURE(openMainMenu());
  const std::string saying = "Your picture is saved as " + (game_->folder() / "Bilder").string();
  ASSERT_TRUE(eventually(
      [&] {
        click({123, 457});  // The camera, once the gear has let it out.
        click({123, 708});
        return game_->output().find(saying) != std::string::npos;
      },
      std::chrono::milliseconds(200)));
  EXPECT_TRUE(game_->prints("Sharing Done"));

  const std::string said = linesOf(game_->output()).back();
  const std::filesystem::path kept = said.substr(said.find('/'));
  EXPECT_EQ(kept.parent_path(), game_->folder() / "Bilder/Glimmerwick");
  EXPECT_EQ(kept.extension(), ".png");
  EXPECT_THAT(readFile(kept), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(readFile(kept), readFile(game_->folder() / "glimmerwick/Image_Save.png"));
}

TEST_F(RealWindowTest, MinimisingIsTheBackgroundAndTheGameComesBack) {
  xdotool({"windowunmap", "--sync", window_});
  const auto keys = game_->folder() / "glimmerwick/stored_keys.json";
  ASSERT_TRUE(eventually([&] { return readFile(keys).find("isResume") != std::string::npos; }));
  EXPECT_EQ(timesLogged("Back in the foreground"), 0);

  xdotool({"windowmap", "--sync", window_});
  ASSERT_TRUE(game_->prints("Back in the foreground"));
  openMainMenu();
  EXPECT_EQ(timesLogged("Back in the foreground"), 1);
}

}  // namespace
}  // namespace testing_support
