/*
 * Builds the level editor's scene and runs it: the board size typed into the panel fixes the cell
 * length and fills the grid and palette, and after that pointer frames drag block views on and off
 * the board. Each placed block exists twice, as a view in placed and as a block in board_, tied
 * together by its ID, so both must change together. Cell positions, snapping and view sizes all
 * derive from cellLengthInWorld, which Layout sets, so nothing can be dragged before it has run. A
 * solve is spread over frames by a routine, and any change to the board clears solved_, which
 * saving requires.
 */
#include "games/gridlogic/glidebar/tools/glidebar_gen.h"

#include <charconv>
#include <cmath>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/board_pointer.h"
#include "games/kit/level_tool_file.h"
#include "games/kit/tool_widgets.h"

using Glidebar::GdBlock;
using Glidebar::GdBoardState;
using Glidebar::GdCell;
using Glidebar::GdOrientation;

namespace {

const engine::Color kBackground = engine::Color::FromBytes(236, 238, 243);
const engine::Color kFrame = engine::Color::FromBytes(50, 55, 66);
const engine::Color kCell = engine::Color::FromBytes(74, 80, 94);
const engine::Color kTarget = engine::Color::FromBytes(226, 74, 64);
const engine::Color kBlock = engine::Color::FromBytes(86, 140, 214);
const engine::Color kInk = engine::Color::FromBytes(71, 75, 79);
constexpr float kInset = 5;
constexpr float kPaletteCell = 70;
constexpr float kPaletteY = -470;

// Accepts the text only if the number takes up all of it: "6" gives 6, while "6x", "", "+6" and a
// value too large for int give nullopt. "-2" does parse, so the caller has to check the range.
std::optional<int> ParseWhole(const std::string& text) {
  int v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// Both anchors sit at the parent's middle, so positions count from there. Anchor computes its cell
// centres for the same origin.
void SetRect(engine::Object* o, engine::Vector2 size, engine::Vector2 position, engine::Vector2 pivot = {0.5f, 0.5f}) {
  engine::RectData d;
  d.anchorMin = d.anchorMax = {0.5f, 0.5f};
  d.pivot = pivot;
  d.sizeDelta = size;
  d.anchoredPosition = position;
  o->rectTransform()->SetData(d);
}

}  // namespace

// Splits the old text at either line-break character, so "\r\n" produces an empty piece, which is
// skipped. A missing file (nullopt) is treated as empty text and does not set setAside.
std::string GdGenerator::AppendLine(const std::optional<std::string>& existing, const std::string& line,
                                    bool& setAside) {
  setAside = false;
  std::string text = existing.value_or("");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view piece(text.data() + start, end - start);
    // One piece that does not parse discards all the old text, not just that line, and the result
    // then holds the new line alone.
    if (!piece.empty() && !GdBoardState::Parse(piece)) {
      setAside = true;
      text.clear();
      break;
    }
    start = end + 1;
  }
  // Text whose last line has no line break gets one first, otherwise the new level would run on
  // into that line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + line + "\n";
}

// ---- layout ------------------------------------------------------------------------------------

engine::Vector2 GdGenerator::Anchor(GdCell cell) const {
  // A cell's x is its row, counted from the top, and its y is its column, so the two swap places
  // here. With 6 cells the cell length is 840 / 6 = 140, and row 2, column 3 lies at (-420 + 3.5 *
  // 140, 420 - 2.5 * 140) = (70, 70).
  return {-kGridSize / 2 + (static_cast<float>(cell.y) + 0.5f) * cellLengthInWorld,
          kGridSize / 2 - (static_cast<float>(cell.x) + 0.5f) * cellLengthInWorld};
}

// Gives the zero point while there is no grid. The result is meaningful only after Layout has set
// the cell length, and the cell is not checked against the board.
engine::Vector2 GdGenerator::CellScreenPoint(GdCell cell) const {
  if (group == nullptr) return {};
  return engine::LocalToScreen(*group->rectTransform()).Apply(Anchor(cell));
}

// The index follows the order of the items table in Layout, so 0 is the target piece. An unknown
// index gives the zero point.
engine::Vector2 GdGenerator::PaletteScreenPoint(std::size_t item) const {
  if (item >= palette.size() || palette[item].view == nullptr) return {};
  return engine::LocalToScreen(*palette[item].view->rectTransform()).Apply({0, 0});
}

