// The sliding-block level store: a section's pack read line by line whatever its line ends, and
// every line that cannot be played refused with its reason in its place.
#include <gtest/gtest.h>

#include "games/gridlogic/glidebar/gd_level_store.h"

namespace {

TEST(GdLevelStoreTest, LineEndsAndBlankLinesGiveTheSameLevels) {
  const char* texts[] = {
      "6,0|2|0|2\r\n6,0|2|1|2,1|0|3|3\r\n",
      "6,0|2|0|2\n\n6,0|2|1|2,1|0|3|3",
      "6,0|2|0|2\r6,0|2|1|2,1|0|3|3\r\r",
  };
  for (const char* text : texts) {
    const auto read = GdLevelStore::ReadText(text);
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.Count(), 2) << text;
    EXPECT_EQ(read.Get(0)->ToLine(), "6,0|2|0|2");
    EXPECT_EQ(read.Get(1)->ToLine(), "6,0|2|1|2,1|0|3|3");
  }
}

TEST(GdLevelStoreTest, UnplayableLinesAreRefusedInTheirPlace) {
  const auto read = GdLevelStore::ReadText(
      "6,0|2|0|2\n"
      "6,0|2|5|2\n"            // off the board
      "6,0|2|0|2,1|1|1|2\n"    // overlapping
      "6,1|0|0|2\n"            // a vertical target
      "6,0|2|0|2,1|0|4|4\n"    // four cells
      "garbage\n"
      "6,0|2|1|2\n");
  ASSERT_EQ(read.Count(), 7);
  EXPECT_NE(read.Get(0), nullptr);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(read.Get(i), nullptr) << i;
    EXPECT_FALSE(read.Refusal(i).empty()) << i;
  }
  EXPECT_NE(read.Get(6), nullptr) << "the levels after a refused one keep their numbers";
  EXPECT_NE(read.Refusal(7).find("no level"), std::string::npos);
  EXPECT_FALSE(GdLevelStore::ReadText("").Refusal(0).empty()) << "an empty section";
}

}  // namespace
