/*
 * Lets a designer draw, check, shuffle and save pipe levels. Pointer strokes and control-click
 * pairs change only the shared PipeRecording graph; its change event comes back to
 * OnRecordingChanged, which remakes the tiles from the graph and checks the board. Loading,
 * turning and shuffling work on the tiles in the cells directly, and saving reads the level back
 * from those tiles. The cells own the tiles while the cached checker holds bare pointers to them,
 * so code that replaces tiles has to drop the checker before the next check. The edit state
 * decides what the mix button does and whether saving is allowed.
 */
#include "games/pipe/plumber/model/editor_board.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include <fmt/format.h>

#include "app/core/core_log.h"
#include "app/core/json_helper.h"
#include "games/kit/cli/cli_args.h"
#include "games/kit/model/random.h"

namespace Plumber {

namespace fs = std::filesystem;

std::string_view EditStateName(EditState state) {
  switch (state) {
    case EditState::None: return "None";
    case EditState::Edit: return "Edit";
    case EditState::Mixed: return "Mixed";
    case EditState::Save: return "Save";
  }
  return "";
}

// ---- connector lines ------------------------------------------------------------------

namespace {

bool Matches(const PipeLine& line, PipeColorType color, int a, int b) {
  return (line.eColor == color && line.Source == a && line.Destination == b) || (line.Source == b && line.Destination == a);
}

}  // namespace

const PipeLine& DrawLineManager::DrawLine(PipeColorType eColor, int source, int destination) {
  // A line already there is returned instead of doubled, whichever end is named first: drawing 8
  // to 3 after 3 to 8 adds nothing.
  for (const PipeLine& line : innerConnectors) {
    if (Matches(line, eColor, source, destination)) return line;
  }
  innerConnectors.push_back(PipeLine{eColor, source, destination});
  return innerConnectors.back();
}

const PipeLine* DrawLineManager::FindLine(PipeColorType eColor, int source, int destination) const {
  for (const PipeLine& line : innerConnectors) {
    if (Matches(line, eColor, source, destination)) return &line;
  }
  return nullptr;
}

bool DrawLineManager::RemoveLine(PipeColorType eColor, int source, int destination) {
  for (auto it = innerConnectors.begin(); it != innerConnectors.end(); ++it) {
    if (Matches(*it, eColor, source, destination)) {
      innerConnectors.erase(it);
      return true;
    }
  }
  CoreLog::LogError(fmt::format("删线失败：{0}->{1}", source, destination));
  return false;
}

void DrawLineManager::Clear() { innerConnectors.clear(); }

// ---- the board ----------------------------------------------------------------------------

const std::map<int, int>& EditorBoard::dictionaryMatrix() {
  // Maps the size dropdown's index to the side of a square board: index 0 is 5x5 and index 5 is
  // 10x10.
  static const std::map<int, int> sizes{{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}};
  return sizes;
}

EditorBoard::EditorBoard(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  // The handler captures this board, while the event belongs to PipeRecording and can outlive it.
  // The token is kept so that the destructor can take the handler off again.
  recordingToken_ = PipeRecording::OnGraphChanged.Add([this](PipeColorType color) { OnRecordingChanged(color); });
  OnEditStateChanged.Add([this](EditState oldState, EditState newState) { ShowEditState(oldState, newState); });
}

EditorBoard::~EditorBoard() { PipeRecording::OnGraphChanged.Remove(recordingToken_); }

fs::path EditorBoard::WorkingFilePath() const { return dataFolder_ / FILE_ROOT / PLUMBER_TEMP_PATH; }

void EditorBoard::Start() {
  // The section has to be loaded first, because SelectLevel looks the level up in it.
  mCurrentSection = LoadCachedSection();
  SelectLevel(mCurrentLevelIndex);
  // A working file that cannot be read is what the designer must see first.
  if (!workingFileProblem_.empty()) SetTextErrorInfo(workingFileProblem_);
}

EditorCell* EditorBoard::Cell(int cell) {
  // An index off the board gives null, which the input handlers rely on. The pointer stays good
  // only until BuildEmptyCells replaces the cells.
  if (cell < 0 || cell >= static_cast<int>(emptyTransList.size())) return nullptr;
  return &emptyTransList[static_cast<size_t>(cell)];
}

std::vector<PipeTile*> EditorBoard::TilesInCellOrder() const {
  std::vector<PipeTile*> tiles;
  for (const EditorCell& cell : emptyTransList) {
    for (const auto& pipe : cell.pipes) tiles.push_back(pipe.get());
  }
  return tiles;
}

int EditorBoard::RandomInt(int lo, int hi) {
  return random_ ? random_(lo, hi) : kit::Random::Default().Int(lo, hi);
}

void EditorBoard::SetTextErrorInfo(const std::string& text) {
  textError_ = text;
  OnBoardChanged();
}

// Every rebuild replaces the tiles, and a size change replaces the cells, so a checker made
// before would hold tiles that are gone: it is made afresh for every check.
LevelChecker& EditorBoard::GetLevelChecker() {
  // Built only when none is held and then reused, so turning a tile in place keeps the checker,
  // while adding, removing or replacing tiles calls for DropLevelChecker first.
  if (!checker_) {
    std::vector<PipeTile*> tiles = TilesInCellOrder();
    std::vector<int> vertices;
    for (PipeTile* tile : tiles) vertices.push_back(tile->Vertex);
    checker_ = std::make_shared<LevelChecker>(nullptr, maxRow_, maxCell_, vertices);
    checker_->SetPipes(std::move(tiles));
  }
  return *checker_;
}

// Rebuilds the water, then runs the win check. When RebuildGraph returns false the action is not
// called at all, so callers that collect a result must start from a failing value.
void EditorBoard::CheckBoard(const LevelChecker::Action& action) {
  GetLevelChecker();
  // The action may change the edit state or the text and so reach code that drops checker_; this
  // second owner keeps the checker alive until CheckLevel returns.
  std::shared_ptr<LevelChecker> keep = checker_;
  if (keep->RebuildGraph()) keep->CheckLevel(action);
  OnBoardChanged();
}

// Cells are laid row by row, so a cell's Vertex equals its index in emptyTransList: with 5
// columns, row 2 and column 3 give 2 * 5 + 3 = 13. Clearing the list destroys the tiles, hence the
// checker goes first.
void EditorBoard::BuildEmptyCells(int row, int cell) {
  DropLevelChecker();
  emptyTransList.clear();
  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < cell; ++j) {
      EditorCell c;
      c.Vertex = i * cell + j;
      emptyTransList.push_back(std::move(c));
    }
  }
}

