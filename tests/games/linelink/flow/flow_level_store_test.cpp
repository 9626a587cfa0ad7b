// The flow level store over a real content store with enciphered packs.
#include <gtest/gtest.h>

#include "games/linelink/flow/flow_level_store.h"
#include "games/registry/game_loaders.h"
#include "tests/data/content/content_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

// Writes level packs, asks the shared store for their boards, and checks splitting, numbering,
// refusal and reuse. A section is read on its first request and then kept, so a test must call
// Pack before it first asks for that section. What the store keeps is shared between tests, hence
// the reset on both sides of each one. Refused levels and empty sections give null and an error in
// log_.
class FlowStore : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    FlowLevelStore::ResetShared();
    InitStore(Catalogue({Game("FLOW", {1, 2, 3, 4})}));
  }
  void TearDown() override {
    FlowLevelStore::ResetShared();
    ContentFixture::TearDown();
  }
  void Pack(int section, const std::string& text) {
    WriteAsset("leveldata/FLOW_" + std::to_string(section) + ".bytes", Encode(text));
  }
};

constexpr const char* kSmall = "0|2,0&2&3&1";
constexpr const char* kExample = "0|3,0&1&2&5&4|3&6&7&8";

TEST_F(FlowStore, SplitsTheSectionAtEveryLineBreak) {
  Pack(1, std::string(kSmall) + "\r\n\r\n" + kExample + "\n");
  const FlowLevelStore::Section& levels = FlowLevelStore::GetSection(1);
  ASSERT_EQ(levels.Count(), 2);
  EXPECT_EQ(flow::FlowGraph::Serialize(**levels.Get(0)), kSmall);
  EXPECT_EQ(flow::FlowGraph::Serialize(**levels.Get(1)), kExample);
}

TEST_F(FlowStore, HandsOutTheSameResetBoardAndClampsPastTheEnd) {
  std::string text;
  for (int side = 2; side < 12; ++side) {
    // One snake per level: row by row, alternating direction.
    std::string line = "0|" + std::to_string(side) + ",";
    for (int r = 0; r < side; ++r) {
      for (int c = 0; c < side; ++c) {
        // Odd rows run backwards so that consecutive cells stay neighbours: for side 3 the line
        // goes 0 1 2, then 5 4 3, then 6 7 8.
        int col = r % 2 == 0 ? c : side - 1 - c;
        if (r + c > 0) line += "&";
        line += std::to_string(r * side + col);
      }
    }
    text += line + "\n";
  }
  Pack(2, text);
  // Sides 2 to 11 make ten levels, so 99 is clamped to index 9, whose side is 11.
  flow::FlowGraph* last = FlowLevelStore::GetLevel(2, 99);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Side(), 11);
  EXPECT_EQ(FlowLevelStore::GetLevel(2, 9), last);

  // The same object comes back reset, and the pack is not read again.
  last->VertexAt(0)->reachable = false;
  last->VertexAt(1)->SetHead(last->VertexAt(0));
  // If this one-level pack were read, index 9 would be clamped to a 2 x 2 board, so getting the
  // old pointer back proves the section was kept.
  Pack(2, kSmall);
  flow::FlowGraph* again = FlowLevelStore::GetLevel(2, 9);
  EXPECT_EQ(again, last);
  EXPECT_TRUE(again->VertexAt(0)->reachable);
  EXPECT_EQ(again->VertexAt(1)->GetHead(), nullptr);
  EXPECT_EQ(FlowLevelStore::GetLevel(2, 0)->Side(), 2);
}

TEST_F(FlowStore, RefusesBadLevelsInTheirPlaceAndEmptySections) {
  // Indexes 1 to 5 fail in turn for the type, a cell outside the board, a repeated cell, a path of
  // one cell and a missing header. Each keeps its place, so the last level is number 6.
  Pack(3, std::string(kSmall) + "\n1|3,0&1\n0|3,0&9\n0|3,0&1|1&2\n0|3,4\nnot a level\n" + kExample + "\n");
  EXPECT_NE(FlowLevelStore::GetLevel(3, 0), nullptr);
  for (int bad = 1; bad <= 5; ++bad) {
    EXPECT_EQ(FlowLevelStore::GetLevel(3, bad), nullptr) << bad;
    EXPECT_TRUE(log_.Contains("flow section 3 level " + std::to_string(bad) + " refused", engine::LogLevel::Error)) << bad;
  }
  // The good level after the bad ones keeps its number.
  ASSERT_NE(FlowLevelStore::GetLevel(3, 6), nullptr);
  EXPECT_EQ(flow::FlowGraph::Serialize(*FlowLevelStore::GetLevel(3, 6)), kExample);
  // Only indexes past the end are clamped; a negative one gives null.
  EXPECT_EQ(FlowLevelStore::GetLevel(3, -1), nullptr);

  // A section without a pack, or with only blank lines.
  EXPECT_EQ(FlowLevelStore::GetLevel(4, 0), nullptr);
  EXPECT_TRUE(log_.Contains("flow section 4 has no levels", engine::LogLevel::Error));
  // Blank lines are dropped in splitting, so this section has no level to clamp to.
  Pack(1, "\r\n\n");
  EXPECT_EQ(FlowLevelStore::GetLevel(1, 0), nullptr);
  EXPECT_TRUE(log_.Contains("flow section 1 has no levels", engine::LogLevel::Error));
}

TEST_F(FlowStore, TheRegistryMakesTheStoreForFlow) {
  // The games must be registered before CreateLoader can find the one for FLOW.
  test_support::RegisterGames();
  auto loader = LevelManager::CreateLoader(GameType::FLOW);
  auto* store = dynamic_cast<FlowLevelStore*>(loader.get());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->SceneName(), "FlowGamePlay");
  // The model's lines now reach the game's log.
  flow::FlowGraph::CreateGrid(2)->Solve({"0", "1"});
  EXPECT_TRUE(log_.Contains("success", engine::LogLevel::Error));
  // The sink belongs to the model, not to this fixture, so it is removed here to keep it from
  // staying in place for later tests.
  flow::SetLogSink(nullptr);
}

}  // namespace
