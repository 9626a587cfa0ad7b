// The chapter assembly: ticks, reordering, the 50/100 save, loading, re-conversion, the editor's
// return, and the chapter files with their atomic save.
#include <gtest/gtest.h>

#include <fstream>

#include "games/shapes/tangram/model/tangram_selector.h"
#include "tests/support/games/unreadable_file.h"

namespace Tangram {
namespace {

namespace fs = std::filesystem;

// A level told apart by its grid size: level k has cellCount k + 2.
LevelData Marked(int k) {
  // The mark sits in cellCount because that field is written to the file, so the order of levels
  // can still be told after a save and a load. Adding 2 keeps level 0 clear of the value 0, which
  // means the default grid, and of 1, which the reader refuses.
  LevelData level;
  level.cellCount = k + 2;
  TangramPieceData piece;
  piece.vertexs = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  piece.triangles = {0, 1, 2, 0, 2, 3};
  level.pieces.push_back(piece);
  return level;
}

class TangramSelectorTest : public ::testing::Test {
 protected:
  // The process id keeps test runs going on at the same time out of each other's files. The folder
  // is emptied before as well as after each test, since a run that broke off may have left files
  // under the same id. It is not created here: the first save has to do that.
  TangramSelectorTest() : folder(fs::temp_directory_path() / ("tangram_selector_" + std::to_string(::getpid()))), files(folder / "Tangram") {
    fs::remove_all(folder);
  }
  ~TangramSelectorTest() override { fs::remove_all(folder); }

  // Appends without clearing, and the marks start from 0 on each call, so a test that fills twice
  // calls clear() in between.
  void Fill(int count) {
    for (int k = 0; k < count; ++k) selector.levels.push_back(Marked(k));
  }
  std::vector<int> Marks() const {
    std::vector<int> marks;
    for (const LevelData& l : selector.levels) marks.push_back(l.cellCount - 2);
    return marks;
  }

  // Members are built in the order they are declared: files needs folder, generator needs random,
  // and selector needs both generator and files. Moving one above what it uses would hand over an
  // object that is not built yet.
  fs::path folder;
  TangramChapterFiles files;
  RandomSource random{9};
  TangramLevelGenerator generator{random};
  TangramLevelSelector selector{generator, files};
};

TEST_F(TangramSelectorTest, OnlyFiftyOrAHundredTickedLevelsAreSaved) {
  Fill(120);
  for (int ticked : {49, 101, 0}) {
    // Without this the last round, meant to have no ticks, would still hold the 101 from the round
    // before.
    selector.selectedIndex.clear();
    for (int i = 0; i < ticked; ++i) selector.onChecked(i, true);
    selector.save("3");
    EXPECT_EQ(selector.toast, TangramLevelSelector::kPickFiftyOrHundred) << ticked;
    EXPECT_FALSE(fs::exists(files.PathOf(3)));
  }
  // Fifty ticked out of order: saved in list order.
  selector.selectedIndex.clear();
  // Ticks go in from 99 down to 50, so a save that followed the order of ticking would write mark
  // 99 first. The check below expects 50 + i.
  for (int i = 99; i >= 50; --i) selector.onChecked(i, true);
  selector.onChecked(60, true);  // no repeats
  EXPECT_EQ(selector.SelectedCountText(), "50");
  selector.save("3");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kSaved);
  auto chapter = files.LoadGeneratedChapter(3);
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->chapterIndex, 3);
  ASSERT_EQ(chapter->levels.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(chapter->levels[static_cast<std::size_t>(i)].cellCount - 2, 50 + i);
  selector.selectFront100();
  selector.save("4");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kSaved);
  ASSERT_TRUE(files.LoadGeneratedChapter(4));
  EXPECT_EQ(files.LoadGeneratedChapter(4)->levels.size(), 100u);
  // A chapter number that is no number stops the save.
  selector.toast.clear();
  // The toast was emptied just before, so finding it still empty shows that this refusal gives no
  // message at all.
  selector.save("four");
  EXPECT_EQ(selector.toast, "");
}