// Replaces the board with a copy of the given level, or with an empty level of the present size
// when the pointer is null. A refused level leaves empty cells and returns its reason in param;
// otherwise the tiles are made and checked before Success is set.
LevelLoadResult EditorBoard::LoadLevel(const PlumberLevelData* level) {
  LevelLoadResult result;
  DropLevelChecker();
  if (level) {
    currentLevel_ = *level;
  } else {
    currentLevel_ = PlumberLevelData(maxRow_, maxCell_);
    currentLevel_.Id = mCurrentLevelIndex;
  }
  // A negative or too large side turns the board into 0x0 before any cell is allocated, so the
  // sizes in a level file never drive the allocation unchecked.
  const bool sizeUsable = currentLevel_.MaxRow >= 0 && currentLevel_.MaxCell >= 0 &&
                          currentLevel_.MaxRow <= kMaxBoardSide && currentLevel_.MaxCell <= kMaxBoardSide;
  maxRow_ = sizeUsable ? currentLevel_.MaxRow : 0;
  maxCell_ = sizeUsable ? currentLevel_.MaxCell : 0;
  BuildEmptyCells(maxRow_, maxCell_);
  PipeRecording::SetBaseDirectedDenseGraph(maxRow_, maxCell_);
  // Levels are found by Id in the working file, so their position does not matter here.
  const std::string refusal = RefusalReason(currentLevel_, currentLevel_.Id);
  if (!refusal.empty()) {
    CoreLog::LogError(refusal);
    result.param = refusal;
    OnBoardChanged();
    return result;
  }
  for (const PlumberPipeData& record : currentLevel_.Pipes) {
    BasePipe pipe;
    // The qualifier is needed: inside the class, the plain name would find the member MakePipe,
    // which takes openings instead of a pipe number.
    Plumber::MakePipe(record.PipeNumber, pipe);
    pipe.EPipeType(currentLevel_.GetPipeKind(record.Value));
    pipe.TargetFront(record.TargetFront);
    pipe.CurrentFront(record.CurrentFront);
    auto tile = std::make_unique<PipeTile>(pipe);
    tile->Vertex = record.Value;
    // Only end pipes take the stored colour; the others start White whatever the record says.
    tile->eColor(pipe.IsEndPipe() ? record.eColor : PipeColorType::White);
    // Indexed directly, so the record's Value must be a cell of this board by now. Two records
    // with the same Value share the cell, as the halves of a crossing do.
    emptyTransList[static_cast<size_t>(record.Value)].pipes.push_back(std::move(tile));
  }
  CheckBoard();
  result.eElevelStatu = LevelStatus::Success;
  return result;
}

// Empties the cells but keeps their number, and leaves currentLevel_ alone, so the board size and
// the level's own lists survive until a caller changes them.
void EditorBoard::ClearBoard() {
  PipeRecording::Clear();
  DropLevelChecker();
  for (EditorCell& cell : emptyTransList) {
    cell.pipes.clear();
    cell.pointKind = PipeKind::Normal;
    cell.canClick = true;
    cell.sign = false;
  }
  lines_.Clear();
  OnBoardChanged();
}

