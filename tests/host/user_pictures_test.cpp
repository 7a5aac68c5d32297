// Where the desktop keeps a shared picture: the pictures folder that xdg-user-dirs records, and a
// new name for each picture.

#include "host/desktop/user_pictures.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/platform/home_folder.h"
#include "tests/support/process.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using desktop::keepPicture;
using desktop::UserFolders;

TEST(UserPictures, ThePicturesFolderIsTheOneThatUserDirsRecords) {
  const struct {
    const char* dirs;  // user-dirs.dirs, or none
    fs::path pictures;
  } cases[] = {
      {nullptr, "/home/ada/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ada/Bilder"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Images\"\nXDG_VIDEOS_DIR=\"$HOME/Videos\"\n",
       "/home/ada/Images"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
      {"  XDG_PICTURES_DIR = \"$HOME/My \\\"best\\\" \\$ pictures\"\n",
       "/home/ada/My \"best\" $ pictures"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ada"},
      // What it cannot read, it passes over.
      {"XDG_PICTURES_DIR=\"Pictures\"\n", "/home/ada/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/art\"\n", "/home/ada/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/open\n", "/home/ada/Pictures"},
      {"XDG_PICTURES_DIRS=\"$HOME/other\"\n", "/home/ada/Pictures"},
      {"#XDG_PICTURES_DIR=\"$HOME/old\"\n", "/home/ada/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/first\"\nXDG_PICTURES_DIR=\"$HOME/last\"\n", "/home/ada/last"},
  };
  for (const auto& [dirs, pictures] : cases) {
    const replay::TemporaryFolder config;
    if (dirs != nullptr) writeFile(config.path() / "user-dirs.dirs", dirs);
    EXPECT_EQ((UserFolders{.home = "/home/ada", .config = config.path()}.pictures()), pictures)
        << (dirs != nullptr ? dirs : "no user-dirs.dirs");
  }
}

TEST(UserPictures, TheFoldersComeFromTheEnvironment) {
  const struct {
    const char* configHome;
    fs::path config;
  } cases[] = {
      {nullptr, "/home/ada/.config"},
      {"/etc/ada", "/etc/ada"},
      {"relative/config", "/home/ada/.config"},  // Not a setting that counts.
  };
  for (const auto& [configHome, config] : cases) {
    setenv("HOME", "/home/ada", 1);
    if (configHome != nullptr) {
      setenv("XDG_CONFIG_HOME", configHome, 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    const UserFolders folders = UserFolders::ofThisUser();
    EXPECT_EQ(folders.home, "/home/ada");
    EXPECT_EQ(folders.config, config) << (configHome != nullptr ? configHome : "unset");
  }
}

// A home that is no absolute path would put the pictures and the settings at the root or wherever
// the game was started, so the password database is asked instead.
TEST(UserPictures, AHomeThatIsNoAbsolutePathIsTheOneThatThePasswordDatabaseGives) {
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const fs::path ownHome = user->pw_dir;
  const struct {
    const char* home;  // $HOME, or unset
    fs::path expected;
  } cases[] = {
      {nullptr, ownHome},         {"", ownHome}, {"relative/home", ownHome}, {".", ownHome},
      {"/home/ada", "/home/ada"},
  };
  for (const auto& [home, expected] : cases) {
    if (home != nullptr) {
      setenv("HOME", home, 1);
    } else {
      unsetenv("HOME");
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(engine::platform::homeFolder(), expected) << (home != nullptr ? home : "unset");
    EXPECT_EQ(UserFolders::ofThisUser().pictures(), expected / "Pictures");
  }
}

TEST(UserPictures, EachPictureIsKeptUnderANewNameThatSaysWhen) {
  setenv("TZ", "UTC0", 1);
  tzset();
  const replay::TemporaryFolder home;
  const fs::path picture = home.path() / "Image_Save.png";
  const fs::path album = home.path() / "Pictures/Glimmerwick";
  const auto second = std::chrono::sys_days{std::chrono::December / 30 / 2026} +
                      std::chrono::hours(10) + std::chrono::minutes(15) + std::chrono::seconds(42);

  // The game writes every picture over the last, and may share twice within one second.
  std::vector<fs::path> kept;
  for (const char* content : {"first", "second", "third"}) {
    writeFile(picture, content);
    kept.push_back(keepPicture(picture, album, second + std::chrono::milliseconds(kept.size())));
  }
  kept.push_back(keepPicture(picture, album, second + std::chrono::seconds(1)));

  EXPECT_THAT(kept, testing::ElementsAre(
                        album / "2026-12-30 10.15.42.png", album / "2026-12-30 10.15.42 (2).png",
                        album / "2026-12-30 10.15.42 (3).png", album / "2026-12-30 10.15.43.png"));
  EXPECT_EQ(readFile(kept[0]), "first");
  EXPECT_EQ(readFile(kept[1]), "second");
  EXPECT_EQ(readFile(kept[3]), "third");
}

TEST(UserPictures, APictureThatCannotBeKeptIsAnError) {
  const replay::TemporaryFolder home;
  const auto now = std::chrono::system_clock::now();
  EXPECT_THROW(keepPicture(home.path() / "absent.png", home.path() / "album", now),
               fs::filesystem_error);

  writeFile(home.path() / "Image_Save.png", "picture");
  writeFile(home.path() / "Pictures", "a file where the folder should be");
  EXPECT_THROW(
      keepPicture(home.path() / "Image_Save.png", home.path() / "Pictures/Glimmerwick", now),
      fs::filesystem_error);
}

TEST(UserPictures, APictureThatDoesNotFitLeavesNothingAndSaysWhy) {
  const replay::TemporaryFolder home;
  const fs::path picture = home.path() / "Image_Save.png";
  const fs::path album = home.path() / "Pictures/Glimmerwick";
  writeFile(picture, std::string(100000, 'p'));
  fs::create_directories(album);
  {
    const FileSizeLimit full(40000);
    try {
      keepPicture(picture, album, std::chrono::system_clock::now());
      ADD_FAILURE() << "kept a picture that did not fit";
    } catch (const fs::filesystem_error& error) {
      EXPECT_EQ(error.code(), std::errc::file_too_large) << error.what();
      EXPECT_THAT(error.what(), testing::HasSubstr(std::strerror(EFBIG)));
    }
  }
  EXPECT_TRUE(fs::is_empty(album));
}

// A FAT file system of `kilobytes`, as on a memory card, in an image file that is mounted through
// FUSE while this lasts.
class FatCard {
 public:
  // Why it cannot be had here, if it cannot.
  static std::optional<std::string> missing() {
    if (access("/dev/fuse", R_OK | W_OK) != 0) return "/dev/fuse cannot be opened by this user";
    for (const char* program : {kMaker, kMounter, kUnmounter}) {
      if (access(program, X_OK) != 0) return std::string(program) + " is not installed";
    }
    return std::nullopt;
  }

  explicit FatCard(int kilobytes) {
    Process maker({kMaker, "-C", image_.string(), std::to_string(kilobytes)});
    if (maker.exitStatus() != 0) throw std::runtime_error("mkfs.fat: " + maker.errors());
    fs::create_directory(path());
    mounter_.emplace(std::vector<std::string>{kMounter, "-f", "-o", "rw+", image_, path()});
    if (!eventually(
            [&] { return deviceOf(path()) != deviceOf(folder_.path()) || mounter_->hasEnded(); }) ||
        mounter_->hasEnded()) {
      throw std::runtime_error("fusefat: " + mounter_->errors());
    }
  }

  fs::path path() const { return folder_.path() / "card"; }

 private:
  static constexpr const char* kMaker = "/sbin/mkfs.fat";
  static constexpr const char* kMounter = "/usr/bin/fusefat";
  static constexpr const char* kUnmounter = "/usr/bin/fusermount";  // For a user who is not root.

  static dev_t deviceOf(const fs::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_dev;
  }

  const replay::TemporaryFolder folder_;
  const fs::path image_ = folder_.path() / "card.img";
  std::optional<Process> mounter_;  // Unmounts as it is asked to end.
};

// FAT through FUSE has neither hard links nor renames that replace nothing, yet each picture is
// kept there whole under a name of its own, even one that leaves room for no second copy of it,
// and one that does not fit leaves nothing.
TEST(UserPictures, APictureIsKeptOnAMemoryCardThroughFuse) {
  if (const auto why = FatCard::missing()) GTEST_SKIP() << "No FAT through FUSE here: " << *why;
  constexpr int kCard = 4096;  // In kilobytes.
  const FatCard card(kCard);
  const replay::TemporaryFolder home;
  const fs::path picture = home.path() / "Image_Save.png";
  const fs::path album = card.path() / "Glimmerwick";
  const auto now = std::chrono::system_clock::now();

  const std::string noRoomForTwo((kCard * 3 / 5) << 10, 'p');
  std::vector<fs::path> kept;
  for (const std::string& content : {std::string("first"), std::string("second"), noRoomForTwo}) {
    writeFile(picture, content);
    kept.push_back(keepPicture(picture, album, now));
    EXPECT_EQ(readFile(kept.back()), content);
  }
  EXPECT_EQ(kept[1].filename().string(), kept[0].stem().string() + " (2).png");

  writeFile(picture, std::string(kCard << 10, 'p'));
  EXPECT_THROW(keepPicture(picture, album, now), fs::filesystem_error);
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(album), {}),
              testing::UnorderedElementsAreArray(kept));
}

}  // namespace
}  // namespace testing_support
