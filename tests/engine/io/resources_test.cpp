/*
 * Runs Resources against a small asset tree written to a fresh temporary folder, with in-memory
 * overlay entries laid over it. The tests follow a request by its path: paths that leave the tree
 * are refused and logged, overlay entries win over files, and a file is found with or without its
 * extension. The fixture builds a new tree and a new Resources for each test, so overlay changes
 * in one do not reach the next. The last tests cover an object without a root, reads from several
 * threads during overlay writes, and the swap of the shared default.
 */
#include "engine/io/resources.h"

#include <gtest/gtest.h>

#include <atomic>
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

class ResourcesTest : public ::testing::Test {
 protected:
  // Member order matters: temp is declared first, so its folder exists when the root path is built
  // from it, and it is deleted only after resources is gone. The root is handed over before the
  // tree is written.
  ResourcesTest() : resources(temp.Path() / "assets") {
    temp.Put("assets/localization/bytes/en.txt", "key\ttext\tArial\n");
    temp.Put("assets/empty.bytes", "");
    // The length is passed because the second byte is zero; read as a C string the content would
    // stop after one byte.
    temp.Put("assets/pb_game.bytes", std::string("\x08\x00\x12\x01", 4));
    temp.Put("assets/Localization/Chinese.json", "{}");
    temp.Put("assets/configversion", "3|4");
    temp.Put("assets/both.txt", "from txt");
    temp.Put("assets/both.bytes", "from bytes");
    temp.Put("assets/font/Main.ttf", "font bytes");
    std::filesystem::create_directories(temp.Path() / "assets/leveldata/folderonly");
    // A file beside the tree that an escaping path would reach.
    temp.Put("secret.txt", "outside");
    temp.Put("secret", "outside");
  }

  TempFolder temp;
  Resources resources;
};

TEST_F(ResourcesTest, FindsFilesByPathWithoutExtension) {
  struct Case {
    const char* path;
    std::optional<std::string> content;
  };
  const std::vector<Case> cases = {
      {"localization/bytes/en", "key\ttext\tArial\n"},
      {"pb_game", std::string("\x08\x00\x12\x01", 4)},
      {"Localization/Chinese.json", "{}"},  // an exact file name is the last candidate
      {"Localization/Chinese", "{}"},
      {"configversion", "3|4"},
      {"both", "from txt"},  // ".txt" comes before ".bytes"
      {"font/Main", "font bytes"},
      {"./localization//bytes/en/", "key\ttext\tArial\n"},  // empty and "." segments ignored
      {"empty", ""},
      {"leveldata/folderonly", std::nullopt},  // a folder is not a resource
      {"leveldata", std::nullopt},
      {"localization/bytes/de", std::nullopt},
      {"localization/bytes/en.txt.txt", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(resources.LoadText(c.path), c.content);
    // Exists has to agree with LoadText, so an empty file exists while a folder does not.
    EXPECT_EQ(resources.Exists(c.path), c.content.has_value());
  }
}

TEST_F(ResourcesTest, TellsAMissingResourceFromAnEmptyOne) {
  LogCapture capture;
  const std::optional<std::string> empty = resources.LoadText("empty");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);

  EXPECT_EQ(resources.LoadText("missing"), std::nullopt);
  EXPECT_EQ(resources.LoadBytes("missing"), std::nullopt);
  EXPECT_TRUE(capture.Contains("no resource \"missing\"", LogLevel::Warning));

  const auto bytes = resources.LoadBytes("pb_game");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x08, 0x00, 0x12, 0x01}));
  // An optional holding an empty vector is not equal to std::nullopt, so this also proves that the
  // resource was found.
  EXPECT_EQ(resources.LoadBytes("empty"), std::vector<std::uint8_t>{});
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheTree) {
  // The last two entries need explicit lengths to carry a zero byte: 21 characters, the zero and
  // the 4 of ".txt" make 26. Backslashes are refused even where the path would otherwise name a
  // file inside the tree.
  const std::vector<std::string> bad = {
      "../secret",
      "..",
      "localization/../../secret",
      "localization/bytes/../../../secret",
      "/etc/passwd",
      "/",
      (temp.Path() / "secret").string(),
      "localization\\bytes\\en",
      "..\\secret",
      std::string("localization/bytes/en\0.txt", 26),
      std::string("\0", 1),
  };
  for (const std::string& path : bad) {
    SCOPED_TRACE(testing::PrintToString(path));
    LogCapture capture;
    EXPECT_EQ(resources.LoadText(path), std::nullopt);
    EXPECT_EQ(resources.LoadBytes(path), std::nullopt);
    EXPECT_FALSE(resources.Exists(path));
    EXPECT_TRUE(resources.List(path).empty());
    EXPECT_FALSE(resources.Register(path, "x"));
    // One error for each of the five calls above, so none of them skips the check or reports it
    // twice.
    EXPECT_EQ(capture.Count(LogLevel::Error), 5);
    EXPECT_TRUE(capture.Contains("refused path", LogLevel::Error));
  }
}

