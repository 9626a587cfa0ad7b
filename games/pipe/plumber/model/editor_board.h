// The level editor's board without the engine: cells that hold pipes, signs and connector
// lines rebuilt from the recording after every change, the designer's strokes and clicks, the
// palette's end pipes, the check / shuffle / save cycle and the working file of one section.
//
// The editor scene shows this state and forwards pointer, key and button input to it; the
// level generator tool and the tests drive it directly.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/pipe/plumber/model/event.h"
#include "games/pipe/plumber/model/level_checker.h"
#include "games/pipe/plumber/model/level_data.h"
#include "games/pipe/plumber/model/pipe_recording.h"
#include "games/pipe/plumber/model/pipe_tile.h"

namespace Plumber {

enum class EditState : int { None = 0, Edit = 1, Mixed = 2, Save = 3 };
std::string_view EditStateName(EditState state);

enum class PointerButton : int { Left = 0, Right = 1, Middle = 2 };

// One cell of the editor's board.
struct EditorCell {
  int Vertex = -1;
  // Pipes in the order they were placed (two for a crossing).
  std::vector<std::unique_ptr<PipeTile>> pipes;
  // Marks a recorded cell that holds no pipe yet.
  bool sign = false;
  // What the cell's point holds: Normal unless an end pipe was dropped on it.
  PipeKind pointKind = PipeKind::Normal;
  bool canClick = true;
};

// A connector line between the centres of two cells.
struct PipeLine {
  PipeColorType eColor;
  int Source;
  int Destination;
  friend bool operator==(const PipeLine&, const PipeLine&) = default;
};

// The shown connector lines. A line matches (colour, a, b) when it has that colour and runs
// from a to b, or when it runs from b to a whatever its colour.
class DrawLineManager {
 public:
  // The matching line when one is shown, else a new one.
  const PipeLine& DrawLine(PipeColorType eColor, int source, int destination);
  const PipeLine* FindLine(PipeColorType eColor, int source, int destination) const;
  // Removes the first matching line; false (logged) when none matches.
  bool RemoveLine(PipeColorType eColor, int source, int destination);
  void Clear();
  const std::vector<PipeLine>& GetInnerConnectors() const { return innerConnectors; }

 private:
  std::vector<PipeLine> innerConnectors;
};

class EditorBoard {
 public:
  static constexpr int LevelLength = 50;
  static constexpr const char* FILE_ROOT = "LevelData";
  static constexpr const char* PLUMBER_TEMP_PATH = "_PLUMBER_TEMP.txt";
  using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

  // The working file lives in `dataFolder`/LevelData/_PLUMBER_TEMP.txt.
  explicit EditorBoard(std::filesystem::path dataFolder);
  ~EditorBoard();
  EditorBoard(const EditorBoard&) = delete;
  EditorBoard& operator=(const EditorBoard&) = delete;

  void SetRandom(RandomRange random) { random_ = std::move(random); }

  // Reads the working file and opens the selected level (level 0 at first).
  void Start();

  // ---- the editor's controls ----
  // In Edit: validate and check the drawn level; otherwise shuffle it.
  void OnBtnMix();
  void OnBtnSaveClicked();
  void OnBtnResetClicked();
  void BtnRecoverToTarget();
  void OnBtnNextLevel();
  void OnBtnPreLevel();
  void SelectLevel(int index);
  // Size selector: index 0 ... 5 for boards of 5 ... 10.
  void OnDropDownSelectedChanged(int index);
  // Checks the stored levels from the current one on until one fails; true when all passed.
  bool AutoCheckFrom(int levelId);

  // ---- the designer's input on a cell (the cell points) ----
  void PointerDown(int cell, PointerButton button, bool altHeld, bool controlHeld);
  // The pointer entered a cell; `pressed` while a press is in progress.
  void PointerEnter(int cell, bool pressed, PointerButton button, bool altHeld, bool controlHeld);
  void PointerUp(int cell, PointerButton button, bool altHeld, bool controlHeld);
  void Click(int cell, PointerButton button, bool altHeld, bool controlHeld);
  // One step of a stroke.
  void OnXXOO(int cell, PointerButton button);
  // The left Control key went down or up.
  void SetLeftControl(bool pressed);
  bool LeftControlPressed() const { return leftControlPressed_; }
  // The application lost focus: the key is forgotten without the change being announced.
  void OnFocusLost() { leftControlPressed_ = false; }