engine::Object* GdGenerator::MakeBlockView(GdOrientation orientation, int length, bool target, engine::Object* parent) {
  const float c = cellLengthInWorld;
  const float along = static_cast<float>(length) * c - 2 * kInset;
  const float across = c - 2 * kInset;
  const bool horizontal = orientation == GdOrientation::Horizontal;
  // Distance from the view's end to the centre of its first cell. The pivot is put there, so
  // setting a view's position to Anchor(first cell) places the whole block. For length 3 and cell
  // length 140, along is 410 and toFirst 65, which makes the horizontal pivot 65 / 410, about
  // 0.16. A vertical block's first cell is its top one, hence the 1 minus.
  const float toFirst = c / 2 - kInset;
  engine::Object* o = engine::Object::CreateUI(target ? "target" : "block", parent);
  o->SetLayer("UI");
  SetRect(o, horizontal ? engine::Vector2{along, across} : engine::Vector2{across, along}, {},
          horizontal ? engine::Vector2{toFirst / along, 0.5f} : engine::Vector2{0.5f, 1 - toFirst / along});
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = "RoundedRect";
  image->type = engine::ImageType::Sliced;
  image->color = target ? kTarget : kBlock;
  image->raycastTarget = false;
  return o;
}

// Text that is not a number leaves the panel open without a message, and a number out of range
// shows a toast. Once a size is accepted the panel is hidden, and the board is replaced by an
// empty one of that size before Layout draws it.
void GdGenerator::onWirtePanelOk() {
  const std::optional<int> n = lengthTxt ? ParseWhole(lengthTxt->text()) : std::nullopt;
  if (!n) return;
  if (*n < GdBoardState::kMinLength || *n > GdBoardState::kMaxLength) {
    ShowToast("3..8");
    return;
  }
  BoardLength = *n;
  if (writePanel) writePanel->SetActive(false);
  board_ = GdBoardState(BoardLength);
  Layout();
}

void GdGenerator::Layout() {
  // Has to come first, because Anchor and the sizes below read it.
  cellLengthInWorld = kGridSize / static_cast<float>(BoardLength);
  for (int i = 0; i < BoardLength; ++i) {
    for (int j = 0; j < BoardLength; ++j) {
      // Cells are named row by row from 0: on a board of 6, row 1, column 2 is "8".
      engine::Object* anchor = engine::Object::CreateUI(std::to_string(j + i * BoardLength), group);
      anchor->SetLayer("UI");
      SetRect(anchor, {cellLengthInWorld - 2 * kInset, cellLengthInWorld - 2 * kInset}, Anchor({i, j}));
      auto* image = anchor->AddComponent<engine::UIImage>();
      image->sprite = "RoundedRect";
      image->type = engine::ImageType::Sliced;
      image->color = kCell;
      image->raycastTarget = false;
    }
  }
  // The palette, drawn at its own small scale.
  const struct {
    bool target;
    GdOrientation o;
    int length;
    float x;
  } items[] = {{true, GdOrientation::Horizontal, 2, -390},
               {false, GdOrientation::Horizontal, 2, -170},
               {false, GdOrientation::Horizontal, 3, 40},
               {false, GdOrientation::Vertical, 2, 280},
               {false, GdOrientation::Vertical, 3, 410}};
  palette.clear();
  // MakeBlockView takes its scale from the member, so the member is switched to the palette's cell
  // size for the loop and put back afterwards. Left at the palette's size, it would make Anchor
  // and Snap work on a wrong grid.
  const float saved = cellLengthInWorld;
  for (const auto& item : items) {
    cellLengthInWorld = kPaletteCell;
    engine::Object* view = MakeBlockView(item.o, item.length, item.target, canvas);
    view->SetName(std::string("palette_") + (item.target ? "target" : "") +
                  (item.o == GdOrientation::Horizontal ? "h" : "v") + std::to_string(item.length));
    // A vertical piece hangs down from the pivot in its top cell, so it is raised by 60: the cell
    // centres of a length-3 piece then lie at +60, -10 and -80 around kPaletteY.
    view->rectTransform()->SetAnchoredPosition({item.x, kPaletteY + (item.o == GdOrientation::Vertical ? 60 : 0)});
    palette.push_back({item.target, item.o, item.length, view});
  }
  cellLengthInWorld = saved;
  // From here on OnPointer and onCaculate respond.
  editing_ = true;
}

