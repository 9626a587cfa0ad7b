// The committed pipe packs are exactly what the level tool makes with its default seed, so a
// reviewer can regenerate and compare them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/pipe/plumber/model/pipe_recording.h"
#include "games/pipe/plumber/cli/level_plans.h"

namespace {

// Regenerates each pipe pack with the default seed, compares its text with the committed file, and
// separately checks that the level plans get no smaller. The file is read in binary mode so that
// no line-ending translation can hide or cause a difference; one that cannot be opened reads as
// empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PlumberLevels, CommittedPacksAreTheToolsOutput) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto scratch = std::filesystem::temp_directory_path() / ("plumber_reproduce_" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  for (int section = 1; section <= plumber_levels::kSections; ++section) {
    Plumber::PipeRecording::ResetForTests();
    std::string error;
    auto data = plumber_levels::MakeSection(section, plumber_levels::kDefaultSeed, scratch, error);
    ASSERT_TRUE(data) << error;
    const auto file = std::filesystem::path(COGMERE_SOURCE_DIR) / "content" / "levels" /
                      ("plumber_" + std::to_string(section) + ".json");
    EXPECT_EQ(plumber_levels::SectionText(*data), ReadFile(file))
        << file << " differs: run build/games/pipe/plumber/cli/plumber_levels from the repository root";
  }
  std::filesystem::remove_all(scratch);
}

TEST(PlumberLevels, PlansGrowInSizeAndColours) {
  // Carried over from section to section, so the first level of a section may not be smaller than
  // the last of the one before; equal sizes pass.
  int previous = 0;
  for (int section = 1; section <= plumber_levels::kSections; ++section) {
    for (int i = 0; i < plumber_levels::kLevelsPerSection; ++i) {
      const Plumber::LevelPlan plan = plumber_levels::PlanFor(section, i);
      EXPECT_GE(plan.size, previous) << section << "/" << i;
      previous = plan.size;
    }
  }
  // The two ends of the range are pinned: size 5 with a guide and a single network at the start,
  // size 10 at the end.
  EXPECT_EQ(plumber_levels::PlanFor(1, 0).size, 5);
  EXPECT_TRUE(plumber_levels::PlanFor(1, 0).guide);
  EXPECT_EQ(plumber_levels::PlanFor(1, 0).networks.size(), 1u);
  EXPECT_EQ(plumber_levels::PlanFor(4, 29).size, 10);
}

}  // namespace
