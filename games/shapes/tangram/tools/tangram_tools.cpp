/*
 * Puts a screen over the chapter-building model. The selector view owns the generator, the chapter
 * files and the selector, and passes clicks and raw field texts to the selector. Results return
 * through Refill, which pages the model's levels onto a fixed set of row items, either right after
 * a click or when OnUpdate sees the model's refill counter move. A row's modify button opens the
 * editor panel, which redraws from its own editor state and hands a finished level back through
 * modifyComplete.
 */
#include "games/shapes/tangram/tools/tangram_tools.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_line.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/tool_widgets.h"
#include "games/shapes/tangram/tangram_level_store.h"

namespace TangramTools {

namespace {

using engine::Color;
using Tangram::LevelData;
using Tangram::Vector3;

const Color kInk = Color::FromBytes(52, 58, 72);
const Color kPanel = Color::FromBytes(246, 247, 250);
const Color kNode = Color::FromBytes(150, 158, 172);
const Color kNodeLit = Color::FromBytes(236, 71, 71);
const Color kSegment = Color::FromBytes(40, 44, 56);
const Color kObstacleSegment = Color::FromBytes(32, 96, 226);
const Color kGridLine = Color::FromBytes(214, 218, 226);

constexpr float kDrawingSide = 300;
// The node layout, the click mapping in OnUpdate and the cells box in BuildSelectorScene share
// this side; they must agree, or clicks land beside the drawn nodes.
constexpr float kCellsSide = 990;

// Builds a whole-number input box. The four-character limit caps entries at 9999, and the value is
// set without notifying, so building the scene triggers no listeners. The placeholder label is
// made only when a hint is given.
engine::InputField* Field(engine::Object* parent, const std::string& name, engine::Vector2 position, const std::string& value = "",
                          const std::string& hint = "") {
  engine::Object* box = kit::Box(name, parent, position, {240, 110}, Color::White());
  engine::UIText* placeholder = hint.empty() ? nullptr : kit::Label(box, hint, 36, Color::FromBytes(160, 166, 178));
  engine::UIText* text = kit::Label(box, value, 48, kInk);
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = text->HandleAs<engine::UIText>();
  field->contentType = engine::InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  if (placeholder != nullptr) field->placeholder = placeholder->HandleAs<engine::Graphic>();
  field->SetTextWithoutNotify(value);
  return field;
}

engine::UIText* Caption(engine::Object* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                        const std::string& text, float fontSize = 40) {
  engine::Object* box = kit::Box(name, parent, position, size, Color::Clear());
  // The transparent box would otherwise still catch pointer events meant for widgets beneath it.
  box->GetComponent<engine::UIImage>()->raycastTarget = false;
  return kit::Label(box, text, fontSize, kInk);
}

engine::Toggle* Tick(engine::Object* parent, const std::string& name, engine::Vector2 position) {
  engine::Object* box = kit::Box(name, parent, position, {72, 72}, Color::FromBytes(218, 222, 230));
  engine::Object* check = kit::Box("Check", box, {0, 0}, {60, 60}, Color::FromBytes(31, 194, 100), "Check");
  auto* checkImage = check->GetComponent<engine::UIImage>();
  // The check mark lies over the box that carries the toggle, so it lets the click through.
  checkImage->raycastTarget = false;
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->graphic = checkImage->HandleAs<engine::Graphic>();
  toggle->SetOnWithoutNotify(false);
  return toggle;
}

// A UI line in `parent`'s rectangle space (canvas units, origin at its centre).
engine::Object* Line(engine::Object* parent, const std::string& name, std::vector<engine::Vector2> points, float thickness, Color colour,
                     bool loop = false) {
  engine::Object* o = engine::Object::CreateUI(name, parent);
  o->SetLayer("UI");
  engine::RectData d;
  // Anchors at opposite corners with a zero size delta make the line's rectangle match the
  // parent's, so points computed for the parent need no conversion.
  d.anchorMin = {0, 0};
  d.anchorMax = {1, 1};
  d.sizeDelta = {0, 0};
  o->rectTransform()->SetData(d);
  auto* line = o->AddComponent<engine::UILineRenderer>();
  line->points = std::move(points);
  line->lineThickness = thickness;
  line->loop = loop;
  line->color = colour;
  return o;
}

}  // namespace

// ---- the rows ----

void TangramLevelSelectorItem::ScrollCellIndex(int position) {
  // The position is kept even when the row ends up hidden; onChecked and modifyButtonClicked read
  // it later to tell which level the row stands for.
  idx = position;
  // Rows are reused from page to page, so the previous level's outlines go first, also when the
  // row is about to be hidden.
  for (engine::Object* o : gameObjs_) engine::Object::Destroy(o);
  gameObjs_.clear();
  // A last page that is not full, or an empty list, leaves positions past the end; those rows hide
  // themselves.
  if (selector == nullptr || position < 0 || static_cast<std::size_t>(position) >= selector->Model().levels.size()) {
    object().SetActive(false);
    return;
  }
  object().SetActive(true);
  index->text = std::to_string(position + 1);
  // Setting the tick silently matters: a notification would run onChecked, which calls Refill,
  // which comes back here for this same row.
  toggle->SetOnWithoutNotify(selector->Model().IsSelected(position));
  const LevelData& levelData = selector->Model().levels[static_cast<std::size_t>(position)];
  const int cellCount = levelData.GridSize();
  const float s = kDrawingSide / static_cast<float>(cellCount);
  for (const Tangram::TangramPieceData& piece : levelData.pieces) {
    // The centre index counts row by row, and vertices are offsets from that cell's middle. With 4
    // cells a side, s is 75 and index 6 is column 2, row 1, so the centre is (2.5, 1.5); a vertex
    // (0.5, 0.5) lands at (3 * 75 - 150, 2 * 75 - 150) = (75, 0).
    const float cx = static_cast<float>(piece.centerIndex % cellCount) + 0.5f, cy = static_cast<float>(piece.centerIndex / cellCount) + 0.5f;
    std::vector<engine::Vector2> points;
    for (const Vector3& v : piece.vertexs) points.push_back({(v.x + cx) * s - kDrawingSide / 2, (v.y + cy) * s - kDrawingSide / 2});
    // The line is drawn open, so repeating the first point closes the outline.
    if (!points.empty()) points.push_back(points.front());
    gameObjs_.push_back(Line(drawing, "lineRender", std::move(points), 3, Color::Black()));
  }
}

// Stores the tick in the model, then refills the rows so that the tick count follows. An idx of -1
// means the row has not been given a position yet.
void TangramLevelSelectorItem::onChecked(bool selected) {
  if (selector == nullptr || idx < 0) return;
  selector->Model().onChecked(idx, selected);
  selector->Refill();
}

void TangramLevelSelectorItem::modifyButtonClicked() {
  if (selector != nullptr) selector->modifyItem(idx);
}

// ---- the editor panel ----

float TangramEditorPanel::NodeSize() const { return kCellsSide / static_cast<float>(editor.cellCount() + 1); }

// Each opening starts from an empty grid of the default size, not from the level's existing
// pieces; the size field is blanked to match.
void TangramEditorPanel::Activate() {
  if (cellCountView != nullptr) cellCountView->SetTextWithoutNotify("");
  resetEditor(Tangram::OLD_CELL_COUNT);
}

void TangramEditorPanel::resetEditor(int cellCount) {
  // Set before the reset so that anything the editor logs during it is already routed to the debug
  // log.
  editor.log = [](const std::string& line) { DebugLog::Log(line); };
  editor.resetEditor(cellCount);
  if (zhangai != nullptr) zhangai->SetOnWithoutNotify(false);
  // modifyIndex counts from 0 and the label from 1, like the numbers on the rows.
  if (level != nullptr && selector != nullptr) level->text = "当前修改序号: " + std::to_string(selector->Model().modifyIndex + 1);
  for (engine::Object* n : nodes_) engine::Object::Destroy(n);
  nodes_.clear();
  // This also removes the drawn segments, which are children of cellLines; drawn_ is therefore
  // just emptied below, since destroying its objects again would touch them twice.
  for (engine::Object* c : cellLines->Children()) engine::Object::Destroy(c);
  drawn_.clear();
  // Read back from the editor instead of using the argument, so the nodes match the count that
  // NodeSize, NodeScreenPoint and Redraw work with.
  const int n = editor.cellCount();
  const float size = NodeSize();
  // Nodes sit in the middle of equal squares, one more per side than there are cells. For 10 cells
  // the size is 990 / 11 = 90, so column 0 lies at 45 - 495 = -450 and column 10 at 945 - 495 =
  // 450.
  auto at = [&](int row, int column) {
    return engine::Vector2{(static_cast<float>(column) + 0.5f) * size - kCellsSide / 2, (static_cast<float>(row) + 0.5f) * size - kCellsSide / 2};
  };
  // The grid lines between neighbouring nodes.
  for (int i = 0; i <= n; ++i) {
    Line(cellLines, "cellLine", {at(i, 0), at(i, n)}, 2, kGridLine);
    Line(cellLines, "cellLine", {at(0, i), at(n, i)}, 2, kGridLine);
  }
  for (int row = 0; row <= n; ++row) {
    for (int column = 0; column <= n; ++column) {
      // The dot scales with the node spacing up to a cap: 90 units give 40.5, cut to 36, while 66
      // units give 29.7. The clickable box keeps the full spacing, so neighbouring nodes leave no
      // dead gap.
      const float dot = std::min(size * 0.45f, 36.0f);
      engine::Object* node = kit::Box("node_" + std::to_string(row) + "_" + std::to_string(column), cells, at(row, column), {size, size},
                                      Color::Clear());
      kit::Box("dot", node, {0, 0}, {dot, dot}, kNode, "Circle")->GetComponent<engine::UIImage>()->raycastTarget = false;
      auto* button = node->AddComponent<engine::Button>();
      // The handle is looked up at click time, so a click that arrives after the panel is gone
      // does nothing.
      button->onClick.Add([h = HandleAs<TangramEditorPanel>(), row, column] {
        if (TangramEditorPanel* p = h.Get()) p->OnNodeClicked(row, column);
      });
      // Nodes are stored row by row, and lookups rely on that: with 10 cells, row 2, column 3 is
      // entry 2 * 11 + 3 = 25.
      nodes_.push_back(node);
    }
  }
  // Redraw indexes nodes_ for the full grid, so it has to wait until the loops above have filled
  // it.
  Redraw();
}

// Text that does not parse as a whole number leaves the current grid and its drawing untouched; a
// parsed number discards the drawing, even if the size stays the same.
void TangramEditorPanel::setCellCount() {
  std::optional<int> n = cellCountView ? Tangram::ParseWholeNumber(cellCountView->text()) : std::nullopt;
  if (!n) return;
  resetEditor(*n);
}

void TangramEditorPanel::clear() { resetEditor(editor.cellCount()); }

void TangramEditorPanel::back() {
  if (selector != nullptr) selector->modifyBack();
}

// The editor's message is shown whether or not the save worked. Without level data the panel stays
// open with the drawing intact; with it, the selector takes the level and decides which panel
// shows.
void TangramEditorPanel::save() {
  std::string message;
  std::optional<LevelData> levelData = editor.save(message);
  if (toast != nullptr) toast->text = message;
  if (levelData && selector != nullptr) selector->modifyComplete(*levelData);
}

// In obstacle mode the left button belongs to the piece marking in OnUpdate, so node clicks must
// not add points as well.
void TangramEditorPanel::OnNodeClicked(int row, int column) {
  if (editor.zhangai) return;
  if (editor.OnNodeClicked(row, column)) Redraw();
}

// Uses the row-by-row order of nodes_; an index past the last node gives the zero point.
engine::Vector2 TangramEditorPanel::NodeScreenPoint(int row, int column) const {
  const std::size_t i = static_cast<std::size_t>(row * (editor.cellCount() + 1) + column);
  if (i >= nodes_.size()) return {};
  return engine::ScreenCenter(*nodes_[i]->rectTransform());
}

// Rebuilds the segments and recolours the nodes from the editor's state. The nodes themselves are
// kept, so it relies on resetEditor having built them for the current cell count.
void TangramEditorPanel::Redraw() {
  for (engine::Object* o : drawn_) engine::Object::Destroy(o);
  drawn_.clear();
  const int n = editor.cellCount();
  const float size = NodeSize();
  auto at = [&](Vector3 p) { return engine::Vector2{(p.x + 0.5f) * size - kCellsSide / 2, (p.y + 0.5f) * size - kCellsSide / 2}; };
  for (std::size_t i = 0; i < editor.selectPoints.size(); ++i) {
    // Entry i stands for the segment from point i - 1 to point i, so point 0 never has one. With
    // four points and entries set at 1 and 2 only, the segments 0-1 and 1-2 are drawn and point 3
    // stays unconnected.
    if (!editor.lineRenders[i] || i == 0) continue;
    // Points may belong to no piece, or to one without an entry in pieceDatas; both checks come
    // before the lookup, and such segments get the ordinary colour.
    const int piece = editor.PieceOfPoint(static_cast<int>(i));
    const bool obstacle = piece >= 0 && static_cast<std::size_t>(piece) < editor.pieceDatas.size() &&
                          editor.pieceDatas[static_cast<std::size_t>(piece)].isObstacle;
    drawn_.push_back(Line(cellLines, "segment", {at(editor.selectPoints[i - 1]), at(editor.selectPoints[i])}, 8,
                          obstacle ? kObstacleSegment : kSegment));
  }
  for (int row = 0; row <= n; ++row) {
    for (int column = 0; column <= n; ++column) {
      engine::Object* node = nodes_[static_cast<std::size_t>(row * (n + 1) + column)];
      // The dot is the first child because resetEditor adds it to the node before anything else.
      if (auto* dot = node->Children().front()->GetComponent<engine::UIImage>()) dot->color = editor.IsHighlighted(row, column) ? kNodeLit : kNode;
    }
  }
}

void TangramEditorPanel::OnUpdate() {
  // The tick box is the source of the mode and is copied on each update, ahead of the button
  // checks that depend on it.
  if (zhangai != nullptr) editor.zhangai = zhangai->isOn();
  const engine::Input& input = engine::Input::Instance();
  if (input.WasButtonReleased(engine::MouseButton::Right) && !editor.zhangai) {
    DebugLog::LogError("================OnPointerDown");
    editor.undoLastPoint();
    Redraw();
  }
  if (editor.zhangai && input.WasButtonReleased(engine::MouseButton::Left) && cells != nullptr) {
    // Marking reads the pointer directly instead of going through node buttons, because a click
    // inside a piece need not be on a node.
    std::optional<engine::Vector2> local = engine::ScreenToLocalPoint(*cells->rectTransform(), input.PointerPosition());
    if (!local) return;
    // From the lower-left node, in cells.
    const float size = NodeSize();
    // This reverses the node layout: with 10 cells, a click at the centre gives (0 + 495 - 45) /
    // 90 = 5, the middle node. Clicks outside the square give values beyond the grid, such as -0.5
    // at its left edge, and markObstacle decides whether anything was hit.
    const Vector3 p((local->x + kCellsSide / 2 - size / 2) / size, (local->y + kCellsSide / 2 - size / 2) / size, 0);
    if (editor.markObstacle(p)) Redraw();
  }
}

// ---- the selector ----

TangramLevelSelectorView::TangramLevelSelectorView()
    : random_(std::make_unique<Tangram::RandomSource>()),
      generator_(std::make_unique<Tangram::TangramLevelGenerator>(*random_)),
      files_(std::make_unique<Tangram::TangramChapterFiles>(TangramLevelStore::GeneratedChapters())),
      selector_(std::make_unique<Tangram::TangramLevelSelector>(*generator_, *files_)) {
  selector_->log = [](const std::string& line) { DebugLog::Log(line); };
  generator_->log = selector_->log;
}

// Members go in reverse order of declaration, so the selector is destroyed before the files, the
// generator and the random source it was built on. Keep that order in the header; construction
// depends on it too.
TangramLevelSelectorView::~TangramLevelSelectorView() = default;

void TangramLevelSelectorView::OnStart() {
  Refill();
  ShowPanels();
}

// Compares counters so that the rows are refilled only after the model reports a change, not on
// every frame.
void TangramLevelSelectorView::OnUpdate() {
  if (selector_ && selector_->refills != refills_) Refill();
}

void TangramLevelSelectorView::Refill() {
  if (!selector_) return;
  // Recorded first, so the next OnUpdate does not repeat this refill.
  refills_ = selector_->refills;
  const int count = static_cast<int>(selector_->levels.size());
  // Keeps the page start inside a list that may have shrunk, rounded to a full page: with 10
  // levels the last start is 9 / 9 * 9 = 9, so a start of 18 drops to 9. An empty list gives 0.
  first_ = std::clamp(first_, 0, std::max(0, (count - 1) / kRows * kRows));
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->ScrollCellIndex(first_ + static_cast<int>(i));
  if (selectedCount != nullptr) selectedCount->text = "已选: " + selector_->SelectedCountText() + " / " + std::to_string(count);
  if (toast != nullptr) toast->text = selector_->toast;
}

// The model's flag alone picks the panel, so exactly one of the two is active; call this after any
// model call that may change the flag.
void TangramLevelSelectorView::ShowPanels() {
  const bool modify = selector_ && selector_->modifyPanelShown;
  if (selectPanel != nullptr) selectPanel->SetActive(!modify);
  if (modifyPanel != nullptr) modifyPanel->SetActive(modify);
}

// The field's text goes to the model unparsed, and Refill then shows whatever toast the model
// left, so bad input needs no handling here. The three actions below work the same way.
void TangramLevelSelectorView::generateNewData() {
  selector_->generateNewData(pieceCount->text());
  Refill();
}
void TangramLevelSelectorView::loadData() {
  selector_->loadData(chapterCount->text());
  Refill();
}
void TangramLevelSelectorView::convertLevelData() {
  selector_->convertLevelData(chapterCount->text());
  Refill();
}
void TangramLevelSelectorView::save() {
  selector_->save(chapterCount->text());
  Refill();
}
// From here to insert, the actions do not refill themselves; their results appear once OnUpdate
// notices that the model's counter has moved.
void TangramLevelSelectorView::showOnlySelected() { selector_->showOnlySelected(); }
void TangramLevelSelectorView::selectFront50() { selector_->selectFront50(); }
void TangramLevelSelectorView::selectFront100() { selector_->selectFront100(); }
void TangramLevelSelectorView::clear() { selector_->clear(); }
void TangramLevelSelectorView::exchange() { selector_->exchange(oriIndexText->text(), newIndexText->text()); }
void TangramLevelSelectorView::insert() { selector_->insert(oriIndexText->text(), newIndexText->text()); }
void TangramLevelSelectorView::previousPage() {
  first_ = std::max(0, first_ - kRows);
  Refill();
}
void TangramLevelSelectorView::nextPage() {
  // Moves on only if the next page has at least one level: with 20 levels the starts are 0, 9 and
  // 18, and with exactly 18 the last start is 9.
  if (first_ + kRows < static_cast<int>(selector_->levels.size())) first_ += kRows;
  Refill();
}

// The model takes the index first, because Activate reads modifyIndex for its label. If the model
// did not open the panel, the editor is left alone.
void TangramLevelSelectorView::modifyItem(int index) {
  selector_->modifyItem(index);
  ShowPanels();
  if (selector_->modifyPanelShown && editorPanel != nullptr) editorPanel->Activate();
}

// The model is updated before the panels and rows, which both read from it.
void TangramLevelSelectorView::modifyComplete(const LevelData& levelData) {
  selector_->modifyComplete(levelData);
  ShowPanels();
  Refill();
}

void TangramLevelSelectorView::modifyBack() {
  selector_->modifyBack();
  ShowPanels();
}

// ---- the scene ----

void BuildSelectorScene() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kPanel);
  engine::Object* canvas = GameStage::MakeCanvas("TangramToolsCanvas", camera);
  engine::Object* root = engine::Object::Create("TangramLevelSelector");
  auto* view = root->AddComponent<TangramLevelSelectorView>();

  // The list panel.
  engine::Object* select = kit::Box("selectPanel", canvas, {0, 0}, {1080, 1920}, kPanel);
  view->selectPanel = select;
  Caption(select, "chapterCaption", {-390, 925}, {240, 50}, "章节", 32);
  view->chapterCount = Field(select, "chapterCount", {-390, 840}, "1");
  Caption(select, "pieceCaption", {-130, 925}, {240, 50}, "块数", 32);
  view->pieceCount = Field(select, "pieceCount", {-130, 840}, "4");
  kit::ToolButton(select, "btnGenerate", "生成", {130, 840}, view, &TangramLevelSelectorView::generateNewData);
  kit::ToolButton(select, "btnLoad", "加载", {390, 840}, view, &TangramLevelSelectorView::loadData);
  kit::ToolButton(select, "btnConvert", "转换", {-390, 715}, view, &TangramLevelSelectorView::convertLevelData);
  kit::ToolButton(select, "btnSave", "保存", {-130, 715}, view, &TangramLevelSelectorView::save);
  kit::ToolButton(select, "btnShowSelected", "只显示选中", {130, 715}, view, &TangramLevelSelectorView::showOnlySelected);
  kit::ToolButton(select, "btnClear", "清空", {390, 715}, view, &TangramLevelSelectorView::clear);
  kit::ToolButton(select, "btnFront50", "前50", {-390, 590}, view, &TangramLevelSelectorView::selectFront50);
  kit::ToolButton(select, "btnFront100", "前100", {-130, 590}, view, &TangramLevelSelectorView::selectFront100);
  kit::ToolButton(select, "btnPrevious", "上一页", {130, 590}, view, &TangramLevelSelectorView::previousPage);
  kit::ToolButton(select, "btnNext", "下一页", {390, 590}, view, &TangramLevelSelectorView::nextPage);
  view->oriIndexText = Field(select, "oriIndexText", {-390, 465}, "", "原序号");
  view->newIndexText = Field(select, "newIndexText", {-130, 465}, "", "新序号");
  kit::ToolButton(select, "btnExchange", "交换", {130, 465}, view, &TangramLevelSelectorView::exchange);
  kit::ToolButton(select, "btnInsert", "插入", {390, 465}, view, &TangramLevelSelectorView::insert);
  view->selectedCount = Caption(select, "selectedCount", {-300, 385}, {420, 50}, "");
  view->toast = Caption(select, "toast", {250, 385}, {560, 50}, "");
  view->toast->color = Color::FromBytes(220, 40, 40);
  for (int i = 0; i < TangramLevelSelectorView::kRows; ++i) {
    const float x = -350.0f + 350.0f * static_cast<float>(i % 3), y = 125.0f - 415.0f * static_cast<float>(i / 3);
    engine::Object* row = kit::Box("item" + std::to_string(i), select, {x, y}, {340, 410}, Color::White());
    auto* item = row->AddComponent<TangramLevelSelectorItem>();
    item->selector = view;
    item->drawing = kit::Box("drawing", row, {0, -20}, {kDrawingSide, kDrawingSide}, Color::FromBytes(238, 240, 244));
    item->index = Caption(row, "index", {-110, 175}, {100, 50}, "");
    item->toggle = Tick(row, "toggle", {0, 175});
    // The callbacks hold a handle rather than the item pointer, so they do nothing once the row no
    // longer exists.
    item->toggle->onValueChanged.Add([h = item->HandleAs<TangramLevelSelectorItem>()](bool on) {
      if (TangramLevelSelectorItem* it = h.Get()) it->onChecked(on);
    });
    engine::Object* modify = kit::Box("modify", row, {120, 175}, {90, 56}, Color::FromBytes(60, 66, 82));
    kit::Label(modify, "修改", 30, Color::White());
    modify->AddComponent<engine::Button>()->onClick.Add([h = item->HandleAs<TangramLevelSelectorItem>()] {
      if (TangramLevelSelectorItem* it = h.Get()) it->modifyButtonClicked();
    });
    // Order matters: Refill gives items[i] the position first_ + i, so the list must follow the
    // on-screen order.
    view->items.push_back(item);
  }

  // The editor panel.
  engine::Object* modify = kit::Box("modifyPanel", canvas, {0, 0}, {1080, 1920}, kPanel);
  view->modifyPanel = modify;
  auto* panel = modify->AddComponent<TangramEditorPanel>();
  view->editorPanel = panel;
  panel->selector = view;
  panel->level = Caption(modify, "level", {-260, 880}, {520, 70}, "");
  panel->toast = Caption(modify, "toast", {260, 880}, {520, 70}, "");
  panel->toast->color = Color::FromBytes(220, 40, 40);
  panel->cellCountView = Field(modify, "cellCountView", {-390, 760}, "", "格数");
  kit::ToolButton(modify, "btnSetCellCount", "设置格数", {-130, 760}, panel, &TangramEditorPanel::setCellCount);
  kit::ToolButton(modify, "btnEditorClear", "清空", {130, 760}, panel, &TangramEditorPanel::clear);
  kit::ToolButton(modify, "btnEditorBack", "返回", {390, 760}, panel, &TangramEditorPanel::back);
  panel->zhangai = Tick(modify, "zhangai", {-450, 635});
  Caption(modify, "zhangaiCaption", {-300, 635}, {200, 60}, "障碍");
  kit::ToolButton(modify, "btnEditorSave", "保存", {130, 635}, panel, &TangramEditorPanel::save);
  Caption(modify, "undoCaption", {0, -700}, {1000, 60}, "右键撤销；障碍模式下点击图形标为障碍", 32);
  panel->cells = kit::Box("cells", modify, {0, -40}, {kCellsSide, kCellsSide}, Color::White());
  panel->cellLines = kit::Box("cellLines", panel->cells, {0, 0}, {kCellsSide, kCellsSide}, Color::Clear());
  panel->cellLines->GetComponent<engine::UIImage>()->raycastTarget = false;
  // The nodes go over the lines.
  panel->cellLines->MoveToFirstSibling();
  panel->cells->GetComponent<engine::UIImage>()->raycastTarget = false;
  // Builds the first grid, which needs cells and cellLines in place; modifyItem activates the
  // panel again for each level opened.
  panel->Activate();
  // The list is the starting panel; OnStart applies the model's flag again through ShowPanels.
  modify->SetActive(false);
}

}  // namespace TangramTools