void EditorBoard::SelectLevel(int index) {
  CoreLog::Log("onLevelSelectedChanged:" + std::to_string(index));
  ClearBoard();
  mCurrentLevelIndex = index;
  // A copy: resizing the board empties the level shown, never the stored one.
  std::optional<PlumberLevelData> stored;
  if (const PlumberLevelData* found = mCurrentSection.FindLevel(index)) stored = *found;
  const LevelLoadResult result = LoadLevel(stored ? &*stored : nullptr);
  // Brings the dropdown in line with the loaded board. A side that is not in the table, such as 4,
  // leaves the previous index selected.
  for (const auto& [sizeIndex, size] : dictionaryMatrix()) {
    if (size == currentLevel_.MaxCell) sizeIndex_ = sizeIndex;
  }
  if (result.eElevelStatu == LevelStatus::Success) {
    SetTextErrorInfo("加载缓存关卡数据成功！" + std::to_string(index));
    // A loaded level goes straight to Save, so the mix button shuffles it without a check; a
    // refused one goes to Edit.
    SetEditState(EditState::Save);
  } else {
    SetTextErrorInfo("加载缓存关卡数据失败:" + result.param);
    SetEditState(EditState::Edit);
  }
}

void EditorBoard::OnDropDownSelectedChanged(int index) {
  CoreLog::Log("OnDropDownSelectedChanged");
  auto it = dictionaryMatrix().find(index);
  if (it == dictionaryMatrix().end()) return;
  ClearBoard();
  const int n = it->second;
  sizeIndex_ = index;
  maxRow_ = maxCell_ = n;
  BuildEmptyCells(n, n);
  PipeRecording::SetBaseDirectedDenseGraph(n, n);
  // Only a changed row count clears the level's lists. Picking the same size again empties the
  // board but leaves the lists in currentLevel_.
  if (currentLevel_.MaxRow != n) {
    CoreLog::Log(fmt::format("修改矩阵大小{0}x{0}->{1}x{1}，直接清空Level:[{2}]数据!!", currentLevel_.MaxRow, n,
                              currentLevel_.Id));
    currentLevel_.ClearLists();
  }
  currentLevel_.MaxRow = n;
  currentLevel_.MaxCell = n;
  OnBoardChanged();
}

void EditorBoard::OnBtnResetClicked() {
  // None does not last: ShowEditState moves it on to Edit before this call returns. The dropdown
  // step then lays out fresh cells of the selected size.
  SetEditState(EditState::None);
  ClearBoard();
  OnDropDownSelectedChanged(sizeIndex_);
}

// Wraps round at both ends: the level after LevelLength - 1 is 0, and the one before 0 is
// LevelLength - 1.
void EditorBoard::OnBtnNextLevel() { SelectLevel(mCurrentLevelIndex + 1 >= LevelLength ? 0 : mCurrentLevelIndex + 1); }

void EditorBoard::OnBtnPreLevel() { SelectLevel(mCurrentLevelIndex - 1 < 0 ? LevelLength - 1 : mCurrentLevelIndex - 1); }

void EditorBoard::SetEditState(EditState state) {
  // Setting the present state again raises no event, so handlers that set a state themselves come
  // to rest.
  if (state == mEditState) return;
  const EditState old = mEditState;
  // The new state is stored before the event because a handler may call SetEditState again; that
  // nested change must win and not be overwritten afterwards.
  mEditState = state;
  OnEditStateChanged(old, state);
}

void EditorBoard::ShowEditState(EditState oldState, EditState newState) {
  CoreLog::Log(fmt::format("_OnEditStateChanged:{0}--->{1}", EditStateName(oldState), EditStateName(newState)));
  // None and Mixed are passed through, each setting the next state from inside the handler. For
  // None the caption is set before the nested call, so the caption of Edit is the one that stays.
  switch (newState) {
    case EditState::None:
      ButtonMixText = "编辑";
      SetEditState(EditState::Edit);
      break;
    case EditState::Edit: ButtonMixText = "检查"; break;
    case EditState::Mixed:
      SetEditState(EditState::Save);
      ButtonMixText = "打乱";
      break;
    case EditState::Save: ButtonMixText = "打乱"; break;
  }
  OnBoardChanged();
}

// Builds the record from the tiles in the cells, not from currentLevel_.Pipes, so it holds what is
// on the board now. A crossing gives two pipe records with the same cell, and end pipes are also
// listed as sources or destinations.
PlumberLevelData EditorBoard::GetSaveLs_Pipe() const {
  PlumberLevelData record(currentLevel_.MaxRow, maxCell_);
  record.Id = mCurrentLevelIndex;
  for (const EditorCell& cell : emptyTransList) {
    for (const auto& tile : cell.pipes) {
      record.Pipes.emplace_back(tile->GetBasePipe(), tile->eColor(), cell.Vertex);
      if (tile->ePipeType == PipeKind::First) record.Sources.push_back(cell.Vertex);
      if (tile->ePipeType == PipeKind::Last) record.Destinations.push_back(cell.Vertex);
    }
  }
  return record;
}

void EditorBoard::TurnCell(int cell, bool checkFinished) {
  EditorCell* c = Cell(cell);
  if (!c) return;
  // Every tile in the cell moves by one front. With checkFinished set, a crossing is checked
  // twice, the first time with only one half turned.
  for (const auto& tile : c->pipes) {
    tile->DoNextFront();
    if (checkFinished) CheckBoard();
  }
}

