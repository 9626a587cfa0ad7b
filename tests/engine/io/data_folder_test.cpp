/*
 * Checks where the data folder is placed, how files in it are written, read, listed and deleted,
 * and which paths it refuses. The root tests are tables run under a controlled environment; the
 * others work in a folder one level inside a temporary one, so that an escape would land where the
 * test can see it. Writes must be all or nothing, which is tested both with writes that fail and
 * with a forked writer killed at varying moments.
 */
#include "engine/io/data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Sets or clears an environment variable for the scope, then puts the old value back.
class ScopedEnv {
 public:
  // A null value clears the variable. The old value is copied before the change, because the
  // pointer from getenv may not survive a later setenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive the scope; the callers pass string literals.
  const char* name_;
  // Empty optional means the variable was not set, which the destructor restores by unsetting it.
  // A variable set to an empty string is put back as such.
  std::optional<std::string> old_;
};

TEST(DataFolderRoot, ComesFromTheArgumentThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> argument;
    // Null stands for an unset variable, in contrast to an empty one, which has a case of its own.
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"argument wins", "/tmp/mine", "/xdg", "/home/p", "/tmp/mine"},
      {"empty argument ignored", "", "/xdg", "/home/p", "/xdg/cogmere"},
      {"xdg", std::nullopt, "/xdg", "/home/p", "/xdg/cogmere"},
      {"relative xdg ignored", std::nullopt, "rel/xdg", "/home/p", "/home/p/.local/share/cogmere"},
      {"empty xdg ignored", std::nullopt, "", "/home/p", "/home/p/.local/share/cogmere"},
      {"home", std::nullopt, nullptr, "/home/p", "/home/p/.local/share/cogmere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are controlled in each case, so the result does not depend on the environment
    // the tests run in.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::ChooseRoot(c.argument), std::filesystem::path(c.expected));
  }
}

TEST(DataFolderRoot, FindsTheDataDirArgument) {
  struct Case {
    std::vector<const char*> argv;
    std::optional<std::string> expected;
  };
  // The argument must match as a whole: "--data-directory=/f" begins with the same letters but is
  // not taken. A final "--data-dir" with nothing after it counts as absent.
  const std::vector<Case> cases = {
      {{"player"}, std::nullopt},
      {{"player", "--data-dir", "/d"}, "/d"},
      {{"player", "--headless", "--data-dir=/e", "--x"}, "/e"},
      {{"player", "--data-dir"}, std::nullopt},
      {{"player", "--data-directory=/f"}, std::nullopt},
      {{"player", "--data-dir=/a", "--data-dir", "/b"}, "/b"},  // the last one counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.argv));
    LogCapture capture;  // the missing value is logged
    // Unlike the argv of main, these arrays have no null pointer at the end, so the search must
    // stop by the count alone.
    EXPECT_EQ(DataFolder::FindDataDirArgument(static_cast<int>(c.argv.size()), c.argv.data()),
              c.expected);
  }
}

class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() : folder(temp.Path() / "data") {}

  // Files in `relative` whose names mark them as unfinished writes.
  std::vector<std::string> Leftovers(const std::string& relative = "") const {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Root() / relative, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".tmp")) found.push_back(name);
    }
    return found;
  }

  // Declared before the folder, whose root is built from this path, and so also destroyed after
  // it.
  TempFolder temp;
  DataFolder folder;
};

TEST_F(DataFolderTest, WritesAndReadsTextAndBytesCreatingFolders) {
  EXPECT_FALSE(folder.Exists("Data"));
  ASSERT_TRUE(folder.WriteText("Data/leveldata/pack.data", "abc"));
  EXPECT_TRUE(folder.Exists("Data"));
  EXPECT_TRUE(folder.Exists("Data/leveldata/pack.data"));
  EXPECT_EQ(folder.ReadText("Data/leveldata/pack.data"), "abc");

  // Holds a zero byte and 0xff, so treating the data as a C string would show as a shortened
  // result.
  const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x00, 0xff};
  ASSERT_TRUE(folder.WriteBytes("levelsettlement_share.png", bytes));
  EXPECT_EQ(folder.ReadBytes("levelsettlement_share.png"), bytes);

  // The same file is replaced by a longer text and then by an empty one, so neither a cut-off end
  // nor a remainder of the old content would go unnoticed.
  ASSERT_TRUE(folder.WriteText("Data/leveldata/pack.data", "a longer replacement"));
  EXPECT_EQ(folder.ReadText("Data/leveldata/pack.data"), "a longer replacement");
  ASSERT_TRUE(folder.WriteText("Data/leveldata/pack.data", ""));
  EXPECT_EQ(folder.ReadText("Data/leveldata/pack.data"), "");  // empty, not missing
  EXPECT_EQ(folder.ReadText("Data/leveldata/other.data"), std::nullopt);
  EXPECT_EQ(folder.ReadText("Data/leveldata"), std::nullopt);  // a folder is not a file
  EXPECT_EQ(folder.FullPath("Data/x"), temp.Path() / "data/Data/x");
  EXPECT_TRUE(Leftovers("Data/leveldata").empty());
}