// ---- dragging --------------------------------------------------------------------------------

std::optional<GdCell> GdGenerator::Snap(engine::Vector2 local) const {
  for (int i = 0; i < BoardLength; ++i) {
    for (int j = 0; j < BoardLength; ++j) {
      const engine::Vector2 a = Anchor({i, j});
      if (std::hypot(a.x - local.x, a.y - local.y) <= cellLengthInWorld / 2) return GdCell{i, j};
    }
  }
  return std::nullopt;
}

void GdGenerator::OnPointer(const kit::PointerFrame& frame) {
  // The board must not change while the solver runs or its result is on show, so frames are
  // dropped in both cases.
  if (!editing_ || solving_ || group == nullptr) return;
  if (caculatePanel != nullptr && caculatePanel->IsActiveSelf()) return;
  const std::optional<engine::Vector2> local = engine::ScreenToLocalPoint(*group->rectTransform(), {frame.screen.x, frame.screen.y});
  if (!local) return;
  if (frame.pressed && !frame.overUI) {
    // A press is tried on the palette first, then on the board. The frame that starts a drag ends
    // here, and following the pointer begins with the next one.
    for (const PaletteItem& item : palette) {
      if (item.view && engine::ContainsScreenPoint(*item.view->rectTransform(), {frame.screen.x, frame.screen.y})) {
        onDragBegin(item, *local);
        return;
      }
    }
    const float col = (local->x + kGridSize / 2) / cellLengthInWorld;
    const float row = (kGridSize / 2 - local->y) / cellLengthInWorld;
    // The casts below cut toward zero, so a press just outside at column -0.5 would become column
    // 0. Positions past the far edges are left to InBoard.
    if (col < 0 || row < 0) return;
    const GdCell cell{static_cast<int>(row), static_cast<int>(col)};
    if (const GdBlock* block = board_.InBoard(cell) ? board_.BlockAt(cell) : nullptr) {
      for (const auto& [view, id] : placed) {
        if (id == block->ID) {
          onDragBegin2(view, *local);
          return;
        }
      }
    }
    return;
  }
  if (dragBlock == nullptr) return;
  // The dragged view follows the pointer.
  dragBlock->rectTransform()->SetAnchoredPosition({local->x - dragGrab.x, local->y - dragGrab.y});
  // The drop point is the pivot, the centre of the block's first cell, and not the pointer itself.
  if (frame.released) onDragEnd({local->x - dragGrab.x, local->y - dragGrab.y});
}

// Starts a drag with a new view, so the palette piece stays where it is. The view is a child of
// the grid because the pointer position is in the grid's coordinates. With a zero grab offset its
// first cell jumps to the pointer. Position and ID in dragShape are placeholders, since Drop takes
// only orientation and count from it.
void GdGenerator::onDragBegin(const PaletteItem& item, engine::Vector2 local) {
  dragBlock = MakeBlockView(item.orientation, item.length, item.isTarget, group);
  dragBlock->SetName(item.isTarget ? "target" : "block");
  dragShape = GdBlock(item.orientation, {0, 0}, item.length, 0);
  dragIsTarget = item.isTarget;
  dragGrab = {0, 0};
  dragBlock->rectTransform()->SetAnchoredPosition(local);
}