void EditorBoard::OnBtnMix() {
  // One button does two jobs: in Edit it checks the drawn layout and takes it as the solution, in
  // other states it shuffles. The two never happen in one press.
  if (mEditState == EditState::Edit) {
    const PlumberLevelData record = GetSaveLs_Pipe();
    if (!record.IsValid()) {
      SetTextErrorInfo("关卡数据基本校验失败！" + JsonHelper::ToJson(record));
      return;
    }
    CheckBoard([this](CheckResult result, const std::string&, const std::vector<PipeTile*>&) {
      if (result == CheckResult::Success) {
        // The drawn layout becomes the solution.
        for (PipeTile* tile : TilesInCellOrder()) tile->GetBasePipe().TargetFront(tile->GetBasePipe().CurrentFront());
        SetTextErrorInfo("");
        // Mixed moves on to Save within this call, so the next press of the button shuffles.
        SetEditState(EditState::Mixed);
      } else {
        SetTextErrorInfo(std::string(CheckResultName(result)));
      }
    });
    return;
  }
  // Shuffle: the pipes of one cell (the halves of a crossing) turn together.
  auto normalsOf = [](EditorCell& cell) {
    std::vector<PipeTile*> normals;
    for (const auto& tile : cell.pipes) {
      if (!tile->GetBasePipe().IsEndPipe()) normals.push_back(tile.get());
    }
    return normals;
  };
  // Turns each tile d fronts, one step at a time with a check after each step, finishing one tile
  // before starting the next.
  auto turn = [this](const std::vector<PipeTile*>& normals, int d) {
    for (PipeTile* tile : normals) {
      for (int i = 0; i < d; ++i) {
        tile->DoNextFront();
        CheckBoard();
      }
    }
  };
  for (EditorCell& cell : emptyTransList) {
    const std::vector<PipeTile*> normals = normalsOf(cell);
    if (normals.empty()) continue;
    // One draw, based on the first pipe's front count, serves the whole cell, so the halves of a
    // crossing advance by the same number of fronts.
    turn(normals, RandomInt(0, normals.front()->GetBasePipe().FrontCount()));
  }
  // Every draw may come out as no turn (or as a turn that looks the same), and a level saved
  // solved would be won before the first tap: turn one cell on until the board is unsolved.
  if (IsBoardSolved()) {
    for (EditorCell& cell : emptyTransList) {
      const std::vector<PipeTile*> normals = normalsOf(cell);
      if (normals.empty()) continue;
      const int fronts = normals.front()->GetBasePipe().FrontCount();
      // With 4 fronts this tries up to 3 turns and stops at the first that leaves the board
      // unsolved. If none does, the extra turn below is the fourth and completes the circle, so
      // the cell is unchanged when the next one is tried.
      for (int d = 1; d < fronts; ++d) {
        turn(normals, 1);
        if (!IsBoardSolved()) break;
      }
      if (!IsBoardSolved()) break;
      turn(normals, 1);  // back to where the draw left it
    }
    // Reached solved only when no single cell could break the solution. The designer is told, and
    // the state still moves on to Save.
    if (IsBoardSolved()) SetTextErrorInfo("打乱后关卡仍是完成状态");
  }
  SetEditState(EditState::Save);
  OnBoardChanged();
}

// Runs a full check, so it also rebuilds the water and signals a board change. A board whose graph
// cannot be rebuilt counts as unsolved, since the callback never sets the flag.
bool EditorBoard::IsBoardSolved() {
  bool solved = false;
  CheckBoard([&solved](CheckResult result, const std::string&, const std::vector<PipeTile*>&) {
    solved = result == CheckResult::Success;
  });
  return solved;
}

void EditorBoard::BtnRecoverToTarget() {
  // The current fronts are overwritten with the solution's, so a shuffle is lost here. Only a
  // failed check writes to the text line.
  for (PipeTile* tile : TilesInCellOrder()) tile->SetFront(tile->GetBasePipe().TargetFront());
  CheckBoard([this](CheckResult result, const std::string&, const std::vector<PipeTile*>&) {
    if (result != CheckResult::Success) SetTextErrorInfo(std::string(CheckResultName(result)));
  });
  SetEditState(EditState::Edit);
}

bool EditorBoard::WriteWorkingFile(const std::string& text, std::string& error) const {
  // Written beside the file and then moved over it, so a failed write never leaves half a file;
  // a file that could not be read is the designer's and is never written over.
  if (!workingFileProblem_.empty()) {
    error = workingFileProblem_;
    return false;
  }
  return kit::cli::WriteOutput(WorkingFilePath(), text, error);
}

