// Where the program finds its resources: the --assets folder, the installed tree's, or the
// build tree's, from the program's own path.
#include "player/asset_root.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder under the system's temporary directory. The process id in
// its name keeps two test processes running at once out of each other's folders.
class AssetRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("cogmere-asset-root-" + std::to_string(::getpid()));
    // A run that ended before TearDown may have left folders here, and the look-up under test
    // depends on which folders exist.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void MakeFolder(const std::string& path) { fs::create_directories(root_ / path); }
  fs::path root_;
};

TEST_F(AssetRoot, ChoosesTheGivenThenTheInstalledThenTheBuildTreesFolder) {
  struct Case {
    const char* name;
    std::vector<std::string> folders;  // made before the look-up
    const char* program;
    std::optional<std::string> given;
    std::string expected;  // relative to the fixture root, or absolute when given
  };
  const Case cases[] = {
      {"installed", {"prefix/bin", "prefix/share/cogmere"}, "prefix/bin/cogmere", {}, "prefix/share/cogmere"},
      {"build tree", {"build/player", "build/assets"}, "build/player/cogmere", {}, "build/assets"},
      {"installed tree without resources", {"prefix/bin"}, "prefix/bin/cogmere", {}, "prefix/assets"},
      {"given wins over installed", {"prefix/bin", "prefix/share/cogmere"}, "prefix/bin/cogmere",
       std::string("/elsewhere/res"), "/elsewhere/res"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the first case's prefix/share/cogmere would still be there for "installed tree
    // without resources", which expects the fallback prefix/assets. MakeFolder creates the root
    // again along with its subfolders.
    fs::remove_all(root_);
    for (const std::string& folder : c.folders) MakeFolder(folder);
    const fs::path found = player::FindAssetRoot(c.given, root_ / c.program);
    const fs::path expected = c.given ? fs::path(c.expected) : root_ / c.expected;
    // Both sides are compared as normalised text, so a ".." in the result does not matter and the
    // folder need not exist: neither /elsewhere/res nor prefix/assets is made here.
    EXPECT_EQ(found.lexically_normal(), expected.lexically_normal());
  }
}

TEST_F(AssetRoot, WithoutTheProgramsPathReadsTheWorkingFolder) {
  // An empty program path gives no folder to start from, so the result stays relative.
  EXPECT_EQ(player::FindAssetRoot(std::nullopt, {}), fs::path("assets"));
}

TEST(ProgramPath, IsThisTestProgram) {
  // This pins the executable's file name: renaming the test binary means changing the text here
  // too.
  EXPECT_EQ(player::ProgramPath().filename(), "player_tests");
}

}  // namespace
