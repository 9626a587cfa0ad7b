// The editor's cycle: the working file, level selection, size changes, check, shuffle, save,
// and a level designed by hand that the game then plays to a win.
#include <fstream>

#include "editor_fixture.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "games/pipe/plumber/model/board.h"
#include "games/pipe/plumber/model/solution.h"
#include "tests/support/games/unreadable_file.h"

namespace {

using namespace plumber_test;
using C = PipeColorType;

// The same pipes in the same fronts and cells; normal pipes load without a colour of their own.
bool SameLayout(const PlumberLevelData& a, const PlumberLevelData& b) {
  if (a.Sources != b.Sources || a.Destinations != b.Destinations || a.Pipes.size() != b.Pipes.size()) return false;
  for (size_t i = 0; i < a.Pipes.size(); ++i) {
    const auto &p = a.Pipes[i], &q = b.Pipes[i];
    if (p.PipeNumber != q.PipeNumber || p.TargetFront != q.TargetFront || p.CurrentFront != q.CurrentFront ||
        p.Value != q.Value)
      return false;
  }
  return true;
}

// A blue line along row 1 (source 5, destination 9) crossing a red column (source 2,
// destination 22) in cell 7, drawn with strokes, drops and Control clicks.
void DesignCrossing(EditorTest& t) {
  t.Stroke({6, 7, 8});
  t.Stroke({2, 7, 12, 17, 22});
  t.Drop(PipeKind::First, C::Blue, 5);
  t.Drop(PipeKind::Last, C::Blue, 9);
  t.ControlClick(5, 6);
  t.ControlClick(8, 9);
  t.Drop(PipeKind::First, C::Red, 2);
  t.Drop(PipeKind::Last, C::Red, 22);
}

TEST_F(EditorTest, FirstStartMakesTheWorkingFile) {
  EditorBoard& e = Open();
  EXPECT_TRUE(std::filesystem::exists(folder / "LevelData" / "_PLUMBER_TEMP.txt"));
  EXPECT_EQ(ReadWorkingFile(), R"({"Id":0,"Levels":[]})");
  EXPECT_EQ(e.GetEditState(), EditState::Edit);
  EXPECT_EQ(e.MainButtonLabel(), "检查");
  EXPECT_EQ(e.TextError().rfind("加载缓存关卡数据失败:关卡数据基本校验失败：", 0), 0u) << e.TextError();
}

TEST_F(EditorTest, AnUnreadableWorkingFileIsKeptAside) {
  std::filesystem::create_directories(folder / "LevelData");
  std::ofstream(folder / "LevelData" / "_PLUMBER_TEMP.txt") << "{ not json";
  EditorBoard& e = Open();
  EXPECT_EQ(ReadWorkingFile(), R"({"Id":0,"Levels":[]})");
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "LevelData")) {
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
      ++aside;
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(text, "{ not json");
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(e.WorkingSection().Levels.empty());
}