TEST_F(TangramSelectorTest, SelectFrontAndShowOnlySelected) {
  Fill(30);
  // With fewer levels than asked for, the ticks stop at the end of the list: 30 here, for both
  // buttons.
  selector.selectFront100();
  EXPECT_EQ(selector.selectedIndex.size(), 30u);
  selector.selectFront50();
  EXPECT_EQ(selector.selectedIndex.size(), 30u);
  // Set directly and out of order. The levels kept must follow the list, not the ticks, and the
  // ticks are then renumbered 0, 1, 2 to fit the shortened list.
  selector.selectedIndex = {3, 1, 7};
  selector.showOnlySelected();
  EXPECT_EQ(Marks(), (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(selector.selectedIndex, (std::vector<int>{0, 1, 2}));
  selector.onChecked(1, false);
  EXPECT_EQ(selector.selectedIndex, (std::vector<int>{0, 2}));
  selector.clear();
  EXPECT_TRUE(selector.levels.empty());
  EXPECT_TRUE(selector.selectedIndex.empty());
}

TEST_F(TangramSelectorTest, ExchangeAndInsertMoveLevelsButNotTicks) {
  Fill(6);
  selector.onChecked(0, true);
  // The texts count levels from 1, while ticks and marks count from 0: "1" and "3" swap the levels
  // marked 0 and 2.
  selector.exchange("1", "3");
  EXPECT_EQ(Marks(), (std::vector<int>{2, 1, 0, 3, 4, 5}));
  EXPECT_TRUE(selector.IsSelected(0));  // the tick stays on number 1, now another level
  selector.clear();
  Fill(6);
  selector.insert("5", "2");
  EXPECT_EQ(Marks(), (std::vector<int>{0, 4, 1, 2, 3, 5}));  // level 5 is number 2
  selector.clear();
  Fill(6);
  // Moving towards the end lands one place earlier than the number given. The level marked 1 goes
  // in front of the one that was number 5, marked 4; taking it out of its old place shifts the
  // rest down, so it ends as number 4.
  selector.insert("2", "5");
  EXPECT_EQ(Marks(), (std::vector<int>{0, 2, 3, 1, 4, 5}));  // level 2 is number 4
  selector.insert("3", "3");
  EXPECT_EQ(Marks(), (std::vector<int>{0, 2, 3, 1, 4, 5}));
  // Numbers outside the list or not numbers change nothing.
  for (auto [a, b] : std::vector<std::pair<std::string, std::string>>{{"0", "2"}, {"2", "7"}, {"x", "2"}, {"2", ""}}) {
    // "0" lies before the first number and "7" past the last of six. The expected order is the one
    // left by the moves above, so any change by either call shows.
    selector.insert(a, b);
    selector.exchange(a, b);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 2, 3, 1, 4, 5})) << a << " " << b;
  }
}

TEST_F(TangramSelectorTest, LoadingTicksEveryLevelSoAChapterSavesAgainAtOnce) {
  selector.loadData("8");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kNoChapter);
  Fill(100);
  selector.selectFront100();
  selector.save("8");
  selector.clear();
  selector.loadData("8");
  EXPECT_EQ(selector.levels.size(), 100u);
  EXPECT_EQ(selector.selectedIndex.size(), 100u);
  // The earlier save left the same message here; without clearing it the next check could pass on
  // the old one.
  selector.toast.clear();
  selector.save("8");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kSaved);
}

TEST_F(TangramSelectorTest, AnUnreadableChapterIsKeptAsideAndAFreshOneSaved) {
  // Nothing has been saved in this test yet, and an ofstream does not create missing folders.
  fs::create_directories(files.Folder());
  { std::ofstream(files.PathOf(2)) << "{\"chapterIndex\": 2, \"levels\": [ {\"pieces\": 7} ]}"; }
  // The text is well-formed JSON, but its only level is refused. That is enough to treat the whole
  // file as broken and rename it, which frees the name for a new save while the old content stays
  // on disk.
  selector.loadData("2");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kNoChapter);
  EXPECT_FALSE(fs::exists(files.PathOf(2)));
  fs::path aside = files.PathOf(2);
  // += adds to the file name itself, where / would have made a path inside it.
  aside += ".broken";
  EXPECT_TRUE(fs::exists(aside));
  Fill(50);
  selector.selectFront50();
  selector.save("2");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kSaved);
  EXPECT_TRUE(files.LoadGeneratedChapter(2));
  EXPECT_TRUE(fs::exists(aside));
  // No temporary file is left behind.
  for (const auto& entry : fs::directory_iterator(files.Folder())) EXPECT_EQ(entry.path().extension().string().find("tmp"), std::string::npos);
}

TEST_F(TangramSelectorTest, AChapterFileThatCannotBeReadIsLeftAsItIs) {
  Fill(50);
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    test_support::UnreadableFile file(files.PathOf(2), kind);
    // Unlike a broken file, one that cannot be read has unknown content. So it is neither renamed
    // nor replaced: loading reports it, and a later save under the same number must fail.
    selector.loadData("2");
    // rfind with start position 0 can match only at the beginning, so this tests that the toast
    // starts with the prefix.
    EXPECT_EQ(selector.toast.rfind(test_support::CannotReadPrefix(files.PathOf(2)), 0), 0u) << selector.toast;
    // A failed load must leave the working list as it was.
    EXPECT_EQ(selector.levels.size(), 50u);
    selector.selectFront50();
    selector.save("2");
    EXPECT_EQ(selector.toast, TangramLevelSelector::kSaveFailed);
    EXPECT_TRUE(file.LeftAsItWas());
    fs::path aside = files.PathOf(2);
    aside += ".broken";
    EXPECT_FALSE(fs::exists(aside));
  }
}

