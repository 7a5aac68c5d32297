// ./play and tools/install-packages, run as a user without root, with stand-ins for the system's
// commands so that nothing is installed.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/process.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ScriptTest : public testing::Test {
 protected:
  ScriptTest() {
    // Someone who is not the owner of anything here, whose packages are all missing.
    command("id", "[ \"$1\" = -u ] && echo " + std::to_string(geteuid() + 1) + " || echo someone");
    command("dpkg-query", "exit 1");
    command("apt-get", "echo apt-get \"$@\" >>\"" + (commands_.path() / "asked").string() + '"');
  }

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

}  // namespace
}  // namespace testing_support
