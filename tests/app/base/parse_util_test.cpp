/*
 * Covers the text parsers ParseEnum and ParseTodayTime and the map helpers of DictionaryUtil.
 * Neither parser throws on bad text: it logs an error and returns a fallback, UNKNOW or today's
 * midnight.
 */
#include "app/base/parse_util.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/base/client_version.h"
#include "app/core/game_type.h"
#include "engine/base/log.h"
#include "engine/time/wall_clock.h"

namespace {

TEST(ParseUtilEnum, NamesAndNumbersOfDefinedValues) {
  EXPECT_EQ(ParseUtil::ParseEnum<GameType>("SUDOKU"), GameType::SUDOKU);
  EXPECT_EQ(ParseUtil::ParseEnum<GameType>("FLOW"), GameType::FLOW);
  EXPECT_EQ(ParseUtil::ParseEnum<GameType>("3"), GameType::ESCAPE);
  // Spaces around the name are ignored.
  EXPECT_EQ(ParseUtil::ParseEnum<GameType>(" TANGRAM "), GameType::TANGRAM);
}

TEST(ParseUtilEnum, AnUnknownNameGivesUnknowAndIsLogged) {
  ScopedTestClient testClient;
  engine::LogCapture capture;
  // Names match by exact case, unlike enum values read through JsonHelper. "77" is a number, but
  // not that of a defined value, so it is refused too.
  for (const char* bad : {"sudoku", "Flow", "SUDOKUX", "77"}) {
    capture.Clear();
    EXPECT_EQ(ParseUtil::ParseEnum<GameType>(bad), GameType::UNKNOW) << bad;
    EXPECT_TRUE(capture.Contains(bad, engine::LogLevel::Error)) << bad;
  }
  capture.Clear();
  EXPECT_EQ(ParseUtil::ParseEnum<GameType>(""), GameType::UNKNOW);
  EXPECT_TRUE(capture.Lines().empty());  // an absent name is not an error
}

TEST(ParseUtilTodayTime, ColonsOfBothWidthsAndDoubledColons) {
  // The clock stands at 15:45, so a result that kept the current time of day would differ from
  // 8:05.
  engine::TestWallClock clock(engine::DateTime(2026, 3, 10, 15, 45, 0, engine::DateTimeKind::Local));
  const engine::DateTime expected = engine::WallClock::Now().Date().AddHours(8).AddMinutes(5);
  // The escaped bytes are the full-width colon in UTF-8. The literal is split before 05 because a
  // hex escape would otherwise swallow those digits. A doubled colon counts as one, and a fourth
  // part is ignored.
  for (const char* text : {"8:05:00", "8\xEF\xBC\x9A" "05\xEF\xBC\x9A" "00", "8::05:00", "08:05:00:99"}) {
    engine::DateTime parsed = ParseUtil::ParseTodayTime(text);
    EXPECT_EQ(parsed, expected) << text;
    EXPECT_EQ(parsed.Kind(), engine::DateTimeKind::Local) << text;
  }
}

TEST(ParseUtilTodayTime, AnIncompleteTextGivesMidnightAndIsLogged) {
  ScopedTestClient testClient;
  engine::LogCapture capture;
  engine::TestWallClock clock(engine::DateTime(2026, 3, 10, 15, 45, 0, engine::DateTimeKind::Local));
  // Too few parts, no text, no numbers, then an hour and a minute out of range.
  for (const char* bad : {"8:05", "", "a:b:c", "25:00:00", "8:60:00"}) {
    capture.Clear();
    EXPECT_EQ(ParseUtil::ParseTodayTime(bad), engine::WallClock::Now().Date()) << bad;
    EXPECT_TRUE(capture.Contains("ParseTodayTime", engine::LogLevel::Error)) << bad;
  }
}

TEST(DictionaryUtil, SetReplacesAndAddIfAbsentKeeps) {
  std::map<std::string, int> views{{"home", 1}};
  DictionaryUtil::AddIfAbsent(views, "home", 2);
  EXPECT_EQ(views.at("home"), 1);
  // Set returns the map it was given, so calls can be chained.
  EXPECT_EQ(&DictionaryUtil::Set(views, "home", 3), &views);
  EXPECT_EQ(views.at("home"), 3);
  DictionaryUtil::AddIfAbsent(views, "shop", 4);
  EXPECT_EQ(views.at("shop"), 4);
}

}  // namespace