TEST_F(TangramSelectorTest, AFailedWriteKeepsTheOldFile) {
  Fill(50);
  selector.selectFront50();
  selector.save("5");
  const std::string before = [&] {
    std::ifstream in(files.PathOf(5));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // A folder in the temporary file's place makes the write fail.
  fs::path temp = files.PathOf(5);
  temp += ".tmp";
  // The inner folder makes the one in the way non-empty, so a plain remove of the temporary path
  // cannot clear it either.
  fs::create_directories(temp / "x");
  // Changes the content to be written; otherwise a save that did replace the file would leave the
  // same text and go unnoticed.
  selector.levels[0].cellCount = 30;
  selector.save("5");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kSaveFailed);
  std::ifstream in(files.PathOf(5));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

TEST_F(TangramSelectorTest, GenerationAppendsAndTheEditorReplacesOneLevel) {
  Fill(2);
  selector.onChecked(1, true);
  // The text is the number of pieces in each new level. The new levels go behind the two already
  // there, so the tick on index 1 still means the same level.
  selector.generateNewData("3");
  ASSERT_EQ(selector.levels.size(), 2u + TangramLevelGenerator::kChapterLevels);
  EXPECT_EQ(selector.selectedIndex, std::vector<int>{1});
  EXPECT_EQ(selector.levels[2].pieces.size(), 3u);
  selector.generateNewData("three");
  EXPECT_EQ(selector.levels.size(), 2u + TangramLevelGenerator::kChapterLevels);
  // Takes a list index from 0, not a number from 1 as exchange and insert do. The index is kept in
  // modifyIndex while the panel is open, since modifyComplete receives only the new level.
  // modifyBack closes the panel and leaves the level alone.
  selector.modifyItem(1);
  EXPECT_TRUE(selector.modifyPanelShown);
  EXPECT_EQ(selector.modifyIndex, 1);
  selector.modifyBack();
  EXPECT_FALSE(selector.modifyPanelShown);
  EXPECT_EQ(Marks()[1], 1);
  selector.modifyItem(1);
  selector.modifyComplete(Marked(40));
  EXPECT_FALSE(selector.modifyPanelShown);
  EXPECT_EQ(Marks()[1], 40);
}

TEST_F(TangramSelectorTest, ReconversionWritesTheChapterBackAndReportsFailures) {
  TangramChapterData chapter;
  chapter.chapterIndex = 6;
  // Three generated levels, so the sliver added behind them gets index 3, the number expected in
  // the log line.
  chapter.levels = generator.generate(4, 3).levels;
  LevelData sliver;
  sliver.cellCount = 10;
  TangramPieceData piece;
  piece.vertexs = {{0, 0.2f}, {5.5f, 0.5f}, {0, 0.5f}};
  // Only the vertices were given. The reader refuses a piece without triangles, so this call has
  // to supply them; it must succeed, or the chapter could not be loaded and re-conversion would
  // never reach the sliver.
  ASSERT_TRUE(TangramLevelGenerator::computeVertexs(piece));
  sliver.pieces.push_back(piece);
  chapter.levels.push_back(sliver);
  ASSERT_TRUE(files.SaveGeneratedChapter(chapter));
  std::vector<std::string> logged;
  selector.log = [&](const std::string& line) { logged.push_back(line); };
  selector.convertLevelData("6");
  // One level that fails does not stop the chapter from being written. It is logged and keeps its
  // old data, and the count stays at four.
  EXPECT_EQ(selector.toast, TangramLevelSelector::kSaved);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "转换失败关卡:3"), logged.end());
  auto back = files.LoadGeneratedChapter(6);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->levels.size(), 4u);
  EXPECT_TRUE(back->levels[3].SameStored(sliver));  // the failed level as it was
  // Re-converting levels that came from the generator must give back the same stored data.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(back->levels[static_cast<std::size_t>(i)].SameStored(chapter.levels[static_cast<std::size_t>(i)]));
  EXPECT_TRUE(selector.levels.empty());  // the working list is not touched
  selector.convertLevelData("60");
  EXPECT_EQ(selector.toast, TangramLevelSelector::kNoChapter);
}

TEST(TangramWholeNumberTest, TextEntries) {
  // Spaces around the number and a leading plus are accepted, but the rest of the text must be
  // digits: "5a" gives no value rather than 5. "9999999999" is beyond a 32-bit int, whose largest
  // value is 2147483647, and is refused instead of wrapping round.
  EXPECT_EQ(ParseWholeNumber("12"), 12);
  EXPECT_EQ(ParseWholeNumber(" -3 "), -3);
  EXPECT_EQ(ParseWholeNumber("+4"), 4);
  EXPECT_FALSE(ParseWholeNumber(""));
  EXPECT_FALSE(ParseWholeNumber("1.5"));
  EXPECT_FALSE(ParseWholeNumber("9999999999"));
  EXPECT_FALSE(ParseWholeNumber("5a"));
}

}  // namespace
}  // namespace Tangram
