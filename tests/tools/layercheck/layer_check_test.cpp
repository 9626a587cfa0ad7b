// The layer check: on a small fixture tree it names the file and line of every include and the
// CMakeLists.txt of every link that goes up, sideways, beyond a row's limit or across an apart
// row; and the project's own table puts each planned folder in the layer the team agreed on.
#include "tools/layercheck/layer_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Root handed to Check. Findings name files relative to it, so the expected texts below hold no
// path of the machine that runs the tests.
const fs::path kFixture = fs::path(COGMERE_SOURCE_DIR) / "tests/tools/layercheck/fixture";

// A file that cannot be opened reads as empty text, and empty text parses to an empty table with
// no error. A wrong path therefore shows up in the findings a test expects, not here.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

layercheck::Table LoadTable(const fs::path& path) {
  std::vector<std::string> errors;
  layercheck::Table table = layercheck::ParseTable(ReadFile(path), errors);
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. The
  // test goes on with whatever rows did parse.
  EXPECT_THAT(errors, ::testing::IsEmpty()) << path;
  return table;
}

// ElementsAre fixes both the number and the order of the findings, and the order is that of
// Check's passes: layer links first, then the links of engine-free folders, then includes by
// folder, file and line, and last the mirrored tests. Moving a pass in Check breaks this list even
// when the same findings come out.
TEST(LayerCheck, NamesEveryUseAgainstTheTableInTheFixtureTree) {
  const layercheck::Table table = LoadTable(kFixture / "layers.txt");
  EXPECT_THAT(
      layercheck::Check(kFixture, table),
      ElementsAre(
          "games/g1/CMakeLists.txt: links games/g2: games/g1 and games/g2 are apart in layer 4 "
          "and may not use each other",
          "games/g2/CMakeLists.txt: links high: high is at layer 3, and games/g2 may use layers "
          "up to 2 only",
          "games/g2/CMakeLists.txt: links view: view is at layer 3, and games/g2 may use layers "
          "up to 2 only",
          "orphan/CMakeLists.txt: the folder orphan has no row in the layer table "
          "(cmake/CogmereLayers.cmake)",
          "games/g1/model/CMakeLists.txt: links mid: an engine-free folder may use only low",
          "games/g1/model/CMakeLists.txt: links SDL2: an engine-free folder may link only json",
          "games/g1/x.cpp:2: includes \"games/g2/y.h\": games/g1 and games/g2 are apart in layer "
          "4 and may not use each other",
          "games/g1/model/m.h:2: includes \"games/g1/x.h\": an engine-free folder may use only low",
          "games/g1/model/m.h:2: includes \"games/g1/x.h\": games/g1/model does not link games/g1",
          "games/g1/model/m.h:6: includes <SDL2/SDL.h>: an engine-free folder may include only the "
          "standard library and nlohmann/",
          "games/g1/model/m.h:7: includes \"mid/b.h\": an engine-free folder may use only low",
          "games/g2/y.h:2: includes \"view/v.h\": view is at layer 3, and games/g2 may use layers "
          "up to 2 only",
          "mid/b.cpp:3: includes \"high/c.h\": high is at layer 3, above mid at layer 2",
          "mid/b.cpp:4: includes \"peer/p.h\": mid does not link peer",
          "mid/b.cpp:9: includes \"b.h\": spell it from the repository root (\"mid/b.h\")",
          "tests/games/g1/t.cpp:3: includes \"games/g2/y.h\": a test of games/g1 may not use games/g2",
          "tests/other/u.cpp:3: includes \"games/g2/y.h\": the file uses games/g1 already and may not use "
          "games/g2 too"));
}