// Picks up a placed block by taking it out of both placed and board_ at once. Its old cells are
// therefore free when it is dropped, and it can move by one cell across its own former place. A
// drop that fails destroys it and does not put it back.
void GdGenerator::onDragBegin2(engine::Object* view, engine::Vector2 local) {
  int id = 0;
  for (auto it = placed.begin(); it != placed.end(); ++it) {
    if (it->first == view) {
      id = it->second;
      placed.erase(it);
      break;
    }
  }
  const GdBlock* block = board_.BlockById(id);
  if (block == nullptr) return;
  dragShape = *block;
  // Must be worked out before the removal, which can change the block at the front of the list.
  dragIsTarget = board_.blocks().front().ID == id && view->name() == "target";
  if (dragIsTarget) targetAdded_ = false;
  board_.RemoveBlock(*block);
  solved_ = false;
  dragBlock = view;
  const engine::Vector2 at = view->rectTransform()->anchoredPosition();
  // Keeps the block from jumping to the pointer. A view at (-350, 350) pressed at (-330, 340) has
  // the offset (20, -10), and with the pointer at (-190, 340) the view stands at (-210, 350).
  dragGrab = {local.x - at.x, local.y - at.y};
}

void GdGenerator::onDragEnd(engine::Vector2 local) {
  engine::Object* view = dragBlock;
  dragBlock = nullptr;
  Drop(view, dragShape, dragIsTarget, local);
}

// Ends both kinds of drag, and either places the view or destroys it. It is destroyed when no cell
// is near, when a second target is dropped, or when the board refuses the block.
void GdGenerator::Drop(engine::Object* view, const GdBlock& shape, bool target, engine::Vector2 local) {
  const std::optional<GdCell> cell = Snap(local);
  if (!cell || (target && targetAdded_)) {
    engine::Object::Destroy(view);
    return;
  }
  const GdBlock block(shape.orientation, *cell, shape.count, IDIndex);
  // The target goes in at index 0, as picking it up again compares its ID with the front block's.
  const bool added = board_.AddBlock(block, target ? 0 : -1);
  if (target) targetAdded_ = added;
  if (!added) {
    engine::Object::Destroy(view);
    return;
  }
  // IDs advance only for blocks that were added. A moved block gets a new ID too, so an ID stands
  // for one placement and not for a piece.
  ++IDIndex;
  solved_ = false;
  view->rectTransform()->SetAnchoredPosition(Anchor(*cell));
  placed.emplace_back(view, block.ID);
}

// ---- solve and save --------------------------------------------------------------------------

void GdGenerator::onCaculate() {
  if (!editing_ || solving_) return;
  if (caculatePanel) caculatePanel->SetActive(true);
  // Both buttons stay off until SolveRoutine ends, so the panel cannot be closed over a running
  // search.
  if (saveBtn) saveBtn->SetInteractable(false);
  if (closeBtn) closeBtn->SetInteractable(false);
  if (resultText) resultText->text = "计算中...";
  solving_ = true;
  solved_ = false;
  solver_ = std::make_unique<Glidebar::GdSolver>();
  solver_->Start(board_);
  StartRoutine(SolveRoutine());
}

// none
engine::Routine GdGenerator::SolveRoutine() {
  while (solver_ && solver_->Resume() == Glidebar::GdSolver::Status::Searching) co_await engine::NextFrame();
  solving_ = false;
  if (solver_ && solver_->status() == Glidebar::GdSolver::Status::Solved) {
    // Saving is enabled only in this branch. Any other final status shows the same message and
    // leaves only closing.
    if (resultText) resultText->text = "过关步数:" + std::to_string(solver_->Moves());
    if (saveBtn) saveBtn->SetInteractable(true);
    solved_ = true;
  } else if (resultText) {
    resultText->text = "无解!";
  }
  if (closeBtn) closeBtn->SetInteractable(true);
}

void GdGenerator::onSave() {
  if (!solved_) return;
  // A level needs its target: horizontal, first in the list, in the exit's row.
  if (board_.blocks().empty() || !targetAdded_ || !board_.Target().IsHorizontal() ||
      board_.Target().first.x != kTargetRow) {
    ShowToast("A horizontal target in row 2 is needed");
    return;
  }
  // The level as the game reads it: what it refuses is not saved.
  const std::string line = board_.ToLine();
  std::string why;
  if (!GdBoardState::ParseLevel(line, &why)) {
    DebugLog::LogError("the level is not saved: " + why);
    ShowToast(why);
    return;
  }
  kit::ToolFile file(kLevelFile);
  // An empty return means the line was written. Otherwise the text goes to the toast and the panel
  // stays open, so saving can be tried again.
  if (std::string notSaved = kit::SaveLevelLine(file, line, &GdGenerator::AppendLine, ".unreadable"); !notSaved.empty()) {
    ShowToast(notSaved);
    return;
  }
  DebugLog::LogError(file.fullName());
  onClose();
  ShowToast("Saved");
}

