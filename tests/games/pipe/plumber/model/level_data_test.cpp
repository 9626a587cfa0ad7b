// Level records: the JSON form, the validity and range tests, and refusals of bad input.
#include <gtest/gtest.h>

#include "app/core/core_log.h"
#include "app/core/json_helper.h"
#include "engine/base/log.h"
#include "level_fixture.h"

namespace {

using namespace plumber_test;

TEST(LevelData, ValidityNeedsListsAndSidesOfFive) {
  PlumberLevelData level = LevelBuilder(5, 5).Source(0, 1, PipeColorType::Blue).Pipe(3, 1, 1).Destination(2, 2, PipeColorType::Blue).Build();
  EXPECT_TRUE(level.IsValid());
  EXPECT_FALSE(level.IsIncomplete());
  // Four rows are one too few, even with all three lists filled.
  level.MaxRow = 4;
  EXPECT_FALSE(level.IsValid());
  PlumberLevelData empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_TRUE(empty.IsIncomplete());
  // Sizes alone do not make a level complete; the lists are still empty.
  PlumberLevelData sized(6, 6);
  EXPECT_TRUE(sized.IsIncomplete());
}

TEST(LevelData, KindComesFromTheCellLists) {
  PlumberLevelData level(5, 5);
  // Cell 7 stands in both lists on purpose, to pin which list is asked first.
  level.Sources = {3, 7};
  level.Destinations = {7, 9};
  EXPECT_EQ(level.GetPipeKind(3), PipeKind::First);
  EXPECT_EQ(level.GetPipeKind(7), PipeKind::First) << "a source wins over a destination";
  EXPECT_EQ(level.GetPipeKind(9), PipeKind::Last);
  EXPECT_EQ(level.GetPipeKind(4), PipeKind::Normal);
  level.ClearLists();
  EXPECT_TRUE(level.Sources.empty() && level.Destinations.empty() && level.Pipes.empty());
}

TEST(LevelData, JsonRoundTripWithTheStoredNames) {
  PlumberSectionData section;
  section.Id = 3;
  section.Levels.push_back(TopRow().Build());
  const std::string text = JsonHelper::ToJson(section);
  // Pins the stored key names, their order and blue written as 0. The round trip alone would still
  // pass if writer and reader were renamed together, but level files already stored would no
  // longer load.
  EXPECT_NE(text.find("\"Levels\":[{\"Id\":0,\"Pipes\":[{\"PipeNumber\":1,\"TargetFront\":1,\"CurrentFront\":1,"
                      "\"eColor\":0,\"Value\":0}"),
            std::string::npos)
      << text;
  auto back = ParseSection(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Id, 3);
  ASSERT_EQ(back->Levels.size(), 1u);
  EXPECT_EQ(back->Levels[0], section.Levels[0]);
}

// A missing key is no parse error. The section loads, MaxCell keeps its -1, and the level is
// turned down only later by the validity test inside RefusalReason.
TEST(LevelData, MissingKeysKeepTheEmptyValues) {
  auto section = ParseSection(R"({"Id":1,"Levels":[{"Id":0,"Pipes":[{"PipeNumber":3,"Value":1}],"Sources":[0],
                                  "Destinations":[2],"MaxRow":5}]})");
  ASSERT_TRUE(section);
  const PlumberLevelData& level = section->Levels[0];
  EXPECT_EQ(level.MaxCell, -1);
  EXPECT_FALSE(level.IsValid());
  EXPECT_NE(RefusalReason(level, 0).find("关卡数据基本校验失败："), std::string::npos);
}

TEST(LevelData, TextThatIsNoSectionIsRefusedAndLogged) {
  // In turn: no JSON at all, an array as the root, text where the Id number belongs, and an object
  // where the level list belongs.
  for (const char* text : {"not json", "[1,2]", R"({"Id":"x"})", "{\"Levels\":{}}"}) {
    // A new capture for each text, so the count of one error line is per text and not a running
    // total.
    engine::LogCapture capture;
    EXPECT_FALSE(ParseSection(text)) << text;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << text;
  }
}

TEST(LevelData, ValuesOutOfRangeAreRefused) {
  // The spoil functions are plain function pointers, so their lambdas cannot capture anything.
  struct Case { const char* what; void (*spoil)(PlumberLevelData&); const char* fragment; };
  // The bad values mostly sit just outside the limits: a 5 x 5 board has cells 0 to 24, pipe
  // numbers run from 1 to 5 and fronts from 1 to 4. Pipes[1] is the first straight and Pipes[0]
  // the source. The source and destination lists are tested apart from the pipes' own cells.
  const Case cases[] = {
      {"cell past the board", [](PlumberLevelData& l) { l.Pipes[1].Value = 25; }, "Value 25"},
      {"negative cell", [](PlumberLevelData& l) { l.Pipes[1].Value = -1; }, "Value -1"},
      {"pipe number 0", [](PlumberLevelData& l) { l.Pipes[1].PipeNumber = 0; }, "PipeNumber 0"},
      {"pipe number 6", [](PlumberLevelData& l) { l.Pipes[1].PipeNumber = 6; }, "PipeNumber 6"},
      {"front 0", [](PlumberLevelData& l) { l.Pipes[1].CurrentFront = 0; }, "fronts"},
      {"target 5", [](PlumberLevelData& l) { l.Pipes[1].TargetFront = 5; }, "fronts"},
      {"colour 7", [](PlumberLevelData& l) { l.Pipes[0].eColor = static_cast<PipeColorType>(7); }, "eColor 7"},
      {"source off the board", [](PlumberLevelData& l) { l.Sources[0] = 30; }, "source cell 30"},
      {"destination off the board", [](PlumberLevelData& l) { l.Destinations[0] = -3; }, "destination cell -3"},
      {"board too large", [](PlumberLevelData& l) { l.MaxRow = 11; }, "board size 11x5"},
  };
  for (const Case& c : cases) {
    // Each case starts from a good level and spoils one value, so the reason found can only come
    // from that value.
    PlumberLevelData level = TopRow().Build();
    c.spoil(level);
    const std::string reason = RefusalReason(level, 0);
    EXPECT_NE(reason.find(c.fragment), std::string::npos) << c.what << ": " << reason;
  }
  // The unspoiled level gives an empty reason, which is how callers recognise a level that may be
  // played.
  EXPECT_EQ(RefusalReason(TopRow().Build(), 0), "");
}

TEST(LevelData, LevelMustStandWhereItsIdSays) {
  PlumberLevelData level = TopRow().Build();
  level.Id = 2;
  // The second argument is the level's index in its section; Id 2 is refused at index 1 and
  // accepted at index 2.
  EXPECT_NE(RefusalReason(level, 1).find("position 1"), std::string::npos);
  EXPECT_EQ(RefusalReason(level, 2), "");
}

}  // namespace