TEST(LayerCheck, AcceptsTheFixtureOnceItsUpwardAndSidewaysUsesAreGone) {
  // The same table without the uses that go against it: the tree itself is then accepted,
  // so every finding above comes from one of those uses.
  layercheck::Table table = LoadTable(kFixture / "layers.txt");
  // Check starts from the folders in the table and not from those on disk, so erasing a module
  // takes its links and sources out of the check while its files stay in the tree.
  table.modules.erase("orphan");
  table.modules.erase("games/g1");
  table.modules.erase("games/g1/model");
  table.modules.erase("games/g2");
  // The mirror pass works from patterns and rows alone, so erasing the game modules would not
  // silence its findings on the two files under tests/.
  table.mirrors.clear();
  // With the link in place, "mid does not link peer" can no longer be the reason, and only the
  // layers decide whether mid may use peer.
  table.modules["mid"].links.push_back("peer");
  // Leaves mid alone in the second row, so that peer takes its layer from the row added next.
  table.rows[1].patterns = {"mid"};
  table.rows.push_back({5, 0, false, {"peer"}});  // peer above mid: mid may not use it
  EXPECT_THAT(layercheck::Check(kFixture, table),
              ElementsAre("mid/CMakeLists.txt: links peer: peer is at layer 5, above mid at layer 2",
                          "mid/b.cpp:3: includes \"high/c.h\": high is at layer 3, above mid at layer 2",
                          "mid/b.cpp:4: includes \"peer/p.h\": peer is at layer 5, above mid at layer 2",
                          "mid/b.cpp:9: includes \"b.h\": spell it from the repository root (\"mid/b.h\")"));
  // The same row moves from layer 5 to layer 1. Peer is now below mid at layer 2 and linked by it,
  // so both findings about peer must go.
  table.rows.back().layer = 1;
  table.modules["high"].links.clear();
  // With peer below mid the sideways include is gone; high, which now links nothing, may
  // include neither mid nor low.
  EXPECT_THAT(layercheck::Check(kFixture, table),
              ElementsAre("high/c.h:2: includes \"mid/b.h\": high does not link mid",
                          "high/c.h:3: includes \"low/a.h\": high does not link low",
                          "mid/b.cpp:3: includes \"high/c.h\": high is at layer 3, above mid at layer 2",
                          "mid/b.cpp:9: includes \"b.h\": spell it from the repository root (\"mid/b.h\")"));
}

TEST(LayerCheck, RefusesMalformedTableLines) {
  std::vector<std::string> errors;
  const layercheck::Table table = layercheck::ParseTable(
      "layer x 0 - a\nlayer 2 0 sideways b\nmodule a\nrow 3\n\nmodule a code\nmodel uses low\nmirror tests\n"
      "model g/*/model uses low engine system fmt/ libs json\n",
      errors);
  // ASSERT stops the test here on a wrong count, before the lines below index past the end of the
  // vector.
  ASSERT_EQ(errors.size(), 6u);
  EXPECT_THAT(errors[0], HasSubstr("line 1"));
  EXPECT_THAT(errors[1], HasSubstr("line 2"));
  EXPECT_THAT(errors[2], HasSubstr("line 3"));
  EXPECT_THAT(errors[3], HasSubstr("line 4"));
  EXPECT_THAT(errors[4], HasSubstr("line 7"));
  EXPECT_THAT(errors[5], HasSubstr("line 8"));
  ASSERT_EQ(table.models.size(), 1u);
  EXPECT_THAT(table.models[0].uses, ElementsAre("low", "engine"));
  EXPECT_THAT(table.models[0].system, ElementsAre("fmt/"));
  EXPECT_THAT(table.models[0].libs, ElementsAre("json"));
}

// The project's table as the build wrote it from cmake/CogmereLayers.cmake.
class ProjectTable : public ::testing::Test {
 protected:
  // The table is read once for the whole suite and shared by its tests, so a test must not change
  // it.
  static void SetUpTestSuite() { table_ = LoadTable(COGMERE_LAYER_TABLE); }
  // Layers in the project's table start at 1, which leaves 0 free to mean that no row names the
  // folder.
  static int LayerOf(const std::string& folder) {
    const layercheck::Row* row = layercheck::RowOf(table_, folder);
    return row ? row->layer : 0;
  }
  static inline layercheck::Table table_;
};

