/*
 * Runs the pipe level editor on screen: pointer and key events go to an EditorBoard model, and the
 * scene is redrawn from what the model then holds. The view keeps no level data of its own, only
 * handles to its cell objects and the picture being dragged. Sync is the one way back from model
 * to screen, run after button actions, at the end of drags and whenever the model announces a
 * change. Cells, palette entries and buttons find the running editor through
 * LevelEditor::Instance, which is null while none is awake. BuildEditorScene at the end creates
 * the objects and hands the editor its pointers to them.
 */
#include "games/pipe/plumber/editor/level_editor.h"

#include <fmt/format.h>

#include "app/widgets/color_util.h"
#include "frontend/shell/game_stage.h"
#include "engine/core/object.h"
#include "engine/core/object_pool.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_line.h"
#include "games/pipe/plumber/level_generator.h"
#include "games/pipe/plumber/pipe_views.h"
#include "games/pipe/plumber/plumber_scene.h"
#include "games/kit/tool_widgets.h"

namespace Plumber {

namespace {

engine::Handle<LevelEditor>& Current() {
  static engine::Handle<LevelEditor> current;
  return current;
}

// Drags on the editor's cells move the end pipe a cell holds.
class EditorCellDrag : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  // The vertex number, set by SyncCells when the cell is made. Until then -1, the number CellUnder
  // also gives for no cell.
  int cell = -1;
  void OnBeginDrag(engine::PointerEvent& e) override {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->BeginPlacedDrag(cell, e.position);
  }
  void OnDrag(engine::PointerEvent& e) override {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->MoveDrag(e.position);
  }
  void OnEndDrag(engine::PointerEvent& e) override {
    // The drop cell comes from what lies under the pointer at release, not from this cell; a drop
    // off the board is passed on as -1.
    if (LevelEditor* editor = LevelEditor::Instance()) editor->EndDrag(editor->CellUnder(e));
  }
};

// The cell under the pointer turns blue on the editor's board, and back when the pointer leaves.
class EditorCellHover : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
 public:
  void OnWake() override {
    // The resting colour is read once, on waking, so the image must have its normal colour before
    // this component is added.
    if (auto* image = object().GetComponent<engine::UIImage>()) defaultColor = image->color;
  }
  void OnPointerEnter(engine::PointerEvent&) override {
    if (auto* image = object().GetComponent<engine::UIImage>()) image->color = engine::Color{0, 0, 1, 1};
  }
  void OnPointerExit(engine::PointerEvent&) override {
    if (auto* image = object().GetComponent<engine::UIImage>()) image->color = defaultColor;
  }
  engine::Color defaultColor = engine::Color::White();
};

}  // namespace

// A palette entry: dragging it makes a new end pipe of its kind in the selected colour.
class ViewPipeNode : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
 public:
  // Set by the scene builder for each entry; it decides which end pipe the model is asked to start
  // dragging.
  PipeKind ePipeType = PipeKind::First;
  bool IsEndPoint() const { return ePipeType == PipeKind::First || ePipeType == PipeKind::Last; }
  void OnBeginDrag(engine::PointerEvent& e) override {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->BeginPaletteDrag(ePipeType, e.position);
  }
  void OnDrag(engine::PointerEvent& e) override {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->MoveDrag(e.position);
  }
  void OnEndDrag(engine::PointerEvent& e) override {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->EndDrag(editor->CellUnder(e));
  }
};

LevelEditor* LevelEditor::Instance() { return Current().Get(); }

void LevelEditor::OnWake() {
  // Each editor that wakes takes over as the current one.
  Current() = HandleAs<LevelEditor>();
  model_ = std::make_unique<EditorBoard>(engine::DataFolder::Default().Root());
  // The flag keeps a change announced during a redraw from starting a second Sync inside the
  // first, which would destroy objects the outer one is still using.
  changedToken_ = model_->OnBoardChanged.Add([this] {
    if (!syncing_) Sync();
  });
}

void LevelEditor::OnStart() {
  model_->Start();
  // Drawn explicitly, so the first picture does not depend on Start announcing a change.
  Sync();
}

void LevelEditor::OnDestroy() {
  // The cells go before the model because their pointer handlers capture this editor and call
  // model_ without a check.
  for (auto& cell : cells_) {
    if (engine::Object* o = cell.Get()) engine::Object::DestroyNow(o);
  }
  cells_.clear();
  model_.reset();
  // Cleared only if this editor is still the current one; an editor that woke in the meantime
  // keeps its place.
  if (Current().Get() == this) Current() = {};
}