void GdGenerator::onClose() {
  // Hiding the panel is also what lets OnPointer accept drags again. The board is left as it is.
  if (caculatePanel) caculatePanel->SetActive(false);
}

void GdGenerator::onReset() { engine::Scenes::Load(kSceneName); }

void GdGenerator::ShowToast(const std::string& text) {
  if (toast == nullptr) return;
  toast->text = text;
  toast->object().SetActive(true);
}

// ---- the scene -------------------------------------------------------------------------------

void GdGenerator::Build() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  engine::Object* canvas = GameStage::MakeCanvas("GlidebarGenCanvas", camera);
  engine::Object* title = kit::Box("Title", canvas, {0, 860}, {1000, 110}, engine::Color::Clear());
  kit::Label(title, "Glidebar 关卡编辑器", 56, kInk);

  engine::Object* frame = kit::Box("Frame", canvas, {0, 250}, {kGridSize + 30, kGridSize + 30}, kFrame);
  // Presses on the grid are the editor's, not the canvas's.
  if (auto* image = frame->GetComponent<engine::UIImage>()) image->raycastTarget = false;
  engine::Object* grid = engine::Object::CreateUI("Grid", canvas);
  grid->SetLayer("UI");
  SetRect(grid, {kGridSize, kGridSize}, {0, 250});

  engine::Object* holder = engine::Object::Create("GdGenerator");
  auto* editor = holder->AddComponent<GdGenerator>();
  editor->group = grid;
  editor->canvas = canvas;
  auto* pointer = holder->AddComponent<kit::BoardPointer>();
  pointer->SetCamera(camera);
  // The callback holds a handle instead of the raw pointer, so a frame that arrives after the
  // editor is gone does nothing.
  pointer->onFrame = [h = editor->HandleAs<GdGenerator>()](const kit::PointerFrame& f) {
    if (GdGenerator* g = h.Get()) g->OnPointer(f);
  };

  kit::ToolButton(canvas, "btnSolve", "求解", {-200, -700}, editor, &GdGenerator::onCaculate);
  kit::ToolButton(canvas, "btnReset", "重来", {200, -700}, editor, &GdGenerator::onReset);
  editor->toast = kit::ToolToast(canvas, {0, -820});

  // The size panel, over everything until a size is entered.
  engine::Object* write = kit::Box("writePanel", canvas, {0, 250}, {760, 460}, engine::Color::White());
  engine::Object* caption = kit::Box("caption", write, {0, 130}, {700, 100}, engine::Color::Clear());
  kit::Label(caption, "棋盘大小 (3-8)", 48, kInk);
  engine::Object* box = kit::Box("lengthTxt", write, {0, 0}, {260, 110}, engine::Color::FromBytes(235, 235, 240));
  engine::UIText* text = kit::Label(box, "6", 52, engine::Color::FromBytes(30, 30, 30));
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = text->HandleAs<engine::UIText>();
  field->characterLimit = 3;
  // The field gets the same "6" as its label, so pressing OK untouched yields a board of 6.
  field->SetTextWithoutNotify("6");
  editor->lengthTxt = field;
  kit::ToolButton(write, "btnOk", "OK", {0, -140}, editor, &GdGenerator::onWirtePanelOk);
  editor->writePanel = write;

  // The result panel.
  engine::Object* result = kit::Box("caculatePanel", canvas, {0, 250}, {760, 420}, engine::Color::White());
  engine::Object* line = kit::Box("resultText", result, {0, 90}, {700, 120}, engine::Color::Clear());
  editor->resultText = kit::Label(line, "", 52, kInk);
  editor->saveBtn = kit::ToolButton(result, "saveBtn", "保存", {-150, -100}, editor, &GdGenerator::onSave);
  editor->closeBtn = kit::ToolButton(result, "closeBtn", "关闭", {150, -100}, editor, &GdGenerator::onClose);
  editor->caculatePanel = result;
  // Must start hidden, since OnPointer ignores the pointer while this panel is active.
  result->SetActive(false);
}