void EditorBoard::OnBtnSaveClicked() {
  if (mEditState != EditState::Save) {
    SetTextErrorInfo("请继续编辑");
    return;
  }
  const PlumberLevelData record = GetSaveLs_Pipe();
  auto& levels = mCurrentSection.Levels;
  // Saving also purges every invalid level from the section, not just an older copy of this one.
  std::erase_if(levels, [](const PlumberLevelData& level) { return !level.IsValid(); });
  if (auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.Id == record.Id; });
      it != levels.end()) {
    levels.erase(it);
  }
  // The saved level goes to the end, so the order follows the saves and not the Ids: saving 2 into
  // 1, 2, 3 gives 1, 3, 2. Levels have to be found by Id.
  levels.push_back(record);
  const std::string text = JsonHelper::ToJson(mCurrentSection);
  CoreLog::Log(WorkingFilePath().string());
  std::string error;
  // When the write fails the section in memory already holds the new record, so another press
  // tries again with the same content.
  if (!WriteWorkingFile(text, error)) {
    SetTextErrorInfo("保存数据异常:" + error);
    return;
  }
  CoreLog::LogError(JsonHelper::ToJson(record));
  SetTextErrorInfo("保存成功：" + std::to_string(record.Id));
}

PlumberSectionData EditorBoard::LoadCachedSection() {
  const fs::path path = WorkingFilePath();
  std::error_code ec;
  // Reset before reading, because WriteWorkingFile refuses to write while a problem is set, and a
  // missing file is created further down.
  workingFileProblem_.clear();
  const kit::cli::FileRead read = kit::cli::ReadFile(path);
  if (read.state == kit::cli::FileRead::State::Unreadable) {
    // Left as it is: the editor starts empty, says why, and saves nothing over it.
    workingFileProblem_ = "cannot read " + path.string() + ": " + read.problem + "; nothing is saved over it";
    CoreLog::LogError(workingFileProblem_);
    PlumberSectionData empty;
    empty.Id = 0;
    return empty;
  }
  // A missing file is created at once with an empty section. A file that exists but is empty also
  // gives an empty section, without a write here.
  bool created = read.state == kit::cli::FileRead::State::Missing;
  const std::string& text = read.text;
  std::shared_ptr<PlumberSectionData> section;
  if (!text.empty()) {
    try {
      section = JsonHelper::Deserialize<PlumberSectionData>(text);
    } catch (const JsonError& e) {
      // An unreadable working file is kept aside for the designer and a fresh one begun.
      const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count();
      const fs::path aside = path.string() + ".unreadable-" + std::to_string(stamp);
      fs::rename(path, aside, ec);
      CoreLog::LogError(std::string("the working file does not parse, kept as ") + aside.string() + ": " + e.what());
      textError_ = "工作文件无法读取，已另存为 " + aside.filename().string();
      created = true;
    }
  }
  PlumberSectionData result = section ? *section : PlumberSectionData{};
  result.Id = 0;
  if (created) {
    std::string error;
    if (!WriteWorkingFile(JsonHelper::ToJson(result), error)) CoreLog::LogError("cannot write the working file: " + error);
  }
  return result;
}

// Checks the solutions of the levels from levelId to the last and stops at the first that fails,
// leaving it selected with the reason in the text line where the check gave one. A start at or
// past LevelLength checks nothing and returns true.
bool EditorBoard::AutoCheckFrom(int levelId) {
  for (int id = levelId; id < LevelLength; ++id) {
    // The level already selected is not loaded again, so it is checked as it stands on the board.
    if (id != mCurrentLevelIndex) SelectLevel(id);
    // An empty board passes the win check; a level that is missing or fails to load does not.
    if (!currentLevel_.IsValid()) return false;
    // Saved levels normally hold shuffled fronts, so the solution is put back before checking.
    BtnRecoverToTarget();
    bool success = false;
    // A second check is needed because BtnRecoverToTarget returns no result. The flag starts
    // false, so a graph that cannot be rebuilt also fails the level.
    CheckBoard([&](CheckResult result, const std::string&, const std::vector<PipeTile*>&) {
      success = result == CheckResult::Success;
      if (!success) SetTextErrorInfo(std::string(CheckResultName(result)));
    });
    if (!success) return false;
  }
  SetTextErrorInfo("检查完成");
  return true;
}

// ---- the rebuild from the recording ----------------------------------------------------------

std::unique_ptr<PipeTile> EditorBoard::MakePipe(const std::vector<Direction>& directions, PipeKind kind) const {
  // Takes the first template of this kind that has a front with exactly the openings asked for, as
  // GetFrontByDirections decides; -1 means no front fits. When no template matches the result is
  // null.
  for (const BasePipe& pipe : PipeTemplates()) {
    const int front = pipe.GetFrontByDirections(directions);
    if (front == -1 || pipe.EPipeType() != kind) continue;
    // The fronts are set on a clone so that the shared template keeps its own.
    BasePipe copy = pipe.Clone();
    copy.CurrentFront(front);
    // A drawn pipe is its own solution, so target and current front start out equal.
    copy.TargetFront(front);
    copy.EPipeType(kind);
    auto tile = std::make_unique<PipeTile>(copy);
    tile->ePipeType = kind;
    return tile;
  }
  return nullptr;
}