void LevelEditor::OnAppFocus(bool hasFocus) {
  if (!hasFocus && model_) model_->OnFocusLost();
}

void LevelEditor::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  // The model is told only of the moments the left key goes down or up. Pointer handlers read the
  // held state of Ctrl and Alt separately, at each event.
  if (input.WasKeyPressed(engine::Key::LeftControl)) model_->SetLeftControl(true);
  if (input.WasKeyReleased(engine::Key::LeftControl)) model_->SetLeftControl(false);
}

// Null for a number outside the board and for a cell already destroyed, so callers can skip it.
engine::Object* LevelEditor::CellObject(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<size_t>(cell)].Get();
}

int LevelEditor::CellUnder(const engine::PointerEvent& event) const {
  // The pointer may have hit something inside a cell, so the search climbs through the parents
  // until it meets a cell. Only objects listed in cells_ count; anything else ends in -1.
  for (engine::Object* o = event.pointerCurrentRaycast.Get(); o != nullptr; o = o->parent()) {
    if (auto* cell = o->GetComponent<EmptyPipeComponent>()) {
      for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].Get() == o) return cell->Vertex;
      }
    }
  }
  return -1;
}

void LevelEditor::SyncCells() {
  const auto& cells = model_->Cells();
  // Objects are rebuilt only when the number of cells changes, as from 25 on a 5x5 board to 36 on
  // a 6x6 one. Otherwise they stay and Sync just refreshes their contents.
  if (cells_.size() == cells.size()) return;
  engine::ObjectPool* pool = engine::ObjectPool::Find(LevelGenerator::kPoolName);
  for (auto& cell : cells_) {
    if (engine::Object* o = cell.Get()) engine::Object::DestroyNow(o);
  }
  cells_.clear();
  // Without the pool the board stays empty. As cells_ then still differs in size from the model's
  // cells, the next Sync tries again.
  if (!pool) return;
  const int size = model_->MaxCell();
  for (const EditorCell& cell : cells) {
    engine::Object* o = engine::Instantiate("Prefabs/Plumber/PipesEmpty", &object());
    // Row, column and vertex: on a board of 6, vertex 14 is named 2x2x14. The max keeps a size of
    // 0 from dividing by zero.
    o->SetName(fmt::format("{0}x{1}x{2}", cell.Vertex / std::max(1, size), cell.Vertex % std::max(1, size), cell.Vertex));
    o->GetComponent<EmptyPipeComponent>()->Vertex = cell.Vertex;
    auto* point = o->GetComponent<PipePoint>();
    point->SetValue(cell.Vertex / std::max(1, size), cell.Vertex % std::max(1, size), cell.Vertex);
    // Read when the event arrives, not when the handler is bound, so a key pressed later still
    // counts. The handlers copy this lambda and the next because both are locals of the loop.
    auto held = [] {
      const engine::Input& in = engine::Input::Instance();
      return std::pair{in.IsAltHeld(), in.IsControlHeld()};
    };
    // Any button other than right or middle is treated as the left one.
    auto button = [](engine::MouseButton b) {
      return b == engine::MouseButton::Right ? PointerButton::Right
                                             : b == engine::MouseButton::Middle ? PointerButton::Middle : PointerButton::Left;
    };
    point->onDown = [this, held, button](int v, engine::MouseButton b) {
      auto [alt, ctrl] = held();
      model_->PointerDown(v, button(b), alt, ctrl);
    };
    point->onEnter = [this, held, button](int v, engine::MouseButton b, bool pressed) {
      auto [alt, ctrl] = held();
      model_->PointerEnter(v, pressed, button(b), alt, ctrl);
    };
    point->onUp = [this, held, button](int v, engine::MouseButton b) {
      auto [alt, ctrl] = held();
      model_->PointerUp(v, button(b), alt, ctrl);
    };
    point->onEditorClick = [this, held, button](int v, engine::MouseButton b) {
      auto [alt, ctrl] = held();
      model_->Click(v, button(b), alt, ctrl);
    };
    o->AddComponent<EditorCellDrag>()->cell = cell.Vertex;
    o->AddComponent<EditorCellHover>();
    // Kept in the order of the model's cells, since Sync pairs cells_[i] with Cells()[i].
    cells_.push_back(o->handle());
  }
  if (auto* grid = object().GetComponent<engine::GridLayoutGroup>()) {
    const int n = std::max(1, size);
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = n;
    // The board is square, so the same n serves for columns and rows when the cell size is worked
    // out from the board's rectangle.
    grid->cellSize = LevelGenerator::CellSizeOn(object().rectTransform()->rect(), n, n);
    grid->spacing = {LevelGenerator::kSpacing, LevelGenerator::kSpacing};
    // Laid out at once because Sync goes on to fit pipes to the cells and draw lines between them
    // in the same pass; a later layout would leave those lines at old positions.
    engine::RebuildLayoutNow(object());
  }
}