  // ---- the palette ----
  void SelectColor(PipeColorType color) { SelectedEColor = color; }
  PipeColorType SelectedColor() const { return SelectedEColor; }
  // Whether the palette shows an entry of this kind for the selected colour: destinations in
  // every colour, sources only in the three pure ones.
  bool PaletteOffers(PipeKind kind) const;
  // Starts dragging a new end pipe from the palette; false while Control is held or the kind
  // is not offered.
  bool BeginPaletteDrag(PipeKind kind);
  // Starts dragging the end pipe placed on a cell; false when it holds none.
  bool BeginPlacedDrag(int cell);
  bool IsDragEndPipe() const { return dragged_ != nullptr; }
  // Drops the dragged pipe on a cell, or off the board with -1 (it is discarded).
  void EndDrag(int cell);

  // ---- state ----
  EditState GetEditState() const { return mEditState; }
  const std::string& MainButtonLabel() const { return ButtonMixText; }
  const std::string& TextError() const { return textError_; }
  bool NodeOptionsShown() const { return nodeOptionsShown_; }
  void HideNodeOptions() { nodeOptionsShown_ = false; }
  int MaxRow() const { return maxRow_; }
  int MaxCell() const { return maxCell_; }
  int CurrentLevelIndex() const { return mCurrentLevelIndex; }
  int SizeIndex() const { return sizeIndex_; }
  const PlumberLevelData& CurrentLevel() const { return currentLevel_; }
  const PlumberSectionData& WorkingSection() const { return mCurrentSection; }
  const std::vector<EditorCell>& Cells() const { return emptyTransList; }
  const EditorCell& CellAt(int cell) const { return emptyTransList.at(static_cast<size_t>(cell)); }
  std::vector<PipeTile*> TilesInCellOrder() const;
  const DrawLineManager& Lines() const { return lines_; }
  const std::vector<int>& Stroke() const { return dragValue; }
  const std::vector<int>& ControlList() const { return tempControlList; }
  std::filesystem::path WorkingFilePath() const;
  bool HasLevelChecker() const { return checker_ != nullptr; }
  static const std::map<int, int>& dictionaryMatrix();

  // The record of the drawn board (every pipe, cell by cell).
  PlumberLevelData GetSaveLs_Pipe() const;
  // Rebuilds the water and runs the win check with the action (none: only the water).
  void CheckBoard(const LevelChecker::Action& action = nullptr);

  // The board rebuild after a change of the recording.
  void OnRecordingChanged(PipeColorType eColor);
  void RebuildEndPipes(PipeColorType eColor, PipeKind ePipeType);

  // Raised after anything on the board changed (cells, pipes, lines, texts).
  Event<> OnBoardChanged;
  Event<EditState, EditState> OnEditStateChanged;

 private:
  LevelLoadResult LoadLevel(const PlumberLevelData* level);
  void BuildEmptyCells(int row, int cell);
  void ClearBoard();
  void SetEditState(EditState state);
  void ShowEditState(EditState oldState, EditState newState);
  void SetTextErrorInfo(const std::string& text);
  PlumberSectionData LoadCachedSection();
  bool WriteWorkingFile(const std::string& text, std::string& error) const;
  void MarkCells();
  void RemakePathPipes(int cell, std::vector<Direction> directions, PipeColorType color);
  std::unique_ptr<PipeTile> MakePipe(const std::vector<Direction>& directions, PipeKind kind) const;
  void DropLevelChecker() { checker_.reset(); }
  LevelChecker& GetLevelChecker();
  void TurnCell(int cell, bool checkFinished);
  int RandomInt(int lo, int hi);
  // Runs the checker's win check on the current layout.
  bool IsBoardSolved();
  EditorCell* Cell(int cell);

  std::filesystem::path dataFolder_;
  RandomRange random_;
  int recordingToken_ = 0;
  int maxRow_ = 5;
  int maxCell_ = 5;
  int sizeIndex_ = 0;
  std::vector<EditorCell> emptyTransList;
  PlumberSectionData mCurrentSection;
  PlumberLevelData currentLevel_;
  int mCurrentLevelIndex = 0;
  EditState mEditState = EditState::None;
  std::string ButtonMixText;
  std::string textError_;
  // Set when the working file is there but cannot be read: why, and no save writes over it.
  std::string workingFileProblem_;
  bool nodeOptionsShown_ = false;
  bool leftControlPressed_ = false;
  std::vector<int> dragValue;
  std::vector<int> tempControlList;
  PipeColorType SelectedEColor = PipeColorType::Blue;
  std::unique_ptr<PipeTile> dragged_;
  InsertionMap<int, std::vector<Direction>> lastShow;
  DrawLineManager lines_;
  std::shared_ptr<LevelChecker> checker_;
};

}  // namespace Plumber
