/*
 * Builds the level tools' scene and connects its buttons to the list and grid models. The list
 * panel shows one page of levels in a fixed set of reused rows; the editor panel shows one level's
 * cells and the values to paint with. A handler changes the model first and then redraws what
 * depends on it. An edited grid travels from the list to the editor's copy, back into the list on
 * the editor's save, and into a chapter file on the list's save. Build must create the rows and
 * texts before the first Refill, which writes to them.
 */
#include "games/shapes/blocks/tools/blocks_tools_scene.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/level_tool_file.h"
#include "games/kit/tool_widgets.h"
#include "games/shapes/blocks/blocks_cell_controller.h"
#include "games/shapes/blocks/blocks_level_store.h"

// Rows, cell buttons and the two panels reach each other through these pointers, and test them for
// null before use.
BlocksLevelSelector* BlocksLevelSelector::instance = nullptr;
BlocksLevelModify* BlocksLevelModify::instance = nullptr;

namespace {

using engine::Color;

const Color kPanel = Color::FromBytes(238, 240, 244);
const Color kInk = Color::FromBytes(52, 58, 72);
const Color kField = Color::FromBytes(255, 255, 255);

// The preview of a level and the editor's square, in canvas units.
constexpr float kPreviewSide = 270;
constexpr float kEditorSide = 810;

// A transparent container for layout. Its image ignores raycasts, so a large panel or caption does
// not take clicks meant for the controls.
engine::Object* Plain(const std::string& name, engine::Object* parent, engine::Vector2 position, engine::Vector2 size) {
  engine::Object* o = kit::Box(name, parent, position, size, Color::Clear(), "White");
  o->GetComponent<engine::UIImage>()->raycastTarget = false;
  return o;
}

// Makes a caption with an entry box to its right and returns the entry. The starting value is set
// without a change notification, and typing is limited to four characters.
engine::InputField* Field(engine::Object* parent, const std::string& name, const std::string& caption, engine::Vector2 position,
                          const std::string& value, bool integer = true) {
  engine::Object* row = Plain(name + "Row", parent, position, {330, 100});
  engine::Object* label = Plain("caption", row, {-100, 0}, {130, 100});
  kit::Label(label, caption, 36, kInk);
  engine::Object* box = kit::Box(name, row, {65, 0}, {190, 90}, kField);
  engine::UIText* text = kit::Label(box, value, 42, kInk);
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = text->HandleAs<engine::UIText>();
  if (integer) field->contentType = engine::InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  field->SetTextWithoutNotify(value);
  return field;
}

template <class C, class F>
engine::Button* Button(engine::Object* parent, const std::string& name, const std::string& text, engine::Vector2 position, C* target,
                       F action) {
  return kit::ToolButton(parent, name, text, position, target, action);
}

// Previews, editor cells and value buttons all take their colour here, so a value looks the same
// in each.
engine::Color Colour(int cellStatus) { return BlocksColor(Blocks::getColor(cellStatus)); }

// A missing field reads as empty text, which ReadWholeNumber refuses, so the handlers treat it
// like an entry left blank.
std::string Text(const engine::InputField* field) { return field ? field->text() : std::string(); }

}  // namespace

// ---- the selector ----

void BlocksLevelSelector::OnUpdate() {
  // A negative toastUntil means no toast is waiting, so the text is cleared once and not on each
  // update.
  if (toastUntil >= 0 && engine::Time::time() >= toastUntil) {
    toastUntil = -1;
    if (toast) toast->text.clear();
  }
}

// A second toast replaces the text and starts the two seconds again.
void BlocksLevelSelector::showToast(const std::string& msg) {
  if (toast) toast->text = msg;
  toastUntil = engine::Time::time() + 2.0f;
}

void BlocksLevelSelector::refreshSelectedCount() {
  if (selectedCount) selectedCount->text = std::to_string(model.selectedIndex.size());
}

// Brings the page start into range and redraws every row from the model. Call it after any change
// to the levels, their order or the ticks.
void BlocksLevelSelector::Refill() {
  const int count = static_cast<int>(model.levels.size());
  // The upper bound is the start of the last page. If a page held 9 rows, 20 levels would give 19
  // / 9 * 9 = 18, and a start of 27 would fall back to 18. The inner max keeps the bound at 0 for
  // an empty list.
  firstRow = std::clamp(firstRow, 0, std::max(0, (count - 1) / kPageSize * kPageSize));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) rows[i]->ScrollCellIndex(firstRow + i);
  if (pageText) {
    // Rounds up, so a partly filled last page counts; an empty list still reads as one page.
    const int pages = std::max(1, (count + kPageSize - 1) / kPageSize);
    pageText->text = std::to_string(firstRow / kPageSize + 1) + "/" + std::to_string(pages);
  }
}

