// A child process plays a scripted series of completions, coin changes and experience gains
// over a preference file and reports each change once the call that stored it has returned;
// the parent kills it with SIGKILL at a random moment, many times over, and checks after each
// kill that the reopened save data is readable and holds every reported change.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/core/json_helper.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "engine/base/scoped_default.h"
#include "engine/io/preferences.h"
#include "tests/data/content/temp_folder.h"

namespace {

std::shared_ptr<ServerData> CrashSettings() {
  auto settings = std::make_shared<ServerData>();
  settings->global = std::make_shared<GlobalSettings>();
  settings->global->initialCoin = 50;
  settings->userLevel = std::make_shared<PlayerLevelConfig>();
  settings->userLevel->level = "1,2,3,4,5,6,7,8,9,10";
  settings->userLevel->experience = "10,10,10,10,10,10,10,10,10,10";
  settings->userLevel->coin = "1,1,1,1,1,1,1,1,1,1";
  settings->userLevel->Init();
  return settings;
}

void Report(int fd, const std::string& line) {
  std::string text = line + "\n";
  // One write of less than PIPE_BUF bytes: a line reaches the parent whole or not at all.
  if (write(fd, text.data(), text.size()) < 0) _exit(3);
}

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& file, int fd) {
  auto prefs = engine::Preferences::Open(file);
  engine::Preferences::SetDefault(prefs.get());
  GameData::Unload();
  PlayerHooks::Reset();
  GameData::Initialize(CrashSettings());
  for (int step = 0; step < 600; ++step) {
    PlayerInfo& player = GameData::GetPlayerData();
    switch (step % 3) {
      case 0: {
        int level = GameData::GetCompletedLevelCount(GameType::FLOW, 0);
        bool stored = GameData::SetLevelCompleted(GameType::FLOW, 0, level);
        GameData::SetLastLevel(GameType::FLOW, 0, level + 1);
        if (stored) Report(fd, "L " + std::to_string(level));
        break;
      }
      case 1:
        player.AddCoin(3, CoinChangeType::video);
        Report(fd, "C " + std::to_string(player.GetCoin()));
        break;
      default:
        player.AddExp(4, XpChangeType::daily);
        Report(fd, "X " + std::to_string(player.GetLevel()) + " " + std::to_string(player.GetExp()));
        break;
    }
  }
  _exit(0);
}

TEST(SaveDataCrashTest, EveryReportedChangeSurvivesAKillAtAnyMoment) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "prefs.sqlite3";
  std::mt19937 random(20261230);
  int lastCompleted = -1;
  int lastCoin = 0;
  std::pair<int, std::int64_t> lastLevelExp{0, 0};
  int reports = 0;

  for (int round = 0; round < 30; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      PlayUntilKilled(file, pipeFds[1]);
    }
    close(pipeFds[1]);
    // Kill while the script runs, however loaded the machine is: wait for a few reports
    // first, then a little longer, so the kill lands at a random point between stores.
    std::string received;
    char buffer[4096];
    const long wanted = std::uniform_int_distribution<int>(1, 12)(random);
    while (std::count(received.begin(), received.end(), '\n') < wanted) {
      ssize_t n = read(pipeFds[0], buffer, sizeof(buffer));
      if (n <= 0) break;
      received.append(buffer, static_cast<size_t>(n));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof(buffer))) > 0;) received.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    std::istringstream lines(received);
    std::string kind;
    while (lines >> kind) {
      ++reports;
      if (kind == "L") {
        lines >> lastCompleted;
      } else if (kind == "C") {
        lines >> lastCoin;
      } else {
        lines >> lastLevelExp.first >> lastLevelExp.second;
      }
    }

    auto prefs = engine::Preferences::Open(file);
    engine::ScopedDefault<engine::Preferences> scope(*prefs);
    GameData::Unload();
    std::string text = prefs->GetText("PUZZLE_GAMEDATA");
    // A child killed before its first store leaves nothing, which is a fresh install.
    if (reports == 0 && text.empty()) continue;
    ASSERT_FALSE(text.empty()) << "round " << round;
    ASSERT_NO_THROW(JsonHelper::Deserialize<GameData>(text)) << text;
    EXPECT_FALSE(prefs->HasKey("PUZZLE_GAMEDATA_UNREADABLE")) << "round " << round;
    GameData& data = GameData::Instance();
    EXPECT_FALSE(data.NewPlayer);
    EXPECT_GE(GameData::GetCompletedLevelCount(GameType::FLOW, 0), lastCompleted + 1) << "round " << round;
    EXPECT_GE(GameData::GetPlayerData().GetCoin(), lastCoin) << "round " << round;
    std::pair<int, std::int64_t> stored{GameData::GetPlayerData().GetLevel(), GameData::GetPlayerData().GetExp()};
    EXPECT_GE(stored, lastLevelExp) << "round " << round;
    GameData::Unload();
  }
  // The kills must have landed while the script was running, not only before it started.
  EXPECT_GE(reports, 30);
}

}  // namespace