void EditorBoard::MarkCells() {
  CellGraph& graph = PipeRecording::GetGraph(PipeColorType::White);
  for (EditorCell& cell : emptyTransList) {
    // The sign marks a recorded cell that has no pipe yet, such as a single touched cell. It goes
    // off when the cell leaves the recording or gets a pipe.
    if (!graph.HasVertex(cell.Vertex)) {
      cell.sign = false;
    } else if (cell.pipes.empty() && !cell.sign) {
      cell.sign = true;
    }
    if (!cell.pipes.empty()) cell.sign = false;
  }
}

void EditorBoard::RemakePathPipes(int cell, std::vector<Direction> directions, PipeColorType color) {
  EditorCell* c = Cell(cell);
  if (!c) return;
  c->pipes.clear();
  std::vector<std::vector<Direction>> groups;
  // Four openings make a crossing, split by their order in the list: West, East, South, North
  // becomes one West-East pipe and one South-North pipe. Any other number must fit a single pipe.
  if (directions.size() == 4) {
    groups.push_back({directions[0], directions[1]});
    groups.push_back({directions[2], directions[3]});
  } else {
    groups.push_back(directions);
  }
  for (const auto& group : groups) {
    std::unique_ptr<PipeTile> tile = MakePipe(group, PipeKind::Normal);
    // The old tiles are already gone, so a group that no template fits leaves its place in the
    // cell empty.
    if (!tile) continue;
    tile->Vertex = cell;
    tile->eColor(color);
    c->pipes.push_back(std::move(tile));
  }
}

void EditorBoard::RebuildEndPipes(PipeColorType eColor, PipeKind ePipeType) {
  for (const auto& [cell, directions] : PipeRecording::GetEndPointsDirections(PipeColorType::White, ePipeType)) {
    EditorCell* c = Cell(cell);
    // Only a cell that already holds a pipe is rebuilt; an end point alone does not create one.
    if (!c || c->pipes.empty()) continue;
    std::unique_ptr<PipeTile> tile = MakePipe(directions, ePipeType);
    if (!tile) {
      // An end pipe has one opening: joined to more cells it fits no front and stays as it was.
      CoreLog::LogError("没有合适的管道匹配");
      continue;
    }
    // Cleared only after the new tile exists. This also takes away a normal pipe that the path
    // rebuild put in the end pipe's cell.
    c->pipes.clear();
    tile->Vertex = cell;
    tile->eColor(eColor);
    c->pipes.push_back(std::move(tile));
  }
}

// Remakes lines and tiles after each change of the recording, then checks the board. The graph
// read is always the White one; eColor only colours the remade tiles.
void EditorBoard::OnRecordingChanged(PipeColorType eColor) {
  DropLevelChecker();
  CellGraph& graph = PipeRecording::GetGraph(PipeColorType::White);
  MarkCells();

  // Lines are stored as copies, because DrawLine returns a reference into a list that may move
  // when the next line is added.
  std::vector<PipeLine> kept;
  for (const auto& [source, destination] : graph.Edges()) {
    kept.push_back(lines_.DrawLine(PipeColorType::White, source, destination));
  }
  // A copy, since RemoveLine erases from the manager's own list during the loop.
  const std::vector<PipeLine> shown = lines_.GetInnerConnectors();
  for (const PipeLine& line : shown) {
    if (std::find(kept.begin(), kept.end(), line) == kept.end()) lines_.RemoveLine(line.eColor, line.Source, line.Destination);
  }

  const InsertionMap<int, std::vector<Direction>> path = PipeRecording::GetGreaterTwo(PipeColorType::White);
  // Only cells filled by the previous rebuild are emptied when the path no longer has them. A cell
  // outside lastShow, such as one where an end pipe was just dropped, keeps its tile.
  for (const auto& [cell, directions] : lastShow) {
    if (path.Contains(cell)) continue;
    if (EditorCell* c = Cell(cell)) c->pipes.clear();
  }
  for (const auto& [cell, directions] : path) RemakePathPipes(cell, directions, eColor);
  lastShow = path;

  // End pipes come after the path pipes, because they replace whatever the path step placed in
  // their cells.
  RebuildEndPipes(eColor, PipeKind::First);
  RebuildEndPipes(eColor, PipeKind::Last);
  // Marked again because the first pass saw the old pipes.
  MarkCells();

  const auto records = PipePathFinder::BuildDirectionRecords(graph, nullptr, maxRow_, maxCell_, true, false, false);
  for (EditorCell& cell : emptyTransList) {
    for (const auto& tile : cell.pipes) {
      if (!tile->GetBasePipe().IsEndPipe()) continue;
      auto record = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.Vertex == cell.Vertex; });
      if (record == records.end()) continue;
      const std::vector<Direction> directions = record->diretion2v.Keys();
      // An end pipe that is joined to nothing keeps the front it has.
      if (directions.empty()) continue;
      const int front = tile->GetBasePipe().GetFrontByDirections(directions);
      if (front == -1) {
        CoreLog::LogError("没有合适的管道匹配");
        continue;
      }
      // Both fronts are set, so turning an end pipe towards its neighbour also becomes part of the
      // solution.
      tile->GetBasePipe().TargetFront(front);
      tile->SetFront(front);
    }
  }
  CheckBoard();
}