TEST_F(DataFolderTest, RefusesPathsThatLeaveTheFolder) {
  // Put beside the data folder, exactly where "../outside.txt" leads from its root.
  temp.Put("outside.txt", "keep me");
  // The explicit length of 8 keeps the zero byte and the y after it in the string; without it the
  // path would end at "Data/x".
  const std::vector<std::string> bad = {
      "../outside.txt", "Data/../../outside.txt", "/tmp/x", "Data\\x",
      std::string("Data/x\0y", 8), "..",
  };
  for (const std::string& path : bad) {
    SCOPED_TRACE(testing::PrintToString(path));
    LogCapture capture;
    EXPECT_FALSE(folder.WriteText(path, "overwritten"));
    EXPECT_EQ(folder.ReadText(path), std::nullopt);
    EXPECT_FALSE(folder.Exists(path));
    EXPECT_FALSE(folder.DeleteFile(path));
    EXPECT_FALSE(folder.DeleteFolder(path));
    EXPECT_EQ(folder.FullPath(path), std::nullopt);
    // Each of the six calls above must log its own refusal. The capture is new for each path, so
    // the count starts at zero.
    EXPECT_EQ(capture.Count(LogLevel::Error), 6);
  }
  // Read directly, since the folder refuses this path.
  std::ifstream in(temp.Path() / "outside.txt");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "keep me");
}

TEST_F(DataFolderTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  LogCapture capture;
  ASSERT_TRUE(folder.WriteText("Data/a/keep.txt", "old"));
  // The folder that should hold the file is a file: its folders cannot be created.
  ASSERT_TRUE(folder.WriteText("blocker", "x"));
  EXPECT_FALSE(folder.WriteText("blocker/file.txt", "new"));
  // The target is a non-empty folder: the final rename must fail.
  EXPECT_FALSE(folder.WriteText("Data/a", "new"));
  EXPECT_EQ(folder.ReadText("Data/a/keep.txt"), "old");
  EXPECT_EQ(folder.ReadText("blocker"), "x");
  // The failed rename was aimed at Data/a, so its temporary file is looked for in the parent,
  // Data.
  EXPECT_TRUE(Leftovers("Data").empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

// A writer process replaces one big file over and over with one of two complete contents;
// it is killed at some moment in the middle. Whatever the moment, the file must be one of the
// two contents, whole: the rename is the only step that changes what the name points to.
TEST_F(DataFolderTest, AKilledWriterNeverLeavesAPartialFile) {
  // 4 MiB makes each write long enough for the kill to have a fair chance of landing inside one.
  constexpr std::size_t kSize = 4 << 20;
  const std::string first(kSize, 'A');
  const std::string second(kSize, 'B');
  ASSERT_TRUE(folder.WriteText("Data/big.data", first));

  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      // The child has no way out of this loop but the signal, so it never returns into the test
      // framework. Even rounds write the second content and odd ones the first, so each write
      // changes the file.
      for (int i = 0;; ++i) {
        folder.WriteText("Data/big.data", i % 2 == 0 ? second : first);
        // Sent once, after the first complete write, to tell the parent that the loop is running.
        if (i == 0) (void)!::write(ready[1], "r", 1);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child reports. The parent has closed its own write end, so if the child
    // died early this would return 0 and fail instead of hanging.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // The delays are 3, 10, 17, 24, 31 and 38 ms, which spreads the kills over different points of
    // the write.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::optional<std::string> content = folder.ReadText("Data/big.data");
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->size(), kSize);
    // Compared outside the expectation, so that a failure does not print strings of 4 MiB.
    const bool whole = *content == first || *content == second;
    EXPECT_TRUE(whole);
    // The killed writer may leave its temporary file behind; listing hides it.
    for (const std::string& name : folder.List("Data")) EXPECT_FALSE(name.ends_with(".tmp"));
  }
}

TEST_F(DataFolderTest, DeletesFilesAndFoldersAndLists) {
  ASSERT_TRUE(folder.WriteText("Data/pb_game.data", "1"));
  ASSERT_TRUE(folder.WriteText("Data/leveldata/a.data", "2"));
  ASSERT_TRUE(folder.WriteText("log.bin", ""));
  // Lists direct children only, folders included, in sorted order.
  EXPECT_EQ(folder.List(""), (std::vector<std::string>{"Data", "log.bin"}));
  EXPECT_EQ(folder.List("Data"), (std::vector<std::string>{"leveldata", "pb_game.data"}));
  EXPECT_TRUE(folder.List("nowhere").empty());

  LogCapture capture;
  EXPECT_FALSE(folder.DeleteFile("Data"));  // a folder needs DeleteFolder
  EXPECT_FALSE(folder.DeleteFolder("log.bin"));
  EXPECT_TRUE(folder.DeleteFile("Data/pb_game.data"));
  EXPECT_TRUE(folder.DeleteFile("Data/pb_game.data"));  // already gone is fine
  EXPECT_FALSE(folder.Exists("Data/pb_game.data"));
  EXPECT_TRUE(folder.DeleteFolder("Data"));
  EXPECT_FALSE(folder.Exists("Data/leveldata/a.data"));
  EXPECT_TRUE(folder.DeleteFolder("Data"));
  EXPECT_TRUE(folder.Exists("log.bin"));

  // The empty path means the root itself: its content goes, but the folder stays.
  EXPECT_TRUE(folder.DeleteFolder(""));
  EXPECT_TRUE(folder.List("").empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder.Root()));
}

TEST_F(DataFolderTest, TheDefaultFolderCanBeReplacedForAScope) {
  DataFolder& builtIn = DataFolder::Default();
  {
    ScopedDefault<DataFolder> guard(folder);
    ASSERT_TRUE(DataFolder::Default().WriteText("x", "y"));
    EXPECT_EQ(folder.ReadText("x"), "y");
  }
  // Compares addresses, since the guard must bring back the very same object and not an equal one.
  EXPECT_EQ(&DataFolder::Default(), &builtIn);
}

}  // namespace
}  // namespace engine
