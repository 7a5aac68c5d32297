// Property lists, particle definitions, skeletons and stored keys.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <span>
#include <thread>

#include "engine/file_replacement.h"

#include "engine/particle_system.h"
#include "engine/property_list.h"
#include "engine/skeleton.h"
#include "tests/support/stage_test.h"

// Every file and folder that is flushed to the disk while a test listens, by its inode, in order.
class Flushes {
 public:
  // Starts a new recording and forgets the previous one. The lock is needed because flushes can
  // come from several threads.
  static Flushes& listening() {
    Flushes& flushes = all();
    const std::scoped_lock lock(flushes.mutex_);
    flushes.listening_ = true;
    flushes.inodes_.clear();
    return flushes;
  }
  // Called by the fsync replacement below. It keeps the inode and not a name, since a draft that
  // is renamed or linked to its final name keeps its inode, and a test can still recognise it
  // afterwards.
  static void note(int descriptor) {
    Flushes& flushes = all();
    struct stat status {};
    const std::scoped_lock lock(flushes.mutex_);
    if (flushes.listening_ && fstat(descriptor, &status) == 0) {
      flushes.inodes_.push_back(status.st_ino);
    }
  }
  // Ends the recording and hands out a copy, so later flushes do not change what the test
  // compares.
  std::vector<ino_t> heard() {
    const std::scoped_lock lock(mutex_);
    listening_ = false;
    return inodes_;
  }

 private:
  static Flushes& all() {
    // Built on first use, so an fsync made before this file's other globals are ready still finds
    // it.
    static Flushes flushes;
    return flushes;
  }

  std::mutex mutex_;
  bool listening_ = false;
  std::vector<ino_t> inodes_;
};

// Hard links fail while this is set, as on a file system that has none.
std::atomic<bool> noHardLinks = false;
// So do renames that would replace nothing, as on many a file system through FUSE.
std::atomic<bool> noExclusiveRenames = false;
// The flush after this many more fails, as on a worn-out card; none while it is negative.
std::atomic<int> flushesBeforeAFailure = -1;
// The process is killed as its next flush begins.
std::atomic<bool> killedAtAFlush = false;

// Takes the place of the C library's function for the whole test program. RTLD_NEXT finds the
// definition after this one, which is the real one; a plain lookup by name could return this
// function and recurse. EPERM is what Linux reports where hard links are not supported.
extern "C" int link(const char* from, const char* to) {
  static const auto systemLink =
      reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "link"));
  if (!noHardLinks) return systemLink(from, to);
  errno = EPERM;
  return -1;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) {
  static const auto systemRename =
      reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(
          dlsym(RTLD_NEXT, "renameat2"));
  // Just the variant with RENAME_NOREPLACE is refused, with the EINVAL that Linux gives for a flag
  // the file system lacks. Other renames pass through, so replacing a file keeps working.
  if (!noExclusiveRenames || (flags & RENAME_NOREPLACE) == 0) {
    return systemRename(fromFolder, from, toFolder, to, flags);
  }
  errno = EINVAL;
  return -1;
}

extern "C" int fsync(int descriptor) {
  static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  // Comes before the real flush, so the process dies with its data written but not yet flushed.
  if (killedAtAFlush) raise(SIGKILL);
  // Noted before the failure is decided, so a flush that fails is recorded too.
  Flushes::note(descriptor);
  // Starting from 1, the first flush passes and leaves 0, and the second fails and leaves -1,
  // after which flushes succeed again. A negative count is not decremented, because the first
  // condition already fails.
  if (flushesBeforeAFailure >= 0 && flushesBeforeAFailure-- == 0) {
    errno = EIO;
    return -1;
  }
  return systemFsync(descriptor);
}