void LevelEditor::SyncPalette() {
  const PipeColorType selected = model_->SelectedColor();
  // Must follow the order in which the scene builder fills paletteEntries: source first,
  // destination second.
  const PipeKind kinds[] = {PipeKind::First, PipeKind::Last};
  for (size_t i = 0; i < paletteEntries.size() && i < 2; ++i) {
    engine::Object* entry = paletteEntries[i];
    entry->SetActive(model_->PaletteOffers(kinds[i]));
    entry->GetOrAddComponent<PipeColorView>()->SetColor(selected);
  }
  for (size_t i = 0; i < colourToggles.size(); ++i) {
    // A swatch's position in the list is its colour's enum value, so exactly the swatch whose
    // index equals the selected colour shows its ring.
    if (engine::Object* mark = colourToggles[i]->FindChild("Selected")) mark->SetActive(static_cast<int>(i) == static_cast<int>(selected));
  }
}

void LevelEditor::Sync() {
  // The model is gone after OnDestroy; a late call then does nothing.
  if (!model_) return;
  syncing_ = true;
  // Has to come first: the loops below rely on one cell object for each model cell.
  SyncCells();
  const auto* grid = object().GetComponent<engine::GridLayoutGroup>();
  // The fallback size is used only if the board has no grid component.
  const engine::Vector2 cellSize = grid ? grid->cellSize : engine::Vector2{100, 100};
  for (size_t i = 0; i < cells_.size(); ++i) {
    engine::Object* o = cells_[i].Get();
    if (!o) continue;
    const EditorCell& cell = model_->Cells()[i];
    auto* empty = o->GetComponent<EmptyPipeComponent>();
    engine::Object* root = empty->GetPipeRoot();
    // Pipes are remade on each Sync rather than compared with the old ones, so the old ones must
    // go first or they would pile up in the cell.
    for (engine::Object* child : root->Children(true)) engine::Object::DestroyNow(child);
    for (const auto& tile : cell.pipes) {
      engine::Object* pipe = MakePipeObject(tile->GetBasePipe().PipeNumber(), root);
      if (!pipe) continue;
      LevelGenerator::FitPipeToCell(*pipe, cellSize);
      // Lets the pointer through to the cell beneath, which holds the press, drag and hover
      // handlers.
      pipe->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
      if (engine::Object* picture = pipe->childCount() > 0 ? pipe->GetChild(0) : nullptr) {
        // Only the picture inside is turned; the pipe object that was fitted to the cell keeps its
        // own rotation.
        picture->transform().SetLocalEulerAngles({0, 0, tile->GetBasePipe().GetFrontAngle(tile->GetBasePipe().CurrentFront())});
      }
      pipe->GetOrAddComponent<PipeColorView>()->SetColor(tile->ShownColor());
    }
    engine::Object* signs = empty->GetSignsRoot();
    // A sign is added only where none stands, so repeated redraws do not stack signs.
    if (cell.sign && signs->childCount() == 0) {
      engine::Instantiate("Prefabs/Plumber/PipeSign", signs);
    } else if (!cell.sign) {
      for (engine::Object* child : signs->Children(true)) engine::Object::DestroyNow(child);
    }
  }
  if (linesRoot) {
    for (engine::Object* child : linesRoot->Children(true)) engine::Object::DestroyNow(child);
    for (const PipeLine& line : model_->Lines().GetInnerConnectors()) {
      engine::Object* a = CellObject(line.Source);
      engine::Object* b = CellObject(line.Destination);
      // A join with an end off the board or on a destroyed cell is left out.
      if (!a || !b) continue;
      engine::Object* o = engine::Object::CreateUI("UILineRender", linesRoot);
      o->SetLayer("UI");
      // Anchored to all four corners with no extra size, so each line object covers the whole of
      // linesRoot.
      engine::RectData d;
      d.anchorMin = {0, 0};
      d.anchorMax = {1, 1};
      d.sizeDelta = {0, 0};
      o->rectTransform()->SetData(d);
      auto* renderer = o->AddComponent<engine::UILineRenderer>();
      // A white join would vanish on the light cells: the editor draws its joins dark.
      renderer->color = line.eColor == PipeColorType::White ? engine::Color::FromBytes(70, 80, 100)
                                                             : PipeDisplayColor(line.eColor);
      renderer->lineThickness = 10;
      auto* connector = o->AddComponent<engine::UILineConnector>();
      // The line runs between the rectangles of the two cells, and UpdateLine places it now
      // instead of on some later update.
      connector->transforms.emplace_back(a->rectTransform());
      connector->transforms.emplace_back(b->rectTransform());
      connector->UpdateLine();
    }
  }
  // Each of these pointers is optional; a scene without the widget just does not show that value.
  if (TextError) TextError->text = model_->TextError();
  if (ButtonMixText) ButtonMixText->text = model_->MainButtonLabel();
  if (TextLevel) TextLevel->text = fmt::format("关卡 {}", model_->CurrentLevelIndex());
  // The model holds an index, and the table turns it into the side length; one number is printed
  // twice, so 6 reads as 6x6.
  if (TextSize) TextSize->text = fmt::format("{0}x{0}", EditorBoard::dictionaryMatrix().at(model_->SizeIndex()));
  if (nodeOptions) nodeOptions->SetActive(model_->NodeOptionsShown());
  SyncPalette();
  syncing_ = false;
}