void BlocksLevelSelector::generateNewData() {
  // Tested here as well because the model answers an unreadable count with an empty text, the same
  // as for a batch with nothing to report.
  if (!Blocks::ReadWholeNumber(Text(pieceCount))) {
    DebugLog::Log("toInt32 error:" + Text(pieceCount));
    return;
  }
  const std::string gaveUp = model.generateNewData(levelGenerator, Text(pieceCount), Text(shapeIndex));
  if (!gaveUp.empty()) showToast(gaveUp);
  // The page stays where it was, so levels appended past it show only after paging forward.
  Refill();
  refreshSelectedCount();
}

namespace {

// Why the chapter file cannot be used by the tool: it is there but cannot be read, or it holds
// a level the game's check refuses. Empty when it can (also when it is missing).
std::string ChapterFileProblem(int chapterIndex) {
  kit::ToolFile file(BlocksLevelStore::ChapterPath(chapterIndex));
  file.Read();
  return file.problem();
}

// Gives the text for the first level that CheckLevel refuses, or an empty string when none is
// refused. The index passed on counts from 0.
std::string RefusedLevelOf(const Blocks::BlocksChapterData& chapter) {
  for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
    if (std::string why = Blocks::CheckLevel(chapter.levels[i]); !why.empty()) {
      return kit::RefusedLevelText(static_cast<int>(i), why);
    }
  }
  return {};
}

}  // namespace

// Replaces the working list only after the file, the chapter and each of its levels have passed.
// Any earlier return leaves the current list, page and ticks as they were. An unreadable chapter
// number returns without a message.
void BlocksLevelSelector::loadData() {
  const auto c = Blocks::ReadWholeNumber(Text(chapterCount));
  if (!c) return;
  if (std::string problem = ChapterFileProblem(*c); !problem.empty()) {
    showToast(problem);
    return;
  }
  std::string reason;
  auto chapter = BlocksLevelStore::LoadGeneratedChapter(*c, &reason);
  if (!chapter) {
    // No reason given is taken to mean that the chapter does not exist, so the fixed text is shown
    // instead.
    showToast(reason.empty() ? std::string(Blocks::kNoChapterText) : reason);
    return;
  }
  // A level the game refuses builds no board here either: the chapter is not opened.
  if (std::string why = RefusedLevelOf(*chapter); !why.empty()) {
    DebugLog::LogError("blocks tools: chapter " + std::to_string(*c) + ": " + why);
    showToast(why);
    return;
  }
  // Load ticks every level, hence the new count below. Levels that were only in the working list
  // are gone after this.
  model.Load(*chapter);
  firstRow = 0;
  Refill();
  refreshSelectedCount();
}

// The ticked levels become a chapter in memory first and are written only once every check has
// passed. The number comes from the same field that loadData reads. A level may sit half drawn in
// the working list, but while ticked it blocks the save here.
void BlocksLevelSelector::save() {
  std::string message;
  auto chapter = model.ChapterToSave(Text(chapterCount), &message);
  if (!chapter) {
    if (!message.empty()) showToast(message);
    return;
  }
  // Nothing is saved over a chapter file that cannot be read, nor a level the game refuses.
  std::string problem = ChapterFileProblem(chapter->chapterIndex);
  if (problem.empty()) problem = RefusedLevelOf(*chapter);
  if (!problem.empty()) {
    DebugLog::LogError("blocks tools: not saved: " + problem);
    showToast(problem);
    return;
  }
  showToast(std::string(BlocksLevelStore::SaveGeneratedChapter(*chapter) ? Blocks::kSavedText : Blocks::kSaveFailedText));
}

void BlocksLevelSelector::showOnlySelected() {
  model.showOnlySelected();
  // The list may now be shorter than the current page start; Refill moves back to a page that
  // exists.
  Refill();
  refreshSelectedCount();
}

void BlocksLevelSelector::selectFront50() {
  model.selectFront(50);
  // The levels have not changed, but the ticks on the visible rows have, and Refill redraws those
  // too.
  Refill();
  refreshSelectedCount();
}