TEST_F(ProjectTable, PutsEveryPlannedFolderInItsLayer) {
  // The cases with 0 at the end are parents whose children have rows: a pattern covers a folder
  // only when the folder has at least as many names as the pattern, so games/pipe gets nothing
  // from the row that places games/pipe/plumber.
  const std::pair<const char*, int> cases[] = {
      {"engine/core", 1},         {"engine/render", 1},        {"app/core", 2},
      {"app/base", 2},            {"app/views", 2},            {"app/locale/view", 2},
      {"data/proto", 3},          {"data/player", 3},          {"services/sdk", 4},
      {"services/ads", 4},        {"services/notify", 4},      {"services/mail", 4},
      {"economy/rewards", 5},     {"economy/gifts", 5},        {"frontend/shell", 6},
      {"frontend/dialogs", 6},    {"frontend/services", 7},    {"frontend/economy", 8},
      {"frontend/home", 9},       {"frontend/gameview", 9},    {"startup/launcher", 10},
      {"startup/debug", 10},      {"games/kit", 11},           {"games/kit/model", 11},
      {"games/pipe/plumber", 12}, {"games/linelink/flow", 12}, {"games/linelink/flow/model", 12},
      {"games/registry", 13},     {"tools/packer", 14},        {"player", 14},
      {"frontend/common", 0},     {"economy", 0},              {"games/pipe", 0},
  };
  for (const auto& [folder, layer] : cases) EXPECT_EQ(LayerOf(folder), layer) << folder;
}

TEST_F(ProjectTable, AllowsAndRefusesThePlannedUses) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // The plumber cases show a limit with an exception. Folders up to frontend/shell at layer 6 are
  // allowed and frontend/services at layer 7 is refused, though both are below layer 12. Yet
  // games/kit at layer 11 is allowed, which only the row's `also` list can grant.
  const Case cases[] = {
      {"games/pipe/plumber", "frontend/shell", true},
      {"games/pipe/plumber", "economy/rewards", true},
      {"games/pipe/plumber", "services/ads", true},
      {"games/pipe/plumber", "games/pipe/plumber/model", true},
      {"games/pipe/plumber", "games/kit", true},
      {"games/pipe/plumber", "games/kit/model", true},
      {"games/kit", "games/pipe/plumber", false},
      {"games/kit", "frontend/home", false},
      {"tools/packer", "games/kit/model", true},
      {"games/pipe/plumber", "games/linelink/flow", false},
      {"games/pipe/plumber", "frontend/home", false},
      {"games/pipe/plumber", "frontend/economy", false},
      {"games/pipe/plumber", "frontend/services", false},
      {"games/pipe/plumber", "startup/launcher", false},
      {"games/registry", "games/pipe/plumber", true},
      {"frontend/economy", "frontend/shell", true},
      {"frontend/economy", "frontend/services", true},
      {"frontend/shell", "frontend/economy", false},
      {"frontend/shell", "services/ads", true},
      {"frontend/services", "frontend/economy", false},
      {"frontend/home", "frontend/economy", true},
      {"startup/launcher", "frontend/home", true},
      {"frontend/home", "startup/launcher", false},
      {"data/player", "app/views", true},
      {"data/content", "services/analytics", false},
      {"app/views", "services/analytics", false},
      {"player", "games/registry", true},
      {"tools/packer", "games/registry", true},
  };
  // Refusal answers with an empty text when a use is allowed, and also when either folder has no
  // row. A case marked false therefore proves as well that both of its folders are in the table.
  for (const Case& c : cases) {
    EXPECT_EQ(layercheck::Refusal(table_, c.from, c.to).empty(), c.allowed)
        << c.from << " -> " << c.to << ": " << layercheck::Refusal(table_, c.from, c.to);
  }
}

}  // namespace