namespace {

using namespace engine;
using namespace testing_support;
namespace fs = std::filesystem;

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(PropertyListTest, ReadsEveryScalarAsTextAndChainsPastWhatIsAbsent) {
  const auto list = PropertyList::parse(plist(
      "<key>z</key><string>412.50</string><key>a</key><array><integer>3</integer><true/></array>"
      "<key>huge</key><real>1e99</real>"));
  ASSERT_TRUE(list);
  // A number written as a string still reads as a number.
  EXPECT_EQ((*list)["z"].number(), 412.5f);
  EXPECT_EQ((*list)["a"].at(0).text(), "3");
  EXPECT_TRUE((*list)["a"].at(1).flag());
  // 1e99 does not fit a float, so the fallback passed in is returned instead of infinity.
  EXPECT_EQ((*list)["huge"].number(7), 7);
  // Keys are case-sensitive, so "Z" is absent, and looking further into an absent value yields
  // another absent one instead of failing.
  EXPECT_FALSE((*list)["Z"]["deeper"].at(9).exists());
}

TEST(PropertyListTest, RefusesDamage) {
  // In order: no text, a file cut off inside a tag, a root that is not a dictionary, a key without
  // a value, values without a key, and nesting deep enough to exhaust the stack of a parser that
  // recursed without a limit.
  for (const std::string& xml : {
           std::string(),
           std::string("<plist><dict><key>a</key><str"),
           std::string("<plist><array/></plist>"),
           plist("<key>a</key>"),
           plist("<string>no key</string><string/>"),
           plist("<key>a</key>" + repeated("<array>", 100000) + repeated("</array>", 100000)),
       }) {
    // The message is cut to 60 characters because the last case is more than a megabyte long.
    EXPECT_FALSE(PropertyList::parse(xml)) << xml.substr(0, 60);
  }
}

class ParticleTest : public StageTest {
 protected:
  // At most five particles, flying right at 100 for 1 s, and falling.
  ParticleSystem& addFountain(const std::string& duration) {
    // At 60 births a second the limit of five is reached within about a tenth of a second. After
    // that a new particle has to wait until an old one dies.
    std::string entries = "<key>texture</key><string>play.png</string>";
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"maxParticles", "5"},
                                                          {"emissionRate", "60"},
                                                          {"duration", duration},
                                                          {"life", "1"},
                                                          {"speed", "100"},
                                                          {"gravityY", "-80"},
                                                          {"startSize", "10"}}) {
      entries.append("<key>").append(key).append("</key><real>").append(value).append("</real>");
    }
    launchStage({{"fountain.plist", plist(entries)}});
    auto& system = stage().add<ParticleSystem>("fountain.plist");
    system.setPosition({200, 400});
    return system;
  }
};

TEST_F(ParticleTest, ParticlesFlyFromWhereTheyWereBornInOneDrawCall) {
  ParticleSystem& system = addFountain("-1");
  wait(0.25);
  // Moving the system must not carry along the particles already in flight.
  system.setPosition({900, 100});
  wait(0.25);
  EXPECT_EQ(system.particleCount(), 5U);
  EXPECT_EQ(game().drawList().batches().size(), 1U);
  // After half a second the oldest particle is at 200 + 100 * 0.5 = 250 across and 400 - 80 * 0.25
  // / 2 = 390 up. Its corner lies half the size of 10 further left and down, at {245, 385}.
  EXPECT_LT(distance(game().drawList().vertices()[0].position, {245, 385}), 1);
}

TEST_F(ParticleTest, FinishedSystemStaysOrLeavesAsAsked) {
  ParticleSystem& stays = addFountain("0.1");
  stage().add<ParticleSystem>("fountain.plist").setRemoveWhenFinished(true);
  // Births stop after 0.1 seconds but the last particles live for another second, so the system
  // finishes at about 1.1 seconds: not yet at 1, but by 1.2.
  wait(1);
  EXPECT_FALSE(stays.isFinished());
  wait(0.2);
  EXPECT_TRUE(stays.isFinished());
  EXPECT_THAT(stage().children(), testing::ElementsAre(&stays));
}

