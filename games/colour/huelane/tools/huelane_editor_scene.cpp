/*
 * Puts the level editor on screen: BuildEditorScene creates the widgets and hands them to a
 * HuelaneGeneratorController, whose click handlers pass the event to the editor model and then
 * redraw from it. Refresh copies cell states, texts, panel visibility and the chooser from the
 * model to the widgets. A handler therefore has to change the model first and call Refresh after.
 * Levels are loaded in OnStart and written when step Four is accepted.
 */
#include "games/colour/huelane/tools/huelane_editor_scene.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/tool_widgets.h"
#include "games/colour/huelane/huelane_game_item.h"

namespace Huelane {

namespace {

using engine::Color;
using kit::Box;
using kit::Label;
using kit::ToolButton;

const Color kPanel = Color::FromBytes(46, 49, 60);
const Color kInk = Color::FromBytes(236, 238, 244);
constexpr float kGridSide = 960;
constexpr engine::Vector2 kGridAt{0, 120};

Color ToEngine(const HuelaneColor& c) { return Color{c.r, c.g, c.b, c.a}; }

// The palette of the chooser: twelve hues in four shades, and a row of greys.
std::vector<HuelaneColor> Palette() {
  // Hue goes in as 0 to 5.5 in steps of 0.5, and value falls through 1, 0.8, 0.6 and 0.4, the
  // first shade being paler at saturation 0.5. The greys run from 0 to 253 of 255.
  // BuildEditorScene lays the list out twelve to a row, so each group here has to stay twelve
  // long.
  std::vector<HuelaneColor> colours;
  for (int shade = 0; shade < 4; ++shade) {
    for (int hue = 0; hue < 12; ++hue) {
      const float v = 1.0f - 0.2f * static_cast<float>(shade);
      const float s = shade == 0 ? 0.5f : 0.9f;
      colours.push_back(HuelaneColorUtils::FromHsv(static_cast<float>(hue) / 2.0f, s, v));
    }
  }
  for (int i = 0; i < 12; ++i) {
    const float v = static_cast<float>(i * 23) / 255.0f;
    colours.push_back({v, v, v, 1});
  }
  return colours;
}

}  // namespace

// A filled colour wins over the white of a selected cell, and the default colour is left for cells
// that are neither.
void ItemController::Show(const HuelaneEditorCell& cell) {
  if (image) {
    if (cell.isColorFill()) {
      image->color = ToEngine(cell.getColor());
    } else {
      image->color = cell.isSelected() ? Color::White() : defalutColor;
    }
  }
  if (lockImage) lockImage->object().SetActive(cell.getDefalutShow());
  if (bgImage) {
    bgImage->object().SetActive(cell.isClone());
    bgImage->color = ToEngine(cell.getCloneColor());
  }
}

void ChooseColor::Show(const HuelaneColorChooser& chooser) {
  object().SetActive(chooser.shown);
  if (!chooser.shown) return;
  if (preview) preview->color = ToEngine(chooser.current);
  if (channels) {
    // Adding 0.5 before the cast rounds to the nearest whole number, so 0.5 shows as 128, and a
    // channel a hair under 127 / 255 still shows 127.
    channels->SetText("R " + std::to_string(static_cast<int>(chooser.r * 255 + 0.5f)) + "   G " +
                      std::to_string(static_cast<int>(chooser.g * 255 + 0.5f)) + "   B " +
                      std::to_string(static_cast<int>(chooser.b * 255 + 0.5f)));
  }
}

void HuelaneGeneratorController::OnStart() {
  // The callbacks hold a handle instead of this pointer and do nothing when Get returns null, so a
  // late event cannot reach a controller that is gone.
  auto self = HandleAs<HuelaneGeneratorController>();
  if (cellDropdown) {
    cellDropdown->ClearOptions();
    cellDropdown->AddOptions(std::vector<std::string>{"5 x 5", "6 x 6", "7 x 7", "8 x 8"});
    cellDropdown->onValueChanged.Add([self](int v) {
      if (auto* c = self.Get()) c->editor.onCellCountChanged(v);
    });
    cellDropdown->SetValueWithoutNotify(0);
    cellDropdown->RefreshShownValue();
  }
  if (typeDropdown) {
    typeDropdown->ClearOptions();
    // Default, clone, unordered, chaos and trap, in the order of the HuelaneLevelType values 0 to
    // 4. The callback passes on only the chosen position, so the order matters.
    typeDropdown->AddOptions(std::vector<std::string>{"默认", "克隆", "无序", "乱序", "陷阱"});
    typeDropdown->onValueChanged.Add([self](int v) {
      if (auto* c = self.Get()) c->editor.onTypeChanged(v);
    });
    typeDropdown->SetValueWithoutNotify(0);
    typeDropdown->RefreshShownValue();
  }
  loadLevels();
  Refresh();
}

void HuelaneGeneratorController::loadLevels() {
  const kit::cli::FileRead read = file_.Read();
  DebugLog::Log(std::string("levelFileName:") + kLevelFile);
  // Without a completed read the editor starts from an empty text, and a toast appears only when
  // file_ is locked.
  if (read.state != kit::cli::FileRead::State::Read) {
    editor.loadLevels("");
    if (file_.locked()) ShowToast(file_.problem());
    return;
  }
  if (!editor.loadLevels(read.text)) {
    // The unreadable file is kept aside, so the next save (which writes the list) loses nothing.
    DebugLog::LogError(std::string("huelane editor: ") + kLevelFile + " does not read; kept as " + kUnreadableFile);
    file_.KeepAside(".unreadable", read.text);
  }
}

void HuelaneGeneratorController::saveFile() {
  if (file_.Save(editor.FileText())) {
    ShowToast(HuelaneEditor::SavedToast());
  } else {
    DebugLog::LogError(std::string("huelane editor: cannot write ") + kLevelFile);
    ShowToast(file_.locked() ? file_.problem() : std::string("cannot write ") + kLevelFile);
  }
}

void HuelaneGeneratorController::onGeneratorClick() {
  editor.onGeneratorClick();
  Refresh();
}

void HuelaneGeneratorController::onResetClick() {
  editor.onResetClick();
  Refresh();
}

void HuelaneGeneratorController::onNextClick() {
  // The step is read before nextStep, which may move it. Saving needs both conditions: the press
  // came on step Four and the editor gave no refusal.
  const bool saving = editor.currentStep() == HuelaneEditorStep::Four;
  const std::string refusal = editor.nextStep();
  if (!refusal.empty()) ShowToast(refusal);
  if (saving && refusal.empty()) saveFile();
  Refresh();
}

void HuelaneGeneratorController::OnNextLevelClick() {
  editor.OnNextLevelClick();
  Refresh();
}

void HuelaneGeneratorController::OnPrevLevelClick() {
  editor.OnPrevLevelClick();
  Refresh();
}

void HuelaneGeneratorController::onCellClick(int index) {
  editor.onCellClick(index);
  Refresh();
}

void HuelaneGeneratorController::onPickerColorChanged(const HuelaneColor& color) {
  editor.onPickerColorChanged(color);
  Refresh();
}

// The channel indexes the three values directly and has to be 0, 1 or 2; delta is in 255ths. A red
// of 250 stepped by 8 stops at 255 instead of going past it.
void HuelaneGeneratorController::onPickerStep(int channel, int delta) {
  const HuelaneColorChooser& chooser = editor.getChooser();
  float values[3] = {chooser.r, chooser.g, chooser.b};
  values[channel] = std::clamp(values[channel] + static_cast<float>(delta) / 255.0f, 0.0f, 1.0f);
  onPickerColorChanged({values[0], values[1], values[2], 1});
}

void HuelaneGeneratorController::OnOkClick() {
  editor.OnOkClick();
  Refresh();
}

void HuelaneGeneratorController::OnCancelClick() {
  editor.OnCancelClick();
  Refresh();
}

void HuelaneGeneratorController::ShowToast(const std::string& text) { kit::ShowToolToast(*this, toast, text, 3.0); }

void HuelaneGeneratorController::OnUpdate() {}

void HuelaneGeneratorController::RebuildCells() {
  // The old cells are destroyed through their handles before new ones are made. The list is
  // emptied even when there is no cellArea, so Refresh does not meet stale cells.
  for (auto& cell : cells) {
    if (ItemController* c = cell.Get()) engine::Object::Destroy(&c->object());
  }
  cells.clear();
  if (!cellArea) return;
  const int n = editor.getCellCount();
  const float side = kGridSide / static_cast<float>(n);
  auto self = HandleAs<HuelaneGeneratorController>();
  for (int index = 0; index < n * n; ++index) {
    // Row by row from the top left, the order of the builder's cells, because Refresh pairs the
    // two lists by position. With n = 5 a cell takes 192 units, and index 7 is column 2, row 1,
    // centred at (0, 192).
    const int column = index % n;
    const int row = index / n;
    const engine::Vector2 at{(static_cast<float>(column) + 0.5f) * side - kGridSide / 2,
                             kGridSide / 2 - (static_cast<float>(row) + 0.5f) * side};
    engine::Object* o = Box("item" + std::to_string(index + 1), cellArea, at, {side - 8, side - 8}, Color::White());
    auto* item = o->AddComponent<ItemController>();
    item->index = index;
    item->image = o->GetComponent<engine::UIImage>();
    engine::Object* clone = Box("bgImage", o, {side * 0.3f, side * 0.3f}, {side * 0.25f, side * 0.25f}, Color::White(), "Circle");
    // The marker and the lock lie on top of the cell and must let clicks through to its button.
    clone->GetComponent<engine::UIImage>()->raycastTarget = false;
    item->bgImage = clone->GetComponent<engine::UIImage>();
    engine::Object* lock = Box("lockImage", o, {0, 0}, {side * 0.4f, side * 0.4f}, Color::FromBytes(40, 40, 48, 220), "Lock");
    lock->GetComponent<engine::UIImage>()->raycastTarget = false;
    item->lockImage = lock->GetComponent<engine::UIImage>();
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.Add([self, index] {
      if (auto* c = self.Get()) c->onCellClick(index);
    });
    cells.push_back(item->HandleAs<ItemController>());
  }
}

void HuelaneGeneratorController::Refresh() {
  // Objects are rebuilt only when the editor reports another grid version; otherwise the existing
  // cells are just repainted.
  if (shownGrid != editor.gridVersion()) {
    shownGrid = editor.gridVersion();
    RebuildCells();
  }
  const auto& model = editor.getBuilder().getAllItemList();
  // Both sizes bound the loop, since the cell list stays empty when there is no cellArea.
  for (std::size_t i = 0; i < cells.size() && i < model.size(); ++i) {
    if (ItemController* c = cells[i].Get()) c->Show(model[i]);
  }
  if (stepDesc) stepDesc->SetText(editor.getStepDesc());
  if (nextText) nextText->SetText(editor.getNextText());
  if (typeObject) typeObject->SetActive(editor.isTypePanelShown());
  if (levelControl) levelControl->SetActive(editor.isLevelPanelShown());
  if (cellDropdown && cellDropdown->value() != editor.cellOption()) {
    // The four options give the range 0 to 3, and the quiet setter keeps this from returning to
    // the editor as a user's choice.
    cellDropdown->SetValueWithoutNotify(std::clamp(editor.cellOption(), 0, 3));
    cellDropdown->RefreshShownValue();
  }
  if (chooseColor) chooseColor->Show(editor.getChooser());
}

// The controller is created before the widgets, since the buttons bind to it and its fields are
// filled as they are made.
void BuildEditorScene() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(Color::FromBytes(30, 32, 40));
  engine::Object* canvas = GameStage::MakeCanvas("HuelaneEditorCanvas", camera);
  engine::Object* root = engine::Object::Create("HuelaneGeneratorController");
  auto* c = root->AddComponent<HuelaneGeneratorController>();

