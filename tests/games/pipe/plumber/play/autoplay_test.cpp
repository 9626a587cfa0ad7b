// Every shipped pipe level played to a win through the screen: a tap at each cell's place, as
// often as its pipes need, and the level manager told of every win.
#include "play_fixture.h"

namespace plumber_play {
namespace {

TEST_F(PlumberPlayTest, EveryShippedLevelIsWonThroughTheInputPath) {
  int won = 0;
  for (int section = 1; section <= 4; ++section) {
    const int count = GameContentManager::Instance().GetSectionLevelCount(GameType::PLUMBER, section);
    ASSERT_EQ(count, 30) << section;
    Start(section, 0);
    for (int level = 0; level < count; ++level) {
      if (level > 0) {
        LevelManager::currentLevel = level;
        LevelManager::GetLoader().LoadLevel(section, level);
        Frames(2);
      }
      ASSERT_EQ(Model().CurrentLevel().Id, level) << section << "/" << level;
      ASSERT_FALSE(Model().IsCompleted()) << section << "/" << level;
      PlayToWin();
      ASSERT_TRUE(Model().IsCompleted()) << section << "/" << level;
      Seconds(0.6);
      ASSERT_EQ(completed, ++won) << section << "/" << level;
    }
  }
  EXPECT_EQ(won, 120);
}

}  // namespace
}  // namespace plumber_play