class SkeletonTest : public StageTest {
 protected:
  Skeleton& addArm(const std::string& json) {
    // Regions are given in picture pixels and drawn at half that size, so "open" appears as 20 by
    // 10 and "shut" as 4 by 4.
    launchStage({{"arm.json", json}, {"arm.atlas", R"({"page": "play.png",
                                   "regions": {"open": [0, 0, 40, 20], "shut": [0, 0, 8, 8]}})"}});
    auto& skeleton = stage().add<Skeleton>("arm.json", "arm.atlas");
    skeleton.setPosition({300, 300});
    return skeleton;
  }
};

TEST_F(SkeletonTest, KeyframesTurnBonesSwitchRegionsAndLoop) {
  addArm(R"({"bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "y": 100}],
             "slots": [{"name": "hand", "bone": "hand", "region": "open"}],
             "animations": {"wave": {"duration": 2,
                 "bones": {"arm": {"rotation": [[0, 0], [1, 90], [2, 0]]}},
                 "slots": {"hand": [[0.9, "shut"]]}}}})")
      .setAnimation(0, "wave", true);
  // The hand sits 100 above the arm's root at {300, 300}, so its centre is {300, 400} and its box
  // starts at {290, 395}.
  EXPECT_EQ(spriteOf("play.png")->box, (Rect{290, 395, 20, 10}));
  wait(1);
  // A quarter turn swings the hand from above the root to its right. The region changed at 0.9
  // seconds, hence the width of 4.
  EXPECT_LT(distance(spriteOf("play.png")->box.centre(), {400, 300}), 0.1);
  EXPECT_NEAR(spriteOf("play.png")->box.width, 4, 0.1);
  // Just past the loop point the slot shows "open" again, although the animation has no key for
  // it: before the first key the slot's own region applies.
  wait(1.05);
  EXPECT_NEAR(spriteOf("play.png")->box.width, 20, 0.5);
}

TEST_F(SkeletonTest, DamagedFileIsReportedAndShowsNothing) {
  // Cut-off text, bones that are not a list, a bone that is its own parent, a number beyond a
  // float, a slot on an unknown bone, an animation of no length, 5001 bones of one name, and
  // extreme nesting.
  for (const std::string& json : {
           std::string(R"({"bones": [{"name": "a")"),
           std::string(R"({"bones": 7})"),
           std::string(R"({"bones": [{"name": "a", "parent": "a"}]})"),
           std::string(R"({"bones": [{"name": "a", "x": 1e300}]})"),
           std::string(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})"),
           std::string(R"({"bones": [{"name": "a"}], "animations": {"wave": {"duration": 0}}})"),
           R"({"bones": [)" + repeated(R"({"name": "a"},)", 5000) + R"({"name": "a"}]})",
           R"({"bones": [{"name": )" + repeated("[", 100000) + repeated("]", 100000) + "}]}",
       }) {
    SCOPED_TRACE(json.substr(0, 80));
    // Asking a damaged skeleton for an animation must do no harm. The one report names the
    // skeleton file and not its atlas.
    addArm(json).setAnimation(0, "wave", true);
    frames(2);
    EXPECT_TRUE(game().sprites().empty());
    EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("arm.json"));
  }
}

class StoredKeysTest : public StageTest {
 protected:
  fs::path file() { return game().dataFolder() / "keys.json"; }
  // Returns contents and not names, so a test can find a file that was set aside whatever it is
  // called now.
  std::vector<std::string> filesKept() {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(game().dataFolder()))
      kept.push_back(readFile(entry));
    return kept;
  }
};

