// ./play and tools/install-packages, run as a user without root, with stand-ins for the system's
// commands so that nothing is installed; and the build's list of the assets.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/process.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test fills a temporary folder with small shell scripts named after system commands. The
// scripts under test find these first through PATH, and the calls that matter are added to the
// file "asked" in the same folder.
class ScriptTest : public testing::Test {
 protected:
  ScriptTest() {
    // Someone who is not the owner of anything here, whose packages are all missing.
    command("id", "[ \"$1\" = -u ] && echo " + std::to_string(geteuid() + 1) + " || echo someone");
    // A failing query stands for a package that is not installed.
    command("dpkg-query", "exit 1");
    command("apt-get", "echo apt-get \"$@\" >>\"" + (commands_.path() / "asked").string() + '"');
  }

  // Writes an executable script. A second call with the same name replaces the first, so a test
  // can override what the constructor set up. The permissions come last because they need the file
  // to exist.
  void command(const std::string& name, const std::string& body) const {
    const fs::path file = commands_.path() / name;
    writeFile(file, "#!/bin/sh\n" + body + '\n');
    fs::permissions(file, fs::perms::owner_all);
  }
  std::string path() const { return "PATH=" + commands_.path().string() + ":/usr/bin:/bin"; }
  std::vector<std::string> asked() const { return linesOf(readFile(commands_.path() / "asked")); }

 private:
  replay::TemporaryFolder commands_;
};

TEST_F(ScriptTest, RefusedSudoIsAskedOnceAndSaysWhatToRunAsRoot) {
  command("sudo", "echo sudo \"$@\" >>\"$(dirname \"$0\")/asked\"; echo Sorry >&2; exit 1");
  Process install({path(), SOURCE_FOLDER "/tools/install-packages", "play"});
  EXPECT_EQ(install.exitStatus(), 1);
  EXPECT_THAT(asked(), testing::ElementsAre("sudo -v"));
  // Only the last line is matched, because sudo's own "Sorry" goes to the same stream before it.
  EXPECT_THAT(
      linesOf(install.errors()).back(),
      testing::MatchesRegex("sudo refused. As root, run: apt-get install g\\+\\+ cmake .*"));
}

TEST_F(ScriptTest, AcceptedSudoInstallsWhatIsMissing) {
  command("sudo", "echo sudo \"$@\" >>\"$(dirname \"$0\")/asked\"; [ \"$1\" = -v ] || \"$@\"");
  Process install({path(), SOURCE_FOLDER "/tools/install-packages", "play"});
  EXPECT_EQ(install.exitStatus(), 0) << install.errors();
  EXPECT_THAT(asked(), testing::Contains(HasSubstr("apt-get install --yes")));
}

TEST_F(ScriptTest, PlaySaysWhoseTheBuildFolderIsAndHowToGetItBack) {
  const replay::TemporaryFolder checkout;
  fs::copy_file(SOURCE_FOLDER "/play", checkout.path() / "play");
  fs::create_directory(checkout.path() / "build");
  Process play({path(), checkout.path() / "play"});
  EXPECT_EQ(play.exitStatus(), 1);
  EXPECT_THAT(play.errors(), HasSubstr("build belongs to "));
  EXPECT_THAT(play.errors(),
              HasSubstr("sudo chown -R someone: " + (checkout.path() / "build").string()));
  EXPECT_EQ(asked(), std::vector<std::string>{});
}

TEST(AssetListTest, TwoFilesOfOneNameAreAnErrorThatNamesBoth) {
  const replay::TemporaryFolder assets;
  for (const char* folder : {"salon", "spa"}) {
    fs::create_directory(assets.path() / folder);
    writeFile(assets.path() / folder / "towel.plist", "<plist/>");
  }
  const fs::path list = assets.path() / "list.cpp";
  // CMake needs the -D definitions ahead of -P, or the script would not see them.
  Process build({CMAKE_PROGRAM, "-DASSETS=" + assets.path().string(), "-DOUTPUT=" + list.string(),
                 "-P", SOURCE_FOLDER "/cmake/AssetManifest.cmake"});
  EXPECT_NE(build.exitStatus(), 0);
  EXPECT_THAT(build.errors(), HasSubstr("salon/towel.plist and spa/towel.plist"));
  EXPECT_FALSE(fs::exists(list));
}

// Everything in the library that depends on the list is built and linked anew when it changes.
TEST(AssetListTest, IsWrittenOnlyWhenItChanges) {
  const replay::TemporaryFolder assets;
  // The list has a folder to itself, so it is not among the files being listed.
  const replay::TemporaryFolder build;
  const fs::path list = build.path() / "list.cpp";
  const auto listAssets = [&] {
    Process build({CMAKE_PROGRAM, "-DASSETS=" + assets.path().string(), "-DOUTPUT=" + list.string(),
                   "-P", SOURCE_FOLDER "/cmake/AssetManifest.cmake"});
    EXPECT_EQ(build.exitStatus(), 0) << build.errors();
  };
  writeFile(assets.path() / "towel.plist", "<plist/>");
  listAssets();
  // An hour is far more than the precision of any file time, so even a rewrite within the same
  // second would show.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(list, longAgo);

  // New contents under an old name leave the list as it was, because it depends on which files
  // there are.
  writeFile(assets.path() / "towel.plist", "<plist><dict/></plist>");
  listAssets();
  EXPECT_EQ(fs::last_write_time(list), longAgo) << "rewritten though no file came or went";
  writeFile(assets.path() / "soap.plist", "<plist/>");
  listAssets();
  EXPECT_THAT(readFile(list), HasSubstr("soap.plist"));
}

}  // namespace
}  // namespace testing_support