void LevelEditor::MakeDragImage(PipeKind kind, PipeColorType color, engine::Vector2 screen) {
  // At most one drag picture exists; starting a new drag removes one left behind.
  if (engine::Object* old = dragImage_.Get()) engine::Object::DestroyNow(old);
  engine::Object* parent = dragRoot ? dragRoot : &object();
  // Pipe number 1 is the source and 2 the destination, the same numbers the palette uses.
  engine::Object* o = MakePipeObject(kind == PipeKind::First ? 1 : 2, parent);
  if (!o) return;
  // The picture sits right under the pointer. If it caught raycasts, CellUnder would find it at
  // the drop instead of the cell.
  o->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  o->GetOrAddComponent<PipeColorView>()->SetColor(color);
  dragImage_ = o->handle();
  MoveDrag(screen);
}

void LevelEditor::BeginPaletteDrag(PipeKind kind, engine::Vector2 screen) {
  // The model has the first word: if it refuses, no picture is made and the later move events have
  // nothing to move.
  if (!model_->BeginPaletteDrag(kind)) return;
  MakeDragImage(kind, model_->SelectedColor(), screen);
}

void LevelEditor::BeginPlacedDrag(int cell, engine::Vector2 screen) {
  const EditorCell& c = model_->CellAt(cell);
  // Normal stands here for "no end pipe found". Such a cell starts no drag, and because the test
  // short-circuits the model is not even asked.
  PipeKind kind = PipeKind::Normal;
  for (const auto& tile : c.pipes) {
    if (tile->GetBasePipe().IsEndPipe()) kind = tile->ePipeType;
  }
  if (kind == PipeKind::Normal || !model_->BeginPlacedDrag(cell)) return;
  MakeDragImage(kind, model_->SelectedColor(), screen);
}

void LevelEditor::MoveDrag(engine::Vector2 screen) {
  // The pointer's screen coordinates are used directly as the object's position. With no drag
  // picture, as when dragging over ordinary cells, this does nothing.
  if (engine::Object* o = dragImage_.Get()) o->transform().SetPosition({screen.x, screen.y, 0});
}

void LevelEditor::EndDrag(int cell) {
  // This runs at the end of every drag on a cell or palette entry, including those that never
  // moved an end pipe, so both the picture and the model's drag are checked before use.
  if (engine::Object* o = dragImage_.Get()) engine::Object::DestroyNow(o);
  dragImage_ = {};
  if (model_->IsDragEndPipe()) model_->EndDrag(cell);
  Sync();
}