void BlocksLevelSelector::selectFront100() {
  model.selectFront(100);
  Refill();
  refreshSelectedCount();
}

void BlocksLevelSelector::clear() {
  model.clear();
  Refill();
  refreshSelectedCount();
}

// The numbers are those shown on the rows, counted from 1. A refused pair changes nothing, so
// there is nothing to redraw, and the number of ticks stays the same either way.
void BlocksLevelSelector::exchange() {
  if (model.exchange(Text(oriIndexText), Text(newIndexText))) Refill();
}

void BlocksLevelSelector::insert() {
  if (model.insert(Text(oriIndexText), Text(newIndexText))) Refill();
}

void BlocksLevelSelector::previousPage() {
  // May go below 0 here, as nextPage may pass the end; Refill clamps both, so the buttons need no
  // tests of their own.
  firstRow -= kPageSize;
  Refill();
}

void BlocksLevelSelector::nextPage() {
  firstRow += kPageSize;
  Refill();
}

void BlocksLevelSelector::showModifyPanel(int itemIndex) {
  // Tested before the panels are switched, so a bad index leaves the list on screen.
  if (itemIndex < 0 || itemIndex >= static_cast<int>(model.levels.size())) return;
  panelSelector->SetActive(false);
  panelModify->SetActive(true);
  if (BlocksLevelModify::instance) BlocksLevelModify::instance->refresh(itemIndex);
}

void BlocksLevelSelector::showListPanel() {
  panelSelector->SetActive(true);
  panelModify->SetActive(false);
  // The editor may have stored a changed grid in the list, so the previews are drawn again.
  Refill();
}

// ---- a row of the list ----

void BlocksLevelSelectorItem::ScrollCellIndex(int position) {
  idx = position;
  BlocksLevelSelector* selector = BlocksLevelSelector::instance;
  const bool shown = selector && position >= 0 && position < static_cast<int>(selector->model.levels.size());
  object().SetActive(shown);
  if (!shown) return;
  index->text = std::to_string(idx + 1);
  toggle->object().FindChild("tick")->SetActive(selector->model.IsTicked(idx));
  const Blocks::CellGrid& g = selector->model.levels[static_cast<std::size_t>(idx)].getCellsStatus();
  const int n = static_cast<int>(g.size());
  // The previous level may have had another board size, so its squares are removed before the new
  // ones are made. This comes before the empty-grid return, so such a level shows no old picture.
  for (engine::UIImage* image : cellImages) engine::Object::DestroyNow(&image->object());
  cellImages.clear();
  if (n == 0) return;
  // A side of 9 gives squares of 30 units, with the centre of the bottom-left one at -135 + 15 =
  // -120 on both axes. One unit is taken off each square to leave a visible gap.
  const float cell = kPreviewSide / static_cast<float>(n);
  // Row 0 is the board's bottom row.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      engine::Object* o = kit::Box("cell", grid, {-kPreviewSide / 2 + cell * (static_cast<float>(c) + 0.5f), -kPreviewSide / 2 + cell * (static_cast<float>(r) + 0.5f)},
                                   {cell - 1, cell - 1}, Colour(g[r][c]), "White");
      auto* image = o->GetComponent<engine::UIImage>();
      image->raycastTarget = false;
      cellImages.push_back(image);
    }
  }
  if (idx == 0) DebugLog::LogError("====a: " + std::to_string(n * n));
}

// Updates the model, this row's tick and the count directly; the levels are unchanged, so no
// preview is rebuilt.
void BlocksLevelSelectorItem::onChecked(bool selected) {
  BlocksLevelSelector* selector = BlocksLevelSelector::instance;
  if (!selector || idx < 0) return;
  selector->model.SetTicked(idx, selected);
  std::string list;
  for (int i : selector->model.selectedIndex) list += (list.empty() ? "" : ",") + std::to_string(i);
  DebugLog::Log("=======" + list);
  toggle->object().FindChild("tick")->SetActive(selected);
  selector->refreshSelectedCount();
}

void BlocksLevelSelectorItem::modifyItem() {
  if (BlocksLevelSelector::instance) BlocksLevelSelector::instance->showModifyPanel(idx);
}

// ---- the editor ----

void BlocksLevelModify::refresh(int itemIndex) {
  BlocksLevelSelector* selector = BlocksLevelSelector::instance;
  if (!selector || itemIndex < 0 || itemIndex >= static_cast<int>(selector->model.levels.size())) return;
  model.refresh(itemIndex, selector->model.levels[static_cast<std::size_t>(itemIndex)].getCellsStatus());
  showLevel();
}

