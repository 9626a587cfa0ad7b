// The committed sections come from the level tool with fixed seeds: running its script again
// writes the same files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// compares two reads must first check that there is any text.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UnrollBallLevelgenTest, TheScriptWritesTheCommittedSectionsAgain) {
  // The process id in the name keeps test runs that overlap from writing into each other's folder.
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("unrollball_levels_" + std::to_string(::getpid()));
  std::filesystem::create_directories(out);
  // The single quotes keep a folder name with spaces as one argument. Only standard output is
  // dropped, so the script's error messages still reach the test log.
  const std::string command = std::string(COGMERE_SOURCE_DIR) + "/games/gridlogic/unrollball/cli/make_levels.sh '" +
                              COGMERE_BINARY_DIR + "' '" + out.string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int section = 1; section <= 4; ++section) {
    const std::string name = "unrollball_" + std::to_string(section) + ".json";
    const std::string made = Read(out / name);
    // Without this check a section missing on both sides would pass, because two failed reads
    // compare equal.
    EXPECT_FALSE(made.empty()) << name;
    EXPECT_EQ(made, Read(std::filesystem::path(COGMERE_SOURCE_DIR) / "content/levels" / name)) << name;
  }
  std::filesystem::remove_all(out);
}

TEST(UnrollBallLevelgenTest, APlanThatCannotBeMetFailsAndWritesNothing) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("unrollball_impossible_" + std::to_string(::getpid()) + ".json");
  const std::string tool = std::string(COGMERE_BINARY_DIR) + "/games/gridlogic/unrollball/cli/unrollball_levelgen";
  // A track of 17 cells on a board of 16: every round gives up at once.
  const std::string impossible = tool + " --size 4 --path 17 --tries 3 --count 2 --out '" + out.string() + "' 2> /dev/null";
  EXPECT_NE(std::system(impossible.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(out));
  // The same output path is used again, so the last check covers both refused runs.
  const std::string outOfRange = tool + " --size 9 --out '" + out.string() + "' 2> /dev/null";
  EXPECT_NE(std::system(outOfRange.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