void LevelEditor::SelectColour(int index) {
  // The cast to the enum is valid only within the colour count, so other indices are ignored.
  if (index < 0 || index >= kPipeColorCount) return;
  model_->SelectColor(static_cast<PipeColorType>(index));
  Sync();
}

void LevelEditor::StepSize(int delta) {
  const int count = static_cast<int>(EditorBoard::dictionaryMatrix().size());
  // Adding the count before the remainder makes a step down from the first size wrap to the last:
  // with six sizes, (0 - 1 + 6) % 6 is 5. It holds for steps down to minus the count.
  model_->OnDropDownSelectedChanged((model_->SizeIndex() + delta + count) % count);
  Sync();
}

// ---- the scene ----------------------------------------------------------------------------

namespace {

using engine::Color;

using kit::Box;
using kit::Label;

// Makes a button that runs an action on the model and then redraws, so actions need not call Sync
// themselves. The label is returned for callers whose text changes later.
engine::UIText* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, engine::Vector2 size, std::function<void(EditorBoard&)> action) {
  engine::Object* o = Box(name, parent, position, size, Color::FromBytes(71, 75, 79));
  auto* button = o->AddComponent<engine::Button>();
  engine::UIText* label = Label(o, text, 40, Color::White());
  button->onClick.Add([action = std::move(action)] {
    // The editor is looked up at each click rather than captured, so a button that outlives it
    // does nothing.
    if (LevelEditor* editor = LevelEditor::Instance()) {
      action(editor->Model());
      editor->Sync();
    }
  });
  return label;
}