// Rebuilds the whole editor from the model: both number fields, the cells and the value buttons.
// It is used when the grid is replaced or emptied; a single painted cell or a newly chosen value
// is updated in place instead.
void BlocksLevelModify::showLevel() {
  const int n = model.Side();
  // Writes the model's numbers back without a change notification, so the fields show the size and
  // value count really in use.
  if (colorCountView) colorCountView->SetTextWithoutNotify(std::to_string(model.maxCellStatus));
  if (cellCountView) cellCountView->SetTextWithoutNotify(std::to_string(n));
  // Cells and value buttons are destroyed and their lists emptied before rebuilding, as both
  // numbers may differ from last time and Choose walks the choices list.
  for (auto* c : cells) engine::Object::DestroyNow(&c->object());
  cells.clear();
  for (auto* c : choices) engine::Object::DestroyNow(&c->object());
  choices.clear();
  if (n > 0) {
    const float side = kEditorSide / static_cast<float>(n);
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        const engine::Vector2 at{-kEditorSide / 2 + side * (static_cast<float>(c) + 0.5f), -kEditorSide / 2 + side * (static_cast<float>(r) + 0.5f)};
        engine::Object* o = kit::Box("cell" + std::to_string(c + r * n), grid, at, {side - 2, side - 2}, Color::Black(), "White");
        auto* item = o->AddComponent<BlocksLevelModifyCellStatusItem>();
        // The image must be set before setStatus, which writes its colour.
        item->image = o->GetComponent<engine::UIImage>();
        // The number c + r * n must match the way the model splits it into row and column. On a
        // side of 9, column 2 of row 1 is 11.
        item->setStatus(c + r * n, model.copyedCellsStatus[r][c]);
        // The callback holds a handle and tests it on each click, because showLevel destroys these
        // items while the editor lives on.
        o->AddComponent<engine::Button>()->onClick.Add([h = item->HandleAs<BlocksLevelModifyCellStatusItem>()] {
          if (auto* i = h.Get()) i->onClicked();
        });
        cells.push_back(item);
      }
    }
  }
  const std::vector<int> values = model.Choices();
  for (std::size_t k = 0; k < values.size(); ++k) {
    const int perRow = 10;
    // Ten values to a line: the tenth (k = 9) sits at x 450, y -60, and the eleventh starts the
    // next line at x -450, y -170.
    const engine::Vector2 at{-450 + 100 * static_cast<float>(k % perRow), -60 - 110 * static_cast<float>(k / perRow)};
    engine::Object* o = kit::Box("value" + std::to_string(values[k]), pieceColors, at, {90, 90}, Colour(values[k]), "RoundedRect");
    kit::Label(o, values[k] == Blocks::STATUS_NO_CELL ? std::string(Blocks::kEdgeText) : std::to_string(values[k]), 34,
               Color::White());
    engine::Object* tick = kit::Box("tick", o, {0, -52}, {70, 12}, kInk, "White");
    tick->GetComponent<engine::UIImage>()->raycastTarget = false;
    auto* item = o->AddComponent<BlocksLevelModifyColorItem>();
    // Both images must be set before setInfo, which colours one and shows or hides the other.
    item->image = o->GetComponent<engine::UIImage>();
    item->tick = tick->GetComponent<engine::UIImage>();
    item->setInfo(values[k], values[k] == model.currenModifyCellStatus);
    o->AddComponent<engine::Button>()->onClick.Add([h = item->HandleAs<BlocksLevelModifyColorItem>()] {
      if (auto* i = h.Get()) i->onChecked();
    });
    choices.push_back(item);
  }
}

// Changes the model only; the clicked cell has already recoloured itself.
void BlocksLevelModify::changeCellStatusToCurrentModify(int index) { model.changeCellStatusToCurrentModify(index); }

void BlocksLevelModify::Choose(int cellStatus) {
  DebugLog::Log("++++++++++++++++change currenModifyCellStatus" + std::to_string(cellStatus));
  model.Choose(cellStatus);
  // The ticks are switched in place, leaving exactly the button with the chosen value marked; the
  // cells do not depend on the choice.
  for (auto* c : choices) c->tick->object().SetActive(c->cellStatus == cellStatus);
}

