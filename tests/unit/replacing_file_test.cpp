// Files written whole before they replace a file of their name, and the names
// that are written in place.
#include "shell/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ReplacingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestavon-replacing-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  std::string Path(const char* name) const { return (folder_ / name).string(); }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static unsigned Permissions(const std::string& path) {
    struct stat status;
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
  }
  // The names in the folder, so that a file left behind shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

// A temporary umask for the test.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }

 private:
  mode_t saved_;
};

TEST_F(ReplacingFileTest, ANewFileGetsItsNameWhenWrittenWithTheUsualPermissions) {
  const Umask mask(027);
  const std::string path = Path("new.kv");
  ReplacingFile file;
  ASSERT_TRUE(file.Open(path.c_str(), "w"));
  std::fputs("text\n", file.Stream());
  // Until the file is written whole, the name is not taken.
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Read(path), "text\n");
  EXPECT_EQ(Permissions(path), 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"new.kv"});
}

TEST_F(ReplacingFileTest, AnOldFileIsReplacedAndKeepsItsPermissions) {
  const std::string path = Path("old.kv");
  Write(path, "old content that is longer\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ReplacingFile file;
  ASSERT_TRUE(file.Open(path.c_str(), "wb"));
  std::fputs("new\n", file.Stream());
  EXPECT_EQ(Read(path), "old content that is longer\n");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Read(path), "new\n");
  EXPECT_EQ(Permissions(path), 0600u);
  EXPECT_EQ(Names(), std::vector<std::string>{"old.kv"});
}

TEST_F(ReplacingFileTest, AFileGivenUpLeavesTheOldOneAndNothingElse) {
  const std::string old = Path("old.kv");
  const std::string fresh = Path("fresh.kv");
  Write(old, "old\n");
  {
    ReplacingFile file;
    ASSERT_TRUE(file.Open(old.c_str(), "w"));
    std::fputs("half", file.Stream());
    file.Abandon();
  }
  {
    // The end of its owner gives up a file not put in place.
    ReplacingFile file;
    ASSERT_TRUE(file.Open(fresh.c_str(), "w"));
    std::fputs("half", file.Stream());
  }
  EXPECT_EQ(Read(old), "old\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.kv"});
}

// Writes past the file-size limit fail (with the signal ignored, as the
// program does): the old file stays and the new one is removed.
TEST_F(ReplacingFileTest, AFailedWriteKeepsTheOldFile) {
  const std::string path = Path("old.kv");
  Write(path, "old\n");
  ReplacingFile file;
  ASSERT_TRUE(file.Open(path.c_str(), "w"));
  const std::string text(10000, 'x');

  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const rlimit limit{100, saved.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::fputs(text.c_str(), file.Stream());
  const bool committed = file.Commit();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);

  EXPECT_FALSE(committed);
  EXPECT_EQ(Read(path), "old\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.kv"});
}

// A device and a link are written in place, as a plain open would.
TEST_F(ReplacingFileTest, DevicesAndLinksAreWrittenInPlace) {
  ReplacingFile device;
  ASSERT_TRUE(device.Open("/dev/null", "w"));
  std::fputs("gone", device.Stream());
  EXPECT_TRUE(device.Commit());
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  const std::string target = Path("target.kv");
  const std::string link = Path("link.kv");
  Write(target, "old\n");
  fs::create_symlink(target, link);
  ReplacingFile linked;
  ASSERT_TRUE(linked.Open(link.c_str(), "w"));
  std::fputs("through the link\n", linked.Stream());
  ASSERT_TRUE(linked.Commit());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "through the link\n");

  // A full device takes the writes and fails them.
  ReplacingFile full;
  ASSERT_TRUE(full.Open("/dev/full", "w"));
  std::fputs("text", full.Stream());
  EXPECT_FALSE(full.Commit());
}

TEST_F(ReplacingFileTest, NamesThatCannotBeCreated) {
  const std::string inFolder = Path("no-such-folder/f.kv");
  ReplacingFile file;
  EXPECT_FALSE(file.Open(inFolder.c_str(), "w"));
  EXPECT_FALSE(file.Open(folder_.c_str(), "w"));
  EXPECT_FALSE(file.Open("", "w"));
  EXPECT_EQ(file.Stream(), nullptr);
  EXPECT_TRUE(Names().empty());
}

// Permissions bind only other users than the superuser.
TEST_F(ReplacingFileTest, AFileThatMayNotBeWrittenIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  const std::string path = Path("locked.kv");
  Write(path, "old\n");
  fs::permissions(path, fs::perms::owner_read);
  ReplacingFile file;
  EXPECT_FALSE(file.Open(path.c_str(), "w"));
  EXPECT_EQ(Read(path), "old\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"locked.kv"});
}

TEST_F(ReplacingFileTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write in any folder";
  const std::string path = Path("open.kv");
  Write(path, "old\n");
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  ReplacingFile file;
  ASSERT_TRUE(file.Open(path.c_str(), "w"));
  std::fputs("new\n", file.Stream());
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(Read(path), "new\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"open.kv"});
}

}  // namespace