// ---- the designer's input -----------------------------------------------------------------

void EditorBoard::SetLeftControl(bool pressed) {
  // Repeated reports of the same key state are ignored; otherwise a held key would keep clearing
  // the first cell of a pair.
  if (pressed == leftControlPressed_) return;
  CoreLog::Log(pressed ? "LeftControl GetKeyDown" : "LeftControl GetKeyUp ");
  leftControlPressed_ = pressed;
  // A cell chosen during one press of the key must not pair with one chosen during the next.
  tempControlList.clear();
}

void EditorBoard::PointerDown(int cell, PointerButton button, bool altHeld, bool controlHeld) {
  // A plain left press draws. Alt and control clicks are handled by Click, and an end pipe being
  // dragged must not leave a stroke behind it.
  if (leftControlPressed_ || IsDragEndPipe() || button != PointerButton::Left || altHeld || controlHeld) return;
  OnXXOO(cell, button);
}

void EditorBoard::PointerEnter(int cell, bool pressed, PointerButton button, bool, bool) {
  if (leftControlPressed_ || IsDragEndPipe() || button != PointerButton::Left || !pressed) return;
  OnXXOO(cell, button);
}

void EditorBoard::PointerUp(int, PointerButton button, bool altHeld, bool controlHeld) {
  if (leftControlPressed_ || IsDragEndPipe() || button != PointerButton::Left || altHeld || controlHeld) return;
  // Ends the stroke; without this the next press would be joined to the last cell of this one.
  dragValue.clear();
}

void EditorBoard::OnXXOO(int cell, PointerButton button) {
  if (button != PointerButton::Left) {
    CoreLog::LogError("弹出菜单");
    nodeOptionsShown_ = true;
    OnBoardChanged();
    return;
  }
  EditorCell* c = Cell(cell);
  // Strokes do not enter a cell that holds a dropped end pipe; its joins are made by
  // control-clicking pairs.
  if (!c || c->pointKind != PipeKind::Normal) return;
  const PipeColorType white = PipeColorType::White;
  if (PipeRecording::ContainsVertext(white, cell)) {
    // A stroke that begins on a recorded cell erases it. The list stays empty on return, so the
    // stroke goes on erasing recorded cells until it reaches an unrecorded one, where drawing
    // begins. Later in a stroke, a recorded cell is joined to the previous one instead.
    if (dragValue.empty()) {
      PipeRecording::RemoveVertext(white, cell);
      return;
    }
    // A pointer that jumps over cells must not join cells that are not neighbours.
    if (PipeRecording::ValidEdge(dragValue.back(), cell)) PipeRecording::AddEdge(white, cell, dragValue.back());
    dragValue.push_back(cell);
    return;
  }
  PipeRecording::AddVertex(white, cell);
  dragValue.push_back(cell);
  // The whole stroke is passed each time, so pairs joined earlier can come up again; HasEdge skips
  // them.
  for (const auto& [key, value] : PipeGraphUtils::PathPairs(PipeRecording::BaseGraph(), dragValue)) {
    if (!PipeRecording::HasEdge(white, key, value)) PipeRecording::AddEdge(white, key, value);
  }
}

void EditorBoard::Click(int cell, PointerButton button, bool altHeld, bool controlHeld) {
  EditorCell* c = Cell(cell);
  if (!c || !c->canClick) return;
  // Alt works on the pipes in the cell and never on the recording, while control joins or parts
  // two cells in the recording. With both held, alt wins.
  if (altHeld) {
    std::vector<Direction> directions;
    for (const auto& tile : c->pipes) {
      for (Direction d : tile->GetBasePipe().GetDirections(tile->GetBasePipe().CurrentFront())) directions.push_back(d);
    }
    // The openings of all tiles in the cell are counted together: a pipe with two openings gives
    // 2, a crossing of two such pipes gives 4. Below 4 the click turns the cell, and only once
    // editing is over.
    if (directions.size() < 4) {
      if (mEditState != EditState::Mixed && mEditState != EditState::Save) return;
      TurnCell(cell, false);
    } else if (button == PointerButton::Right) {
      TurnCell(cell, false);
    } else if (button == PointerButton::Middle) {
      return;
    } else {
      bool straight = false;
      for (const auto& tile : c->pipes) {
        const auto open = tile->GetBasePipe().GetDirections(tile->GetBasePipe().CurrentFront());
        auto has = [&](Direction d) { return std::find(open.begin(), open.end(), d) != open.end(); };
        if ((has(Direction::West) && has(Direction::East)) || (has(Direction::South) && has(Direction::North))) {
          straight = true;
        }
      }
      // Switches the crossing between its two forms: West-East with South-North becomes the bends
      // North-West with East-South, and the bends become the straight pair again.
      const std::vector<std::vector<Direction>> groups =
          straight ? std::vector<std::vector<Direction>>{{Direction::North, Direction::West},
                                                         {Direction::East, Direction::South}}
                   : std::vector<std::vector<Direction>>{{Direction::West, Direction::East},
                                                         {Direction::South, Direction::North}};
      c->pipes.clear();
      for (const auto& group : groups) {
        std::unique_ptr<PipeTile> tile = MakePipe(group, PipeKind::Normal);
        tile->Vertex = cell;
        tile->eColor(PipeColorType::White);
        c->pipes.push_back(std::move(tile));
      }
    }
    // The tiles may have just been replaced, so a checker made earlier would point at destroyed
    // ones.
    DropLevelChecker();
    CheckBoard();
    return;
  }
  if (!controlHeld) return;
  // A repeated click on the first cell is refused but does not undo the choice; the next different
  // cell still completes the pair.
  if (std::find(tempControlList.begin(), tempControlList.end(), cell) != tempControlList.end()) {
    CoreLog::LogError("选择了两个相同的点");
    return;
  }
  tempControlList.push_back(cell);
  if (tempControlList.size() < 2) return;
  const int a = tempControlList[0], b = tempControlList[1];
  // Cleared before the pair is tested, so a refused pair does not leave a cell chosen for the next
  // try.
  tempControlList.clear();
  if (!PipeRecording::ValidEdge(a, b)) {
    CoreLog::LogError("边不合法");
    return;
  }
  // The pair works as a switch: choosing the same two cells again removes the join.
  if (PipeRecording::HasEdge(PipeColorType::White, a, b)) {
    PipeRecording::RemoveEdge(PipeColorType::White, a, b);
  } else {
    PipeRecording::AddEdge(PipeColorType::White, a, b);
  }
}