// Root reads whatever it likes, so the file system is asked on behalf of another user instead.
class AsAnotherUser {
 public:
  AsAnotherUser() : root_(geteuid() == 0) {
    // Changes just the identity used for file access, and on Linux that also drops root's right to
    // ignore permissions. Without root nothing is needed, as the permissions already bind the
    // process.
    if (root_) setfsuid(kNobody);
  }
  // A copy's destructor would restore root while the original is still in use.
  AsAnotherUser(const AsAnotherUser&) = delete;
  AsAnotherUser& operator=(const AsAnotherUser&) = delete;
  ~AsAnotherUser() {
    if (root_) setfsuid(0);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  bool root_;
};

TEST_F(StoredKeysTest, ValuesSurviveAndAbsentOrMistypedOnesReadAsZero) {
  StoredKeys keys(file());
  keys.setBool("flag", true);
  keys.setInt("count", -7);
  keys.setFloat("ratio", 0.9f);
  keys.setString("name", "Glimmerwick");
  keys.flush();

  const StoredKeys again(file());
  EXPECT_TRUE(again.getBool("flag"));
  EXPECT_EQ(again.getInt("count"), -7);
  EXPECT_EQ(again.getFloat("ratio"), 0.9f);
  EXPECT_EQ(again.getString("name"), "Glimmerwick");
  // A string asked for as a number gives 0 and is not converted, the same as a key that is absent.
  EXPECT_EQ(again.getInt("name"), 0);
  EXPECT_EQ(again.getFloat("absent"), 0);
}

TEST_F(StoredKeysTest, FlushReplacesTheFileWholeAndOnlyAfterAChange) {
  StoredKeys keys(file());
  keys.setInt("count", 1);
  keys.flush();
  const fs::path witness = game().dataFolder() / "witness";
  // A second name for the same inode shows later whether the file was replaced or written in
  // place.
  fs::create_hard_link(file(), witness);

  // Setting the value it already has is no change, so the flush must leave the very same inode
  // behind.
  keys.setInt("count", 1);
  keys.flush();
  EXPECT_TRUE(fs::equivalent(file(), witness));
  keys.setInt("count", 2);
  // A link waits under a predictable draft name and points at the old file. A writer that used
  // that name would write through the link and change the witness.
  fs::create_symlink(witness, file() += ".new");
  keys.flush();
  EXPECT_EQ(StoredKeys(witness).getInt("count"), 1) << "the old file is never written into";
  EXPECT_EQ(StoredKeys(file()).getInt("count"), 2);
  // The mask can only be read by setting it, so it is put back at once.
  const mode_t umaskNow = umask(0);
  umask(umaskNow);
  // The replaced file gets the permissions of any ordinary new file, for example 0644 under a mask
  // of 022, and not tighter ones from its draft.
  EXPECT_EQ(fs::status(file()).permissions(), static_cast<fs::perms>(0666 & ~umaskNow));
}

TEST_F(StoredKeysTest, DraftsLeftByAKilledWriterAreClearedAwayButNotThoseOfOneAtWork) {
  const fs::path folder = game().dataFolder();
  // Of the keys and of the saved picture, and of the keys as earlier versions named it.
  const std::vector<fs::path> abandoned{folder / ".keys.json.0badcafe",
                                        folder / ".Image_Save.png.0badcafe",
                                        folder / "keys.json.0badcafe"};
  const std::vector<fs::path> kept{folder / ".keys.json.12345678", folder / "keys.json.corrupt",
                                   folder / "Image_Save.png.0badcafe", folder / ".0badcafe"};
  for (const fs::path& draft : abandoned) writeFile(draft, "{");
  for (const fs::path& other : kept) writeFile(other, "{");
  for (const fs::path& old : abandoned) {
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  // The first entry stays fresh, since it stands for a writer at work and is kept for its age. The
  // others are old and are kept because their names do not have the form of a draft.
  for (const fs::path& old : std::span(kept).subspan(1)) {
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  StoredKeys keys(file());
  keys.setInt("count", 1);
  keys.flush();
  for (const fs::path& draft : abandoned) EXPECT_FALSE(fs::exists(draft)) << draft;
  for (const fs::path& other : kept) EXPECT_TRUE(fs::exists(other)) << other;
}

TEST_F(StoredKeysTest, EachDamagedFileIsSetAside) {
  // The third text has a readable count beside a nested value, yet the count must read as 0: a
  // damaged file is refused whole.
  const std::vector<std::string> damaged{R"({"count": 3)", "[1]", R"({"count": 3, "z": {}})",
                                         repeated("[", 100000)};
  for (const std::string& text : damaged) {
    writeFile(file(), text);
    StoredKeys keys(file());
    EXPECT_EQ(keys.getInt("count"), 0);
    keys.setInt("count", 1);
    keys.flush();
  }
  EXPECT_TRUE(logged("keys.json is damaged"));
  // Four damaged files in a row must all survive, so one that is set aside may not replace an
  // earlier one.
  EXPECT_THAT(filesKept(), testing::IsSupersetOf(damaged));
}

TEST_F(StoredKeysTest, FileTooLargeToBeOursIsSetAsideUnread) {
  // The text is valid JSON with 5 MiB of filler, so its size is the one reason to refuse it.
  const std::string huge = R"({"count": 3, "filler": ")" + std::string(5 << 20, 'x') + R"("})";
  writeFile(file(), huge);
  StoredKeys keys(file());
  EXPECT_EQ(keys.getInt("count"), 0);
  keys.setInt("count", 1);
  keys.flush();
  EXPECT_EQ(events().size(), 1U);
  EXPECT_TRUE(logged("keys.json is too large and was set aside as keys.json.corrupt"));
  // Exactly two files remain: the large one unchanged and a new one with the new count.
  EXPECT_THAT(filesKept(), testing::UnorderedElementsAre(huge, testing::HasSubstr("\"count\": 1")));
}

TEST_F(StoredKeysTest, FileThatCannotBeReadIsNeverOverwritten) {
  const std::string saved = R"({"count": 3})";
  // In the first round the folder allows the file to be renamed. In the second it cannot be
  // written to, so the file cannot be set aside either.
  for (const auto folderMode : {fs::perms::all, fs::perms::owner_read | fs::perms::owner_exec}) {
    SCOPED_TRACE(static_cast<int>(folderMode));
    forgetEvents();
    writeFile(file(), saved);
    fs::permissions(file(), fs::perms::none);
    fs::permissions(game().dataFolder(), folderMode);
    // Optional so that the keys can be opened inside the block below and outlive it.
    std::optional<StoredKeys> keys;
    {
      const AsAnotherUser reader;
      keys.emplace(file());
    }
    // Root, if the test runs as root, has its access back by now and could overwrite the file. The
    // keys must remember that reading failed.
    keys->setInt("count", 1);
    keys->flush();
    fs::permissions(game().dataFolder(), fs::perms::owner_all);
    // Made readable again, so that the test can tell what became of the file, as any user.
    for (const auto& entry : fs::directory_iterator(game().dataFolder())) {
      fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(events().size(), 1U);
    EXPECT_TRUE(logged("keys.json cannot be read and "));
    EXPECT_THAT(filesKept(), testing::Contains(saved));
    // Emptied so that the next round does not find the saved text of this one.
    for (const auto& entry : fs::directory_iterator(game().dataFolder())) fs::remove(entry);
  }
}

ino_t inodeOf(const fs::path& file) {
  // Starts zeroed, so a file that is missing gives 0 and not a random number.
  struct stat status {};
  stat(file.c_str(), &status);
  return status.st_ino;
}

// What a file system offers for naming a new file without replacing anything, while it lasts.
class NamingOffered {
 public:
  struct Kind {
    const char* name;
    bool hardLinks;
    bool exclusiveRenames;
  };
  // The order matters, because a test below unpacks this array into three names.
  static constexpr Kind kKinds[] = {
      {"with hard links", true, true},
      {"with renames that replace nothing alone", false, true},
      {"with neither, as FAT through FUSE", false, false},
  };
  // The switches hold for the whole process, so no other thread should be naming files meanwhile.
  explicit NamingOffered(const Kind& kind) {
    noHardLinks = !kind.hardLinks;
    noExclusiveRenames = !kind.exclusiveRenames;
  }
  NamingOffered(const NamingOffered&) = delete;
  NamingOffered& operator=(const NamingOffered&) = delete;
  // Turns both ways back on instead of restoring earlier values, so two of these must not be
  // nested.
  ~NamingOffered() { noHardLinks = noExclusiveRenames = false; }
};

// A rename or a link is only on the disk once its folder is, and a power cut before that can take
// the new file with it.
TEST(FileReplacementTest, AWrittenFileAndThenItsFolderAreOnTheDiskWhenTheCallReturns) {
  const replay::TemporaryFolder folder;
  const fs::path replaced = folder.path() / "replaced";
  writeFile(replaced, "old");
  std::vector<std::pair<fs::path, std::function<bool()>>> cases{
      {replaced, [&] { return !replaceFile(replaced, "new"); }}};
  for (const auto& kind : NamingOffered::kKinds) {
    const fs::path created = folder.path() / kind.name;
    // The path is captured by value since it ends with the loop pass, while the kind lives in a
    // static array. A result without an error converts to false, hence the negation.
    cases.emplace_back(created, [&kind, created] {
      const NamingOffered naming(kind);
      return !createFile(created, "new");
    });
  }
  for (const auto& [file, write] : cases) {
    Flushes& flushes = Flushes::listening();
    ASSERT_TRUE(write()) << file;
    // A draft that is given up for the file's own name may be flushed first.
    const std::vector<ino_t> heard = flushes.heard();
    // Takes the last two flushes, or fewer if fewer were made, so a missing flush fails the match
    // instead of reading before the start of the list.
    EXPECT_THAT(std::vector(heard.end() - std::min<std::ptrdiff_t>(heard.size(), 2), heard.end()),
                testing::ElementsAre(inodeOf(file), inodeOf(folder.path())))
        << file;
    EXPECT_EQ(readFile(file), "new");
  }
}

TEST(FileReplacementTest, ANewFileNeverTakesTheNameOfAnythingAndLeavesNoDraft) {
  for (const auto& kind : NamingOffered::kKinds) {
    SCOPED_TRACE(kind.name);
    const replay::TemporaryFolder folder;
    const fs::path taken = folder.path() / "taken";
    const fs::path link = folder.path() / "link";
    writeFile(taken, "first");
    // A link to nothing still occupies its name, although a check that follows links calls it
    // absent. Creating through it would make the file "absent", which is tested below.
    fs::create_symlink(folder.path() / "absent", link);
    {
      const NamingOffered naming(kind);
      for (const fs::path& file : {taken, link}) {
        EXPECT_EQ(createFile(file, "second"), std::errc::file_exists) << file;
      }
      EXPECT_FALSE(createFile(folder.path() / "new", "third"));
    }
    EXPECT_EQ(readFile(taken), "first");
    EXPECT_EQ(readFile(folder.path() / "new"), "third");
    EXPECT_FALSE(fs::exists(folder.path() / "absent"));
    // The two taken names and the new file make three, so a draft left over would show up here.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 3);
  }
}

// The reason given is the one that stopped the file, not that of a way of naming it that the file
// system lacks.
TEST(FileReplacementTest, ANewFileThatCannotBeFlushedLeavesNothingAndSaysWhy) {
  const auto& [withLinks, withRenames, withNeither] = NamingOffered::kKinds;
  const std::pair<const NamingOffered::Kind&, int> cases[] = {
      {withLinks, 0},
      {withRenames, 0},
      {withNeither, 0},
      {withNeither, 1},  // The file's own, once its draft could not be named.
  };
  for (const auto& [kind, flushesBefore] : cases) {
    SCOPED_TRACE(std::string(kind.name) + ", after " + std::to_string(flushesBefore));
    const replay::TemporaryFolder folder;
    {
      const NamingOffered naming(kind);
      flushesBeforeAFailure = flushesBefore;
      EXPECT_EQ(createFile(folder.path() / "new", "picture"), std::errc::io_error);
      // Reset by hand, so a failure that was not used up cannot strike a later test.
      flushesBeforeAFailure = -1;
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
  }
}

// Killed as the picture is flushed, a share leaves its whole draft, hidden from file managers, and
// no picture under a real name. The next share, of another picture, clears the draft away once it
// is old enough to belong to no writer at work.
TEST(FileReplacementTest, ADraftLeftByAKilledWriterIsHiddenAndClearedByTheNextNewFile) {
  const replay::TemporaryFolder folder;
  const fs::path killed = folder.path() / "2027-01-02 23.28.09.png";
  const std::string picture(100000, 'p');
  // The statement runs in a child process, so the switch stays off here, while the draft it leaves
  // lies in the folder both share.
  EXPECT_EXIT(
      {
        killedAtAFlush = true;
        createFile(killed, picture);
      },
      testing::KilledBySignal(SIGKILL), "");
  std::vector<fs::path> left(fs::directory_iterator(folder.path()), {});
  ASSERT_EQ(left.size(), 1U);
  const fs::path draft = left.front();
  EXPECT_TRUE(draft.filename().string().starts_with('.')) << draft;
  // The picture was written in full before the flush began.
  EXPECT_EQ(readFile(draft), picture);

  const fs::path atWork = folder.path() / ".2027-01-02 23.28.10.png.12345678";
  writeFile(atWork, "p");
  // Only this draft is aged. The other one is fresh, so it counts as being written and must stay.
  fs::last_write_time(draft, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  ASSERT_FALSE(createFile(folder.path() / "2027-01-02 23.30.00.png", picture));
  left.assign(fs::directory_iterator(folder.path()), {});
  EXPECT_THAT(left,
              testing::UnorderedElementsAre(folder.path() / "2027-01-02 23.30.00.png", atWork));
}

TEST(StoredKeysSharedTest, TwoCopiesOfTheGameFlushingAtOnceAlwaysLeaveAWholeFile) {
  const replay::TemporaryFolder folder;
  const fs::path file = folder.path() / "keys.json";
  constexpr int kFlushes = 300;
  const auto play = [&](const std::string& name) {
    StoredKeys keys(file);
    for (int count = 1; count <= kFlushes; ++count) {
      keys.setString("name", name);
      // Makes the file long enough for a reader to catch it half written if it were not replaced
      // in one step.
      keys.setString("filler", std::string(5000, name[0]));
      keys.setInt("count", count);
      keys.flush();
    }
  };
  int broken = 0;
  {
    const std::jthread first(play, "first");
    const std::jthread second(play, "second");
    for (int read = 0; read < 2000; ++read) {
      // Until the first flush there is no file to read.
      if (!fs::exists(file)) continue;
      const std::string name = StoredKeys(file).getString("name");
      // A broken file would yield neither name. Which of the two is read does not matter.
      broken += name != "first" && name != "second";
    }
  }
  // Both threads were joined at the end of the block. Each one's last flush carries the count of
  // 300, so the result is the same whoever came last.
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(StoredKeys(file).getInt("count"), kFlushes);
}

TEST_F(StoredKeysTest, WithoutAHomeNothingIsWrittenAndThatIsSaidOnce) {
  const fs::path started = fs::current_path();
  // A file written under a relative path by mistake would land in this folder, where the last
  // check would find it.
  fs::current_path(game().dataFolder());
  StoredKeys keys("");
  for (int count : {1, 2}) {
    keys.setInt("count", count);
    keys.flush();
  }
  fs::current_path(started);
  // The values still work in memory, and two failed flushes give one report.
  EXPECT_EQ(keys.getInt("count"), 2);
  EXPECT_EQ(events().size(), 1U);
  EXPECT_TRUE(logged("Settings will not be kept: there is no home folder"));
  EXPECT_TRUE(fs::is_empty(game().dataFolder()));
}

TEST_F(StoredKeysTest, UnwritableFolderIsReportedOnce) {
  // The parent folder does not exist, so no draft can be made in it.
  StoredKeys keys(game().dataFolder() / "absent" / "keys.json");
  for (int count : {1, 2}) {
    keys.setInt("count", count);
    keys.flush();
  }
  EXPECT_EQ(keys.getInt("count"), 2);
  EXPECT_EQ(events().size(), 1U);
  EXPECT_TRUE(logged("cannot write"));
}

}  // namespace