// Stores the grid in the working list, not in a file; the chapter is written by the selector's
// save. The position is tested again because it is -1 until a level has been opened. The stored
// grid may have another size than the one opened.
void BlocksLevelModify::save() {
  BlocksLevelSelector* selector = BlocksLevelSelector::instance;
  if (!selector || model.itemIndex < 0 || model.itemIndex >= static_cast<int>(selector->model.levels.size())) return;
  // The level gets a copy: further clicks change it only at the next save.
  selector->model.levels[static_cast<std::size_t>(model.itemIndex)].setCellsStatus(model.copyedCellsStatus);
}

// Does not store anything. Painting since the last save is lost when a level is opened again,
// since refresh copies from the list.
void BlocksLevelModify::back() {
  if (BlocksLevelSelector::instance) BlocksLevelSelector::instance->showListPanel();
}

void BlocksLevelModify::clear() {
  model.clear();
  showLevel();
}

void BlocksLevelModify::setCellCount() {
  // On refusal the model and the drawn grid stay as they were, and the typed texts are left in the
  // fields.
  if (!model.setCellCount(Text(cellCountView), Text(colorCountView))) {
    DebugLog::Log("toInt32 error:" + Text(cellCountView) + " " + Text(colorCountView));
    return;
  }
  showLevel();
}

void BlocksLevelModifyCellStatusItem::setStatus(int cellIndex, int cellStatus) {
  index = cellIndex;
  image->color = Colour(cellStatus);
}

void BlocksLevelModifyCellStatusItem::onClicked() {
  BlocksLevelModify* modify = BlocksLevelModify::instance;
  if (!modify) return;
  // Recolours just this cell and then records the same value in the model, so a click does not
  // rebuild the grid.
  setStatus(index, modify->model.currenModifyCellStatus);
  modify->changeCellStatusToCurrentModify(index);
}

void BlocksLevelModifyColorItem::setInfo(int status, bool ticked) {
  cellStatus = status;
  image->color = Colour(status);
  tick->object().SetActive(ticked);
}

void BlocksLevelModifyColorItem::onChecked() {
  if (BlocksLevelModify::instance) BlocksLevelModify::instance->Choose(cellStatus);
}

// ---- the scene ----