void BuildEditorScene() {
  // The pool must exist before the editor first draws, since SyncCells makes no cells without it.
  BuildPipesPool();
  engine::Object* canvas = BuildPlumberCanvas();
  engine::Object* root = engine::Object::CreateUI("Editor", canvas);
  root->SetLayer("UI");
  engine::RectData stretch;
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 1};
  stretch.sizeDelta = {0, 0};
  root->rectTransform()->SetData(stretch);

  engine::Object* status = Box("TextError", root, {0, 870}, {1040, 150}, Color::FromBytes(255, 255, 255, 200));
  engine::UIText* statusText = Label(status, "", 28, Color::FromBytes(150, 50, 40));

  engine::Object* board = Box("Board", root, {0, 160}, {960, 960}, Color::FromBytes(196, 188, 174));
  // The background takes no pointer events; on the board those belong to the cells.
  board->GetComponent<engine::UIImage>()->raycastTarget = false;
  // SyncCells looks for this grid on the editor's own object, so it goes on the same object as
  // LevelEditor.
  board->AddComponent<engine::GridLayoutGroup>();
  engine::Object* lines = engine::Object::CreateUI("Lines", root);
  lines->SetLayer("UI");
  engine::RectData over;
  // Same place and size as the board, so the joins lie over the cells they connect.
  over.anchoredPosition = {0, 160};
  over.sizeDelta = {960, 960};
  lines->rectTransform()->SetData(over);
  auto* editor = board->AddComponent<LevelEditor>();
  editor->linesRoot = lines;
  editor->TextError = statusText;

  editor->TextLevel = Label(Box("Level", root, {-170, 730}, {220, 100}, Color::Clear()), "", 40, Color::FromBytes(50, 50, 60));
  ToolButton(root, "BtnPreLevel", "上一关", {-420, 730}, {220, 100}, [](EditorBoard& e) { e.OnBtnPreLevel(); });
  ToolButton(root, "BtnNextLevel", "下一关", {80, 730}, {220, 100}, [](EditorBoard& e) { e.OnBtnNextLevel(); });
  // Stepping the size is the editor's method, not the model's, hence the lookup. Instance cannot
  // be null here because ToolButton has just tested it.
  ToolButton(root, "BtnSizeDown", "−", {260, 730}, {100, 100}, [](EditorBoard&) { LevelEditor::Instance()->StepSize(-1); });
  editor->TextSize = Label(Box("Size", root, {370, 730}, {120, 100}, Color::Clear()), "", 40, Color::FromBytes(50, 50, 60));
  ToolButton(root, "BtnSizeUp", "+", {480, 730}, {100, 100}, [](EditorBoard&) { LevelEditor::Instance()->StepSize(1); });

  // The palette: the colours, then the source and the destination to drag onto the board.
  for (int i = 0; i < kPipeColorCount; ++i) {
    // Swatches stand 130 apart from -390, so the one for i = 3 sits at x = 0. They are pushed in
    // enum order, which SyncPalette and SelectColour rely on.
    engine::Object* swatch = Box("Toggle" + std::to_string(i), root, {-390.0f + 130.0f * static_cast<float>(i), -420},
                                 {110, 110}, PipeDisplayColor(static_cast<PipeColorType>(i)), "Circle");
    // SyncPalette finds the ring by the name "Selected", so the two must match. At 130 against the
    // swatch's 110 it shows as a rim of 10.
    engine::Object* mark = Box("Selected", swatch, {0, 0}, {130, 130}, Color::FromBytes(50, 50, 60), "Ring");
    mark->GetComponent<engine::UIImage>()->raycastTarget = false;
    swatch->AddComponent<engine::Button>()->onClick.Add([i] {
      if (LevelEditor* e = LevelEditor::Instance()) e->SelectColour(i);
    });
    editor->colourToggles.push_back(swatch);
  }
  const std::pair<PipeKind, int> entries[] = {{PipeKind::First, 1}, {PipeKind::Last, 2}};
  float x = -110;
  for (const auto& [kind, number] : entries) {
    engine::Object* entry = Box(kind == PipeKind::First ? "PaletteSource" : "PaletteDestination", root, {x, -570},
                                {170, 170}, Color::FromBytes(235, 235, 235));
    engine::Object* pipe = MakePipeObject(number, entry);
    pipe->transform().SetLocalScale({0.85f, 0.85f, 1});
    // The drag has to begin on the entry, which carries ViewPipeNode, so the pipe picture on it
    // must not catch the pointer.
    pipe->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    entry->AddComponent<ViewPipeNode>()->ePipeType = kind;
    editor->paletteEntries.push_back(pipe);
    x += 220;
  }
  // The palette's colours tint the pictures on the entries; the entries themselves stay.
  for (engine::Object*& pipe : editor->paletteEntries) pipe = pipe->parent();

  // The label is kept because Sync overwrites it with the model's MainButtonLabel; the text given
  // here lasts only until the first Sync.
  editor->ButtonMixText = ToolButton(root, "BtnMix", "检查", {-400, -740}, {190, 110}, [](EditorBoard& e) { e.OnBtnMix(); });
  ToolButton(root, "BtnSave", "保存", {-200, -740}, {190, 110}, [](EditorBoard& e) { e.OnBtnSaveClicked(); });
  ToolButton(root, "BtnRecover", "复原", {0, -740}, {190, 110}, [](EditorBoard& e) { e.BtnRecoverToTarget(); });
  ToolButton(root, "BtnReset", "重置", {200, -740}, {190, 110}, [](EditorBoard& e) { e.OnBtnResetClicked(); });
  // The check starts from the level now open, read at the click.
  ToolButton(root, "BtnAuto", "自动检查", {400, -740}, {190, 110},
             [](EditorBoard& e) { e.AutoCheckFrom(e.CurrentLevelIndex()); });
  Label(Box("Help", root, {0, -850}, {1040, 90}, Color::Clear()),
        "拖动画管道 · Ctrl+点击连接两格 · Alt+点击旋转或改交叉", 30, Color::FromBytes(110, 110, 120));

  engine::Object* options = Box("UINodeOptions", root, {0, 160}, {520, 300}, Color::FromBytes(255, 255, 255, 240));
  Label(Box("Title", options, {0, 60}, {480, 80}, Color::Clear()), "节点选项", 40, Color::FromBytes(50, 50, 60));
  ToolButton(options, "BtnClose", "关闭", {0, -70}, {200, 100}, [](EditorBoard& e) { e.HideNodeOptions(); });
  // Hidden at first; from then on Sync shows or hides the panel as the model's NodeOptionsShown
  // says.
  options->SetActive(false);
  editor->nodeOptions = options;

  engine::Object* drag = engine::Object::CreateUI("DragRoot", canvas);
  drag->SetLayer("UI");
  // Stretched over the whole canvas, unlike the lines' root, because a drag starts at the palette,
  // outside the board.
  drag->rectTransform()->SetData(stretch);
  editor->dragRoot = drag;
}

}  // namespace

void BuildPlumberEditorScene() {
  // Registration goes first, since building the scene already makes the pool and the palette's
  // pipe objects.
  RegisterPlumberContent();
  BuildEditorScene();
}

}  // namespace Plumber
