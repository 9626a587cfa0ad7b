/*
 * Checks that the preference store keeps typed values across reopening, gives defaults for missing
 * or mistyped keys, and survives kills and damaged files. Most tests write through one store and
 * read through another opened on the same SQLite file, so that the answers come from the file and
 * not from the first store's memory. Errors are part of the contract: log captures check that
 * ordinary misses stay quiet while type mismatches and unusable files are reported.
 */
#include "engine/io/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/io/data_folder.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

class PreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return temp.Path() / "prefs.sqlite3"; }
  // Opens a new store on the same file each time; it does not close an earlier one.
  std::unique_ptr<Preferences> Reopen() const { return Preferences::Open(File()); }

  // Names in the temporary folder that start with `prefix`.
  std::vector<std::string> Named(const std::string& prefix) const {
    // Matching by prefix also finds the files SQLite may keep beside a database and the damaged
    // ones set aside under a ".bad-" name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }

  TempFolder temp;
};

TEST_F(PreferencesTest, ValuesOfEachTypeSurviveReopening) {
  {
    // The inner scope closes this store before the second one opens the file.
    auto prefs = Reopen();
    ASSERT_TRUE(prefs->IsPersistent());
    EXPECT_TRUE(prefs->SetInteger("puzzle_game_index", 7));
    EXPECT_TRUE(prefs->SetInteger("min", std::numeric_limits<std::int32_t>::min()));
    // 0.1 has no exact binary form, so the equality check after reopening would catch any loss of
    // bits on the way through the database.
    EXPECT_TRUE(prefs->SetFloat("volume", 0.1f));
    EXPECT_TRUE(prefs->SetFloat("infinite", std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(prefs->SetText("PUZZLE_GAMEDATA", "{\"coins\":12}"));
    EXPECT_TRUE(prefs->SetText("empty", ""));
    EXPECT_TRUE(prefs->SetInteger("replaced", 1));
    EXPECT_TRUE(prefs->SetInteger("replaced", 2));
    EXPECT_TRUE(prefs->Save());
  }
  auto prefs = Reopen();
  EXPECT_EQ(prefs->GetInteger("puzzle_game_index", -1), 7);
  EXPECT_EQ(prefs->GetInteger("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs->GetFloat("volume"), 0.1f);  // a float round-trips exactly
  EXPECT_EQ(prefs->GetFloat("infinite"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs->GetText("PUZZLE_GAMEDATA"), "{\"coins\":12}");
  EXPECT_TRUE(prefs->HasKey("empty"));
  EXPECT_EQ(prefs->GetText("empty", "default"), "");  // present but empty is not missing
  EXPECT_EQ(prefs->GetInteger("replaced"), 2);
}

TEST_F(PreferencesTest, MissingKeysGiveTheCallersDefaultQuietly) {
  auto prefs = Reopen();
  // Started after the store is open, so only the lookups below can add to the count.
  LogCapture capture;
  EXPECT_FALSE(prefs->HasKey("nothing"));
  EXPECT_EQ(prefs->GetInteger("nothing", -1), -1);
  EXPECT_EQ(prefs->GetFloat("nothing", 2.5f), 2.5f);
  EXPECT_EQ(prefs->GetText("nothing", "fallback"), "fallback");
  EXPECT_EQ(prefs->GetText("nothing"), "");
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, KeysAndTextsAreDataNeverSql) {
  // The key with a zero byte is given its length of 10 (3 + 1 + 6), since it would otherwise end
  // at "nul".
  const std::vector<std::string> keys = {
      "",
      "it's",
      "x'); DROP TABLE prefs; --",
      "\" OR 1=1 --",
      "KEY_NEED_RED_DOTKEY_PAUSE_SECTION",
      "Türkçe ключ 中文",
      std::string("nul\0inside", 10),
      std::string(10000, 'k'),
  };
  auto prefs = Reopen();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    // Each value is made from its own key, so the awkward characters are tested as values too, and
    // two keys mixed up would show.
    ASSERT_TRUE(prefs->SetText(keys[i], keys[i] + "|value"));
  }
  // The new store is opened before the assignment destroys the old one, so for a moment both have
  // the file open.
  prefs = Reopen();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(prefs->HasKey(keys[i]));
    EXPECT_EQ(prefs->GetText(keys[i]), keys[i] + "|value");
  }
  EXPECT_FALSE(prefs->HasKey("nul"));  // the NUL is part of the key, not its end
  // Deleting a key full of quotes and SQL must remove that entry alone; the check on "it's" below
  // shows that the table is still there.
  EXPECT_TRUE(prefs->DeleteKey("x'); DROP TABLE prefs; --"));
  EXPECT_FALSE(prefs->HasKey("x'); DROP TABLE prefs; --"));
  EXPECT_TRUE(prefs->HasKey("it's"));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeGivesTheDefaultAndStaysStored) {
  auto prefs = Reopen();
  prefs->SetInteger("int", 5);
  prefs->SetFloat("float", 1.5f);
  prefs->SetText("text", "12");
  prefs->SetInteger("int", 6);

  struct Case {
    const char* key;
    const char* asked;
  };
  // All six mismatches: each of the three stored types asked for as each of the other two.
  const std::vector<Case> cases = {
      {"int", "float"}, {"int", "text"},   {"float", "integer"},
      {"float", "text"}, {"text", "integer"}, {"text", "float"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " as " << c.asked);
    LogCapture capture;
    const std::string asked = c.asked;
    if (asked == "integer") {
      EXPECT_EQ(prefs->GetInteger(c.key, -9), -9);
    } else if (asked == "float") {
      EXPECT_EQ(prefs->GetFloat(c.key, -9.0f), -9.0f);
    } else {
      EXPECT_EQ(prefs->GetText(c.key, "dflt"), "dflt");
    }
    // The message must name the key, so that the log tells which preference has the wrong type.
    EXPECT_TRUE(capture.Contains(c.key, LogLevel::Error));
    EXPECT_TRUE(capture.Contains("using the default", LogLevel::Error));
  }
  // The failed reads must not have converted or removed anything, so the values are read again
  // from the file.
  prefs = Reopen();
  EXPECT_EQ(prefs->GetInteger("int"), 6);
  EXPECT_EQ(prefs->GetFloat("float"), 1.5f);
  EXPECT_EQ(prefs->GetText("text"), "12");

  LogCapture capture;
  // NaN is refused, unlike infinity, and the refusal leaves the earlier 1.5 in place.
  EXPECT_FALSE(prefs->SetFloat("float", std::nanf("")));
  EXPECT_EQ(prefs->GetFloat("float"), 1.5f);
  EXPECT_TRUE(capture.Contains("NaN", LogLevel::Error));
}

TEST_F(PreferencesTest, DeletingKeysAndEverythingIsDurable) {
  auto prefs = Reopen();
  prefs->SetInteger("a", 1);
  prefs->SetInteger("b", 2);
  prefs->SetText("c", "3");
  EXPECT_TRUE(prefs->DeleteKey("a"));
  // Deleting a key that does not exist counts as success, since the wanted state already holds.
  EXPECT_TRUE(prefs->DeleteKey("never there"));
  // There is no call to Save before this: a delete must be in the file once it has returned.
  prefs = Reopen();
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_TRUE(prefs->HasKey("b"));
  EXPECT_TRUE(prefs->DeleteAll());
  prefs = Reopen();
  EXPECT_FALSE(prefs->HasKey("b"));
  EXPECT_FALSE(prefs->HasKey("c"));
  // DeleteAll empties the store but must leave it usable.
  EXPECT_TRUE(prefs->SetInteger("after", 1));
}

// A writer process sets values one by one and reports each through a pipe once the call has
// returned; it is killed with SIGKILL while writing. Every value it reported must be stored.
TEST_F(PreferencesTest, NothingReportedAsSetIsLostWhenTheWriterIsKilled) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // Also removes the side files. Keys left from an earlier round would otherwise hide a loss in
    // this one.
    for (const std::string& name : Named("prefs.sqlite3")) {
      std::filesystem::remove(temp.Path() / name);
    }
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(reports[0]);
      // Opened after the fork, because a SQLite connection must not be carried from one process
      // into another.
      auto prefs = Preferences::Open(File());
      for (std::int32_t i = 0;; ++i) {
        const std::string key = "KEY_" + std::to_string(i);
        // The remainder picks the type, and the parent repeats the same rule when it checks. For i
        // = 7 the remainder is 1, so the value is the float 7 / 4 = 1.75; quarters like this are
        // exact in binary.
        const bool ok = i % 3 == 0   ? prefs->SetInteger(key, i * 7)
                        : i % 3 == 1 ? prefs->SetFloat(key, static_cast<float>(i) / 4)
                                     : prefs->SetText(key, "value " + std::to_string(i));
        // _exit leaves at once without running the test framework's cleanup in the child. The
        // parent then sees a normal exit instead of a signal and fails with the status.
        if (!ok) ::_exit(3);
        // Reported only after the set has returned, so each number the parent receives stands for
        // a finished write.
        if (::write(reports[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
    }
    ::close(reports[1]);
    std::int32_t last = -1;
    std::int32_t received = 0;
    // The kill comes after report 20, 80 and 140 in the three rounds.
    const std::int32_t killAfter = 20 + 60 * round;
    // Reading goes on after the kill to collect the reports still in the pipe, so the last one can
    // be higher than the limit. The loop ends because the parent has closed its own write end and
    // the child's closes with its death.
    while (::read(reports[0], &received, sizeof received) == sizeof received) {
      last = received;
      if (received == killAfter) ::kill(child, SIGKILL);
    }
    ::close(reports[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;
    ASSERT_GE(last, killAfter);

    auto prefs = Reopen();
    // Stops at the last reported key. One more may have been stored without its report being sent,
    // and the test makes no demand on it.
    for (std::int32_t i = 0; i <= last; ++i) {
      const std::string key = "KEY_" + std::to_string(i);
      ASSERT_TRUE(prefs->HasKey(key)) << key;
      if (i % 3 == 0) {
        ASSERT_EQ(prefs->GetInteger(key), i * 7) << key;
      } else if (i % 3 == 1) {
        ASSERT_EQ(prefs->GetFloat(key), static_cast<float>(i) / 4) << key;
      } else {
        ASSERT_EQ(prefs->GetText(key), "value " + std::to_string(i)) << key;
      }
    }
  }
}

// A real database whose pages past the first were overwritten: the header reads fine and only
// the integrity check finds the damage.
std::string DamagedDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "source.sqlite3";
  {
    // The scope closes the store, so that the file is complete before its bytes are read.
    auto prefs = Preferences::Open(file);
    // 200 values of 500 bytes make 100,000 bytes, far more than the part overwritten below.
    for (int i = 0; i < 200; ++i) prefs->SetText("key" + std::to_string(i), std::string(500, 'v'));
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Overwrites bytes 4096 to 12287 and leaves the first 4096, with the header, as they were.
  for (std::size_t i = 4096; i < bytes.size() && i < 3 * 4096; ++i) bytes[i] = '\x55';
  return bytes;
}

TEST_F(PreferencesTest, AFileThatIsNotADatabaseIsKeptAsideAndAFreshOneStarted) {
  struct Case {
    const char* name;
    std::string content;
  };
  // Must come before the table, which builds its damaged database in this folder while it is being
  // initialised.
  std::filesystem::create_directories(temp.Path() / "source");
  // The damaged header starts with the 16 bytes that mark a SQLite file, the closing zero byte
  // included, and 4080 more make it 4096 long. The file is thus recognised by its start but has no
  // valid header after it.
  const std::vector<Case> cases = {
      {"damaged pages", DamagedDatabase(temp.Path() / "source")},
      {"text", "this is not a database\n"},
      {"noise", std::string(8192, '\xff')},
      {"damaged header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x01')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The prefix also matches files set aside by the case before, which would upset the count of
    // one below.
    for (const std::string& name : Named("prefs.sqlite3")) {
      std::filesystem::remove(temp.Path() / name);
    }
    temp.Put("prefs.sqlite3", c.content);

    LogCapture capture;
    auto prefs = Reopen();
    ASSERT_TRUE(prefs->IsPersistent());
    EXPECT_TRUE(capture.Contains("not a usable database", LogLevel::Error));
    EXPECT_FALSE(prefs->HasKey("anything"));
    EXPECT_TRUE(prefs->SetInteger("fresh", 1));
    // A second opening shows that the fresh file is a proper database and is not set aside in its
    // turn.
    prefs = Reopen();
    EXPECT_EQ(prefs->GetInteger("fresh"), 1);

    const std::vector<std::string> aside = Named("prefs.sqlite3.bad-");
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(temp.Path() / aside[0], std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The damaged file must be kept byte for byte, so that its content can still be examined or
    // recovered.
    EXPECT_EQ(kept, c.content);
  }
}

TEST_F(PreferencesTest, AnEmptyFileIsANewDatabaseNotADamagedOne) {
  temp.Put("prefs.sqlite3", "");
  LogCapture capture;
  // SQLite takes a file of zero length as a new, empty database, so nothing is reported or set
  // aside.
  auto prefs = Reopen();
  EXPECT_TRUE(prefs->SetText("k", "v"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  EXPECT_TRUE(Named("prefs.sqlite3.bad-").empty());
}

TEST_F(PreferencesTest, AnUnusableFolderFallsBackToMemory) {
  temp.Put("blocker", "a file where the folder should be");
  LogCapture capture;
  // The parent of the file is itself a file, so no database can be created there. Open still
  // returns a working store, and only IsPersistent tells the difference.
  auto prefs = Preferences::Open(temp.Path() / "blocker" / "prefs.sqlite3");
  ASSERT_NE(prefs, nullptr);
  EXPECT_FALSE(prefs->IsPersistent());
  EXPECT_TRUE(capture.Contains("kept in memory", LogLevel::Error));
  EXPECT_TRUE(prefs->SetInteger("still works", 3));
  EXPECT_EQ(prefs->GetInteger("still works"), 3);
}

TEST_F(PreferencesTest, TheDefaultStoreOpensInTheDataFolderAndCanBeReplaced) {
  DataFolder folder(temp.Path() / "data");
  auto prefs = Preferences::OpenInDataFolder(folder);
  EXPECT_EQ(prefs->File(), temp.Path() / "data" / "prefs.sqlite3");
  {
    // The guard is given a reference, so the store stays owned by the pointer above and must
    // outlive the scope.
    ScopedDefault<Preferences> guard(*prefs);
    EXPECT_TRUE(Preferences::Default().SetInteger("test_log", 1));
  }
  EXPECT_NE(&Preferences::Default(), prefs.get());
  // Read from the store itself, to show that the value set through the default went there.
  EXPECT_EQ(prefs->GetInteger("test_log"), 1);
  EXPECT_TRUE(folder.Exists("prefs.sqlite3"));
}

}  // namespace
}  // namespace engine