TEST_F(ResourcesTest, OverlayEntriesWinOverFilesUntilRemoved) {
  EXPECT_TRUE(resources.Register("both", "from overlay"));
  EXPECT_TRUE(resources.Register("View/HomeView", ""));
  EXPECT_EQ(resources.LoadText("both"), "from overlay");
  EXPECT_EQ(resources.LoadText("View/HomeView"), "");
  EXPECT_TRUE(resources.Exists("View//HomeView"));

  resources.Unregister("both");
  EXPECT_EQ(resources.LoadText("both"), "from txt");
  resources.ClearOverlay();
  EXPECT_FALSE(resources.Exists("View/HomeView"));
  EXPECT_FALSE(resources.Register("", "the root is not a resource"));
}

TEST_F(ResourcesTest, ListsAFolderAsLoadablePaths) {
  resources.Register("localization/bytes/tr", "overlay");
  resources.Register("localization/bytes/deeper/x", "not directly inside");
  EXPECT_EQ(resources.List("localization/bytes"),
            (std::vector<std::string>{"localization/bytes/en", "localization/bytes/tr"}));
  // both.txt and both.bytes collapse into one entry, and subfolders are left out.
  EXPECT_EQ(resources.List(""),
            (std::vector<std::string>{"both", "configversion", "empty", "pb_game"}));
  EXPECT_TRUE(resources.List("nowhere").empty());
  for (const std::string& path : resources.List("")) EXPECT_TRUE(resources.Exists(path)) << path;
}

TEST_F(ResourcesTest, WithoutARootOnlyTheOverlayExists) {
  Resources bare;
  EXPECT_FALSE(bare.Exists("both"));
  bare.Register("generated/pack", "abc");
  EXPECT_EQ(bare.LoadText("generated/pack"), "abc");
  EXPECT_EQ(bare.List("generated"), std::vector<std::string>{"generated/pack"});
  bare.SetRoot(temp.Path() / "assets");
  EXPECT_EQ(bare.LoadText("both"), "from txt");
}

TEST_F(ResourcesTest, LoadsFromWorkerThreadsWhileTheOverlayChanges) {
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        const std::optional<std::string> text = resources.LoadText("both");
        // A missing result counts as wrong too, since std::nullopt is unequal to any string.
        if (text != "from txt" && text != "from overlay") wrong.fetch_add(1);
      }
    });
  }
  for (int i = 0; i < 300; ++i) {
    resources.Register("both", "from overlay");
    resources.Register("generated/" + std::to_string(i), "x");
    resources.Unregister("both");
  }
  // Joining comes before the count is read, and before the vector is destroyed: destroying a
  // joinable std::thread terminates the program.
  for (std::thread& r : readers) r.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(resources.List("generated").size(), 300u);
}

TEST_F(ResourcesTest, TheDefaultTreeCanBeReplacedForAScope) {
  Resources& builtIn = Resources::Default();
  {
    ScopedDefault<Resources> guard(resources);
    EXPECT_EQ(Resources::Default().LoadText("configversion"), "3|4");
  }
  EXPECT_EQ(&Resources::Default(), &builtIn);
}

}  // namespace
}  // namespace engine