namespace BlocksToolsScene {

// Creates the list panel, its rows and the editor panel, and stores in the components the pointers
// their handlers use. Both panels fill the same 1080 x 1920 area, so only one is active at a time.
void Build() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kPanel);
  engine::Object* canvas = GameStage::MakeCanvas("BlocksToolsCanvas", camera);
  engine::Object* holder = engine::Object::Create("BlocksLevelSelector");
  auto* selector = holder->AddComponent<BlocksLevelSelector>();

  engine::Object* list = Plain("panelSelector", canvas, {0, 0}, {1080, 1920});
  selector->panelSelector = list;
  kit::Label(Plain("Title", list, {0, 890}, {1000, 100}), "Blocks 关卡选择", 56, kInk);
  selector->chapterCount = Field(list, "chapterCount", "章节", {-360, 780}, "1");
  selector->pieceCount = Field(list, "pieceCount", "块数", {0, 780}, "4");
  // Left empty on purpose: the model reads an empty shape as a random shape for each level.
  selector->shapeIndex = Field(list, "shapeIndex", "形状", {360, 780}, "");
  Button(list, "btnGenerate", "生成", {-390, 660}, selector, &BlocksLevelSelector::generateNewData);
  Button(list, "btnLoad", "加载", {-130, 660}, selector, &BlocksLevelSelector::loadData);
  Button(list, "btnSave", "保存", {130, 660}, selector, &BlocksLevelSelector::save);
  Button(list, "btnClear", "清空", {390, 660}, selector, &BlocksLevelSelector::clear);
  Button(list, "btnShowSelected", "只看选中", {-390, 530}, selector, &BlocksLevelSelector::showOnlySelected);
  Button(list, "btnFront50", "选前50", {-130, 530}, selector, &BlocksLevelSelector::selectFront50);
  Button(list, "btnFront100", "选前100", {130, 530}, selector, &BlocksLevelSelector::selectFront100);
  selector->selectedCount = kit::Label(Plain("selectedCount", list, {390, 530}, {240, 110}), "0", 48, kInk);
  selector->oriIndexText = Field(list, "oriIndexText", "从", {-370, 400}, "");
  selector->newIndexText = Field(list, "newIndexText", "到", {-30, 400}, "");
  // This button and the next are narrowed to fit beside the two fields: they span 155 to 345 and
  // 360 to 530, inside the canvas edge at 540.
  Button(list, "btnExchange", "交换", {250, 400}, selector, &BlocksLevelSelector::exchange)
      ->object().rectTransform()->SetSizeDelta({190, 110});
  Button(list, "btnInsert", "插入", {445, 400}, selector, &BlocksLevelSelector::insert)
      ->object().rectTransform()->SetSizeDelta({170, 110});
  selector->toast = kit::ToolToast(list, {0, 300});

  // The rows are made once and refilled for each page. Three stand side by side, so row 4 is at x
  // 0, y 90 - 360 = -270.
  for (int i = 0; i < BlocksLevelSelector::kPageSize; ++i) {
    const engine::Vector2 at{-350 + 350 * static_cast<float>(i % 3), 90 - 360 * static_cast<float>(i / 3)};
    engine::Object* row = kit::Box("row" + std::to_string(i), list, at, {330, 350}, Color::White());
    auto* item = row->AddComponent<BlocksLevelSelectorItem>();
    item->grid = Plain("grid", row, {0, 30}, {kPreviewSide, kPreviewSide});
    item->index = kit::Label(Plain("index", row, {-110, -150}, {100, 50}), "", 36, kInk);
    engine::Object* toggle = kit::Box("toggle", row, {0, -150}, {60, 50}, Color::FromBytes(210, 214, 222));
    // The tick lies over the toggle and must ignore raycasts, or it would cover part of the
    // button.
    kit::Box("tick", toggle, {0, 0}, {40, 30}, Color::FromBytes(60, 170, 90))->GetComponent<engine::UIImage>()->raycastTarget = false;
    item->toggle = toggle->GetComponent<engine::UIImage>();
    toggle->AddComponent<engine::Button>()->onClick.Add([h = item->HandleAs<BlocksLevelSelectorItem>()] {
      if (auto* it = h.Get()) {
        BlocksLevelSelector* s = BlocksLevelSelector::instance;
        // The new state is the opposite of the model's tick for the level the row shows at the
        // time of the click, since paging changes idx.
        it->onChecked(!(s && s->model.IsTicked(it->idx)));
      }
    });
    engine::Object* modify = kit::Box("modify", row, {110, -150}, {90, 50}, Color::FromBytes(71, 75, 79));
    kit::Label(modify, "编辑", 30, Color::White());
    modify->AddComponent<engine::Button>()->onClick.Add([h = item->HandleAs<BlocksLevelSelectorItem>()] {
      if (auto* it = h.Get()) it->modifyItem();
    });
    selector->rows.push_back(item);
  }
  Button(list, "btnPrevious", "上一页", {-300, -870}, selector, &BlocksLevelSelector::previousPage);
  selector->pageText = kit::Label(Plain("page", list, {0, -870}, {240, 110}), "1/1", 44, kInk);
  Button(list, "btnNext", "下一页", {300, -870}, selector, &BlocksLevelSelector::nextPage);

  engine::Object* editor = Plain("panelModify", canvas, {0, 0}, {1080, 1920});
  selector->panelModify = editor;
  // The component sits on the panel object itself, so switching the panel on or off applies to the
  // editor as well.
  auto* modify = editor->AddComponent<BlocksLevelModify>();
  kit::Label(Plain("Title", editor, {0, 890}, {1000, 100}), "Blocks 关卡编辑", 56, kInk);
  modify->grid = Plain("grid", editor, {0, 330}, {kEditorSide, kEditorSide});
  modify->pieceColors = Plain("pieceColors", editor, {0, -120}, {1000, 10});
  // These starting numbers are overwritten by showLevel as soon as a level is opened.
  modify->cellCountView = Field(editor, "cellCountView", "大小", {-360, -500}, "9");
  modify->colorCountView = Field(editor, "colorCountView", "块数", {0, -500}, "4");
  Button(editor, "btnSetCellCount", "新建", {360, -500}, modify, &BlocksLevelModify::setCellCount);
  Button(editor, "btnModifySave", "保存", {-300, -680}, modify, &BlocksLevelModify::save);
  Button(editor, "btnBack", "返回", {0, -680}, modify, &BlocksLevelModify::back);
  Button(editor, "btnModifyClear", "清空", {300, -680}, modify, &BlocksLevelModify::clear);
  // The scene starts on the list; showModifyPanel turns this panel on.
  editor->SetActive(false);
  // With the list still empty this hides all the rows and writes page 1/1.
  selector->Refill();
}

}  // namespace BlocksToolsScene