TEST_F(EditorTest, AWorkingFileThatCannotBeReadIsLeftAsItIs) {
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder / "LevelData" / "_PLUMBER_TEMP.txt";
    test_support::UnreadableFile file(path, kind);
    editor.reset();
    PipeRecording::ResetForTests();
    EditorBoard& e = Open();
    EXPECT_EQ(e.TextError().rfind(test_support::CannotReadPrefix(path), 0), 0u) << e.TextError();
    EXPECT_TRUE(e.WorkingSection().Levels.empty());
    DesignCrossing(*this);
    e.OnBtnMix();
    ASSERT_EQ(e.GetEditState(), EditState::Save) << e.TextError();
    e.OnBtnSaveClicked();
    EXPECT_NE(e.TextError().find(test_support::CannotReadPrefix(path)), std::string::npos) << e.TextError();
    EXPECT_TRUE(file.LeftAsItWas());
    for (const auto& entry : std::filesystem::directory_iterator(folder / "LevelData")) {
      EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(EditorTest, DesignCheckShuffleSaveAndWinInTheGame) {
  EditorBoard& e = Open();
  DesignCrossing(*this);
  e.Click(7, PointerButton::Left, true, false);  // the crossing becomes two elbows ...
  e.Click(7, PointerButton::Left, true, false);  // ... and two straights again

  e.OnBtnSaveClicked();
  EXPECT_EQ(e.TextError(), "请继续编辑") << "nothing is saved before the check";
  e.OnBtnMix();
  ASSERT_EQ(e.GetEditState(), EditState::Save) << e.TextError();
  EXPECT_EQ(e.MainButtonLabel(), "打乱");
  e.OnBtnMix();  // shuffle
  const PlumberLevelData shuffled = e.GetSaveLs_Pipe();
  EXPECT_TRUE(SolveByTaps(shuffled).has_value());
  EXPECT_FALSE(SolveByTaps(shuffled)->empty()) << "the shuffle turned something";
  e.OnBtnSaveClicked();
  EXPECT_EQ(e.TextError(), "保存成功：0");

  auto section = ParseSection(ReadWorkingFile());
  ASSERT_TRUE(section);
  ASSERT_EQ(section->Levels.size(), 1u);
  const PlumberLevelData& saved = section->Levels[0];
  EXPECT_EQ(saved, shuffled) << "the working file round-trips";
  EXPECT_EQ(saved.Sources, (std::vector<int>{2, 5}));
  EXPECT_EQ(saved.Destinations, (std::vector<int>{9, 22}));

  PlumberBoard game;
  game.Load(saved, 0, false);
  ASSERT_FALSE(game.IsCompleted());
  const auto taps = SolveByTaps(saved);
  ASSERT_TRUE(taps);
  for (int cell : *taps) game.Tap(cell);
  EXPECT_TRUE(game.IsCompleted());

  // A second editor on the same folder opens the saved level, ready to shuffle again.
  editor.reset();
  PipeRecording::ResetForTests();
  EditorBoard& again = Open();
  EXPECT_EQ(again.GetEditState(), EditState::Save);
  EXPECT_TRUE(SameLayout(again.GetSaveLs_Pipe(), saved));
  again.BtnRecoverToTarget();
  EXPECT_EQ(again.GetEditState(), EditState::Edit);
  EXPECT_TRUE(SolveByTaps(again.GetSaveLs_Pipe())->empty()) << "restored to the solution";
}

TEST_F(EditorTest, ACheckThatFailsNamesTheResult) {
  EditorBoard& e = Open();
  e.OnBtnMix();
  EXPECT_EQ(e.TextError().rfind("关卡数据基本校验失败！", 0), 0u);
  Stroke({6, 7, 8});
  Drop(PipeKind::First, C::Blue, 5);
  Drop(PipeKind::Last, C::Red, 9);
  ControlClick(5, 6);
  ControlClick(8, 9);
  e.OnBtnMix();
  EXPECT_EQ(e.TextError(), "ColorError");
  EXPECT_EQ(e.GetEditState(), EditState::Edit);
}

// The checker holds the tiles it was made with; every rebuild replaces them and a new size
// replaces the cells, so a check after either must see the board as it is now.
TEST_F(EditorTest, ChecksSeeTheBoardAfterRebuildsAndResizes) {
  EditorBoard& e = Open();
  Stroke({6, 7, 8});
  e.CheckBoard();
  Drop(PipeKind::First, C::Blue, 5);
  Drop(PipeKind::Last, C::Blue, 9);
  ControlClick(5, 6);
  ControlClick(8, 9);
  e.OnBtnMix();
  EXPECT_EQ(e.GetEditState(), EditState::Save) << e.TextError();
  e.OnDropDownSelectedChanged(1);
  EXPECT_FALSE(e.HasLevelChecker());
  EXPECT_EQ(e.Cells().size(), 36u);
  e.BtnRecoverToTarget();
  e.OnBtnMix();
  EXPECT_EQ(e.TextError().rfind("关卡数据基本校验失败！", 0), 0u);
}

TEST_F(EditorTest, SizesLevelsAndSaving) {
  EditorBoard& e = Open();
  e.OnDropDownSelectedChanged(3);
  EXPECT_EQ(e.MaxRow(), 8);
  EXPECT_EQ(e.Cells().size(), 64u);
  e.OnBtnResetClicked();
  EXPECT_EQ(e.Cells().size(), 64u) << "reset keeps the selected size";
  e.OnDropDownSelectedChanged(0);

  // Level 7, saved twice, is stored once, at the end.
  e.SelectLevel(7);
  Stroke({6, 7, 8});
  Drop(PipeKind::First, C::Yellow, 5);
  Drop(PipeKind::Last, C::Yellow, 9);
  ControlClick(5, 6);
  ControlClick(8, 9);
  e.OnBtnMix();
  e.OnBtnSaveClicked();
  e.OnBtnSaveClicked();
  ASSERT_EQ(e.WorkingSection().Levels.size(), 1u);
  EXPECT_EQ(e.WorkingSection().Levels.back().Id, 7);

  // Resizing the level shown leaves the stored one alone.
  e.SelectLevel(7);
  EXPECT_EQ(e.GetEditState(), EditState::Save);
  engine::LogCapture capture;
  e.OnDropDownSelectedChanged(3);
  EXPECT_TRUE(capture.Contains("修改矩阵大小5x5->8x8"));
  EXPECT_TRUE(e.CurrentLevel().Pipes.empty());
  EXPECT_FALSE(e.WorkingSection().Levels.back().Pipes.empty());
  e.SelectLevel(7);
  EXPECT_EQ(e.SizeIndex(), 0);
  EXPECT_EQ(e.GetEditState(), EditState::Save);

  // A stored level that fails the validity test goes at the next save of any level.
  std::ofstream(e.WorkingFilePath()) << R"({"Id":0,"Levels":[{"Id":3,"MaxRow":5,"MaxCell":5}]})";
  editor.reset();
  PipeRecording::ResetForTests();
  EditorBoard& again = Open();
  again.SelectLevel(3);
  EXPECT_EQ(again.GetEditState(), EditState::Edit);
  ASSERT_EQ(again.WorkingSection().Levels.size(), 1u);
  again.SelectLevel(4);
  Stroke({6, 7, 8});
  Drop(PipeKind::First, C::Red, 5);
  Drop(PipeKind::Last, C::Red, 9);
  ControlClick(5, 6);
  ControlClick(8, 9);
  again.OnBtnMix();
  again.OnBtnSaveClicked();
  ASSERT_EQ(again.WorkingSection().Levels.size(), 1u);
  EXPECT_EQ(again.WorkingSection().Levels[0].Id, 4);
}

TEST_F(EditorTest, LevelSteppingWraps) {
  EditorBoard& e = Open();
  e.SelectLevel(49);
  e.OnBtnNextLevel();
  EXPECT_EQ(e.CurrentLevelIndex(), 0);
  e.OnBtnPreLevel();
  EXPECT_EQ(e.CurrentLevelIndex(), 49);
}

// A draw of no turn for every cell (or turns that look the same) must not leave the level
// solved: it would be won before the first tap.
TEST_F(EditorTest, TheShuffleNeverLeavesTheLevelSolved) {
  struct Case {
    const char* name;
    EditorBoard::RandomRange random;
  };
  auto seeded = std::make_shared<engine::Random>(20261230);
  const Case cases[] = {
      {"no turn at all", [](int lo, int) { return lo; }},
      {"half turns, under which a straight looks the same", [](int lo, int hi) { return hi - lo > 2 ? lo + 2 : lo; }},
      {"a seeded source", [seeded](int lo, int hi) { return seeded->Int(lo, hi); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorBoard& e = Open();
    DesignCrossing(*this);
    e.OnBtnMix();
    ASSERT_EQ(e.GetEditState(), EditState::Save) << e.TextError();
    e.SetRandom(c.random);
    for (int round = 0; round < 40; ++round) {
      e.OnBtnMix();
      const auto taps = SolveByTaps(e.GetSaveLs_Pipe());
      ASSERT_TRUE(taps) << "round " << round;
      ASSERT_FALSE(taps->empty()) << "round " << round << ": the shuffle left the level solved";
      EXPECT_EQ(e.GetEditState(), EditState::Save);
    }
    editor.reset();
    PipeRecording::ResetForTests();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
}

TEST_F(EditorTest, AutoCheckRunsToTheEnd) {
  EditorBoard& e = Open();
  for (int id : {48, 49}) {
    e.SelectLevel(id);
    Stroke({6, 7, 8});
    Drop(PipeKind::First, C::Blue, 5);
    Drop(PipeKind::Last, C::Blue, 9);
    ControlClick(5, 6);
    ControlClick(8, 9);
    e.OnBtnMix();
    e.OnBtnMix();
    e.OnBtnSaveClicked();
  }
  EXPECT_TRUE(e.AutoCheckFrom(48));
  EXPECT_EQ(e.TextError(), "检查完成");
  EXPECT_FALSE(e.AutoCheckFrom(47)) << "level 47 was never made";
  EXPECT_EQ(e.CurrentLevelIndex(), 47);
}

}  // namespace