  engine::Object* status = Box("stepDesc", canvas, {0, 840}, {1000, 100}, Color{0, 0, 0, 0});
  c->stepDesc = Label(status, "", 48, kInk);
  engine::Object* sizeBox = Box("cellDropdownBox", canvas, {-260, 720}, {10, 10}, Color{0, 0, 0, 0});
  c->cellDropdown = kit::ToolDropdown(sizeBox, "cellDropdown", {0, 0});
  // A clear holder box, so that Refresh can show or hide the dropdown by switching one object;
  // levelControl works the same way.
  c->typeObject = Box("typeObject", canvas, {260, 720}, {10, 10}, Color{0, 0, 0, 0});
  c->typeDropdown = kit::ToolDropdown(c->typeObject, "typeDropdown", {0, 0});
  c->cellArea = Box("cellArea", canvas, kGridAt, {kGridSide, kGridSide}, kPanel);

  // The labels of this row read new level, redraw, next step and previous step.
  ToolButton(canvas, "btnGenerator", "新关卡", {-370, -480}, c, &HuelaneGeneratorController::onGeneratorClick);
  ToolButton(canvas, "btnReset", "重画", {-120, -480}, c, &HuelaneGeneratorController::onResetClick);
  engine::Button* next = ToolButton(canvas, "btnNext", "下一步", {130, -480}, c, &HuelaneGeneratorController::onNextClick);
  // Kept because Refresh replaces this caption with the editor's own text.
  c->nextText = next->object().GetComponentInChildren<engine::UIText>(true);
  ToolButton(canvas, "btnPrev", "上一步", {380, -480}, c, &HuelaneGeneratorController::onPrevClick);
  c->levelControl = Box("levelControl", canvas, {0, -620}, {10, 10}, Color{0, 0, 0, 0});
  ToolButton(c->levelControl, "btnPrevLevel", "上一关", {-140, 0}, c, &HuelaneGeneratorController::OnPrevLevelClick);
  ToolButton(c->levelControl, "btnNextLevel", "下一关", {140, 0}, c, &HuelaneGeneratorController::OnNextLevelClick);
  c->toast = kit::ToolToast(canvas, {0, -760});