// ---- the palette ----------------------------------------------------------------------------

bool EditorBoard::PaletteOffers(PipeKind kind) const {
  // Last is offered in every colour, First only while the selected colour's value is below 3, and
  // Normal never.
  if (kind == PipeKind::Last) return true;
  return kind == PipeKind::First && static_cast<int>(SelectedEColor) < 3;
}

bool EditorBoard::BeginPaletteDrag(PipeKind kind) {
  if (leftControlPressed_ || dragged_ || !PaletteOffers(kind)) return false;
  // East is only a starting front; once the pipe is dropped and joined, OnRecordingChanged turns
  // it to face its neighbour.
  dragged_ = MakePipe({Direction::East}, kind);
  if (!dragged_) return false;
  dragged_->eColor(SelectedEColor);
  return true;
}

bool EditorBoard::BeginPlacedDrag(int cell) {
  EditorCell* c = Cell(cell);
  if (leftControlPressed_ || dragged_ || !c) return false;
  auto it = std::find_if(c->pipes.begin(), c->pipes.end(), [](const auto& t) { return t->GetBasePipe().IsEndPipe(); });
  if (it == c->pipes.end()) return false;
  CoreLog::Log("脱离:" + std::to_string(cell));
  dragged_ = std::move(*it);
  // The moved-from entry is null and has to leave the list, because other code dereferences every
  // pipe in a cell without a test.
  c->pipes.erase(it);
  // Opens the cell to drawing strokes again, which pass over cells with an end pipe.
  c->pointKind = PipeKind::Normal;
  PipeRecording::RemoveVertext(PipeColorType::White, cell);
  auto& points = PipeRecording::pathEndPoints;
  auto entry = std::find_if(points.begin(), points.end(),
                            [&](const DragPipeData& p) { return p.Value == cell && p.eColor == SelectedEColor; });
  if (entry == points.end()) {
    CoreLog::LogError("移除失败");
  } else {
    points.erase(entry);
  }
  dragged_->eColor(SelectedEColor);
  OnBoardChanged();
  return true;
}

void EditorBoard::EndDrag(int cell) {
  if (!dragged_) {
    CoreLog::LogError("选择的拖拽目标失败");
    return;
  }
  EditorCell* c = Cell(cell);
  // Dropping outside the board discards the pipe. One picked up from a cell has already left the
  // board and the recording, so this is how it is deleted.
  if (!c) {
    CoreLog::Log("脱离编辑区");
    dragged_.reset();
    OnBoardChanged();
    return;
  }
  CoreLog::Log("拖入：" + std::to_string(cell));
  // Read before the move below, which hands the tile to the cell and leaves dragged_ null, ready
  // for the next drag.
  const PipeKind kind = dragged_->ePipeType;
  dragged_->Vertex = cell;
  c->pipes.push_back(std::move(dragged_));
  c->pointKind = kind;
  DropLevelChecker();
  if (!PipeRecording::ContainsVertext(PipeColorType::White, cell)) PipeRecording::AddVertex(PipeColorType::White, cell);
  // The end point is entered before the change calls, so that the rebuild they ask for can already
  // take it into account.
  PipeRecording::pathEndPoints.emplace_back(SelectedEColor, cell, kind);
  PipeRecording::CallGraphChanged(PipeColorType::White);
  PipeRecording::CallGraphChanged(SelectedEColor);
}

}  // namespace Plumber