  // The chooser over the grid.
  engine::Object* panel = Box("ChooseColor", canvas, {0, 120}, {1000, 1000}, Color::FromBytes(24, 26, 32, 245));
  auto* chooser = panel->AddComponent<ChooseColor>();
  c->chooseColor = chooser;
  chooser->preview = Box("preview", panel, {0, 380}, {300, 140}, Color::White())->GetComponent<engine::UIImage>();
  engine::Object* channelText = Box("channels", panel, {0, 270}, {900, 70}, Color{0, 0, 0, 0});
  chooser->channels = Label(channelText, "", 40, kInk);
  const std::vector<HuelaneColor> palette = Palette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Twelve columns centred on the panel run from -418 to 418, and the five rows go down from 180
    // to -124. Swatches of 68 at a pitch of 76 leave gaps of 8.
    const float x = (static_cast<float>(i % 12) - 5.5f) * 76;
    const float y = 180 - static_cast<float>(i / 12) * 76;
    engine::Object* swatch = Box("swatch" + std::to_string(i + 1), panel, {x, y}, {68, 68}, ToEngine(palette[i]));
    auto* button = swatch->AddComponent<engine::Button>();
    // Copied into the callback, because the palette is gone once this function returns.
    const HuelaneColor colour = palette[i];
    button->onClick.Add([h = c->HandleAs<HuelaneGeneratorController>(), colour] {
      if (auto* g = h.Get()) g->onPickerColorChanged(colour);
    });
  }
  const char* names[3] = {"R", "G", "B"};
  for (int channel = 0; channel < 3; ++channel) {
    const float y = -200 - static_cast<float>(channel) * 72;
    engine::Object* label = Box(std::string("label") + names[channel], panel, {-300, y}, {100, 70}, Color{0, 0, 0, 0});
    Label(label, names[channel], 40, kInk);
    for (int delta : {-32, -8, 8, 32}) {
      // Maps -32, -8, 8 and 32 to slots 0 to 3, at x -150, -20, 110 and 240. Another delta would
      // need a slot of its own, or it would land on one of these.
      const float x = -150 + static_cast<float>(delta < 0 ? (delta == -32 ? 0 : 1) : (delta == 8 ? 2 : 3)) * 130;
      const std::string text = (delta > 0 ? "+" : "") + std::to_string(delta);
      engine::Object* o = Box(std::string("step") + names[channel] + text, panel, {x, y}, {120, 62}, Color::FromBytes(71, 75, 79));
      Label(o, text, 34, Color::White());
      auto* button = o->AddComponent<engine::Button>();
      button->onClick.Add([h = c->HandleAs<HuelaneGeneratorController>(), channel, delta] {
        if (auto* g = h.Get()) g->onPickerStep(channel, delta);
      });
    }
  }
  ToolButton(panel, "btnOk", "确定", {-140, -430}, c, &HuelaneGeneratorController::OnOkClick);
  ToolButton(panel, "btnCancel", "取消", {140, -430}, c, &HuelaneGeneratorController::OnCancelClick);
  // Hidden until Refresh finds the model's chooser shown.
  panel->SetActive(false);
}

}  // namespace Huelane
