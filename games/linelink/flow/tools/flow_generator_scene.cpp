// The layout of the generator scene: the board of the game scene, a row of tool buttons under
// it, the size dialog, the busy indicator and the toast line.
#include "frontend/shell/game_stage.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/linelink/flow/flow_scene.h"
#include "games/linelink/flow/tools/flow_generator.h"
#include "games/kit/tool_widgets.h"

namespace {

using engine::Color;

// The panels here are placed from an anchor of their parent first.
engine::Object* Box(const std::string& name, engine::Object* parent, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size, Color colour) {
  // The shared helper takes the anchor last; this wrapper puts it right after the parent and fixes
  // the sprite for the whole scene.
  return kit::Box(name, parent, position, size, colour, "RoundedRect", anchor);
}

using kit::Label;

// Builds the box, its caption and the click action. The action is a pointer to a Generator method
// without parameters, which is why validate, which returns bool, is bound through Validate.
engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text, engine::Vector2 position,
                           Generator* generator, void (Generator::*action)()) {
  engine::Object* o = Box(name, parent, {0.5f, 0}, position, {230, 120}, Color::FromBytes(71, 75, 79));
  auto* button = o->AddComponent<engine::Button>();
  Label(o, text, 46, Color::White());
  // The click holds a handle and not the raw pointer, so a press after the generator is gone does
  // nothing.
  button->onClick.Add([h = generator->HandleAs<Generator>(), action] {
    if (Generator* g = h.Get()) (g->*action)();
  });
  return button;
}

// A transparent row carries the caption on its left, and a smaller box at its right edge takes the
// input. The inner box gets the plain name, the row the same name with "Row" added.
engine::InputField* Field(engine::Object* parent, const std::string& name, const std::string& caption,
                          engine::Vector2 position, int value) {
  engine::Object* row = Box(name + "Row", parent, {0.5f, 0.5f}, position, {700, 120}, Color::Clear());
  Label(row, caption, 44, Color::FromBytes(71, 75, 79))->alignment = engine::Alignment::MiddleLeft;
  engine::Object* box = Box(name, row, {1, 0.5f}, {-130, 0}, {240, 110}, Color::FromBytes(235, 235, 240));
  engine::UIText* text = Label(box, std::to_string(value), 52, Color::FromBytes(30, 30, 30));
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = text;
  field->contentType = engine::InputField::ContentType::IntegerNumber;
  // Two characters allow at most 99; the real limits are checked in onPanelOk.
  field->characterLimit = 2;
  // Sets the starting value without raising a change event while the scene is still being built.
  field->SetTextWithoutNotify(std::to_string(value));
  return field;
}

void BuildScene() {
  // Building the game's board with UIContoller as its controller is what routes cell presses to
  // the editing modes.
  UIContoller* ui = FlowGame::BuildBoard<UIContoller>("Generator");
  engine::Object& holder = ui->object();
  auto* generator = holder.AddComponent<Generator>();
  // Has to be set before Generator::OnStart, which uses it to give the controller its link back.
  generator->uiController = ui;
  // The board's canvas: the tool's controls are drawn on it too.
  engine::Object* canvas = ui->UIGroup->object().root();

  engine::Object* title = Box("Title", canvas, {0.5f, 1}, {0, -120}, {1000, 120}, Color::Clear());
  Label(title, "Flow 关卡生成器", 60, Color::FromBytes(71, 75, 79));

  // Buttons are 230 wide and stand 260 apart, which leaves gaps of 30: four in the upper row from
  // -390 to 390, three below from -260 to 260.
  generator->generateBtn = ToolButton(canvas, "btnGenerate", "生成", {-390, 300}, generator, &Generator::GenLevel);
  // Not stored in the generator, unlike its neighbours, so SetButtons cannot disable it and a
  // running search can still be stopped.
  ToolButton(canvas, "btnStop", "停止", {-130, 300}, generator, &Generator::onStopGen);
  generator->writeBtn = ToolButton(canvas, "btnWrite", "录入", {130, 300}, generator, &Generator::write);
  generator->editBtn = ToolButton(canvas, "btnEdit", "编辑", {390, 300}, generator, &Generator::modify);
  generator->validateBtn = ToolButton(canvas, "btnValidate", "验证", {-260, 160}, generator, &Generator::Validate);
  generator->saveBtn = ToolButton(canvas, "btnSave", "保存", {0, 160}, generator, &Generator::save);
  ToolButton(canvas, "btnReset", "重置", {260, 160}, generator, &Generator::onReset);

  // The report line sits between the title and the board, where nothing covers it.
  engine::Object* toast = Box("Toast", canvas, {0.5f, 1}, {0, -250}, {1000, 80}, Color::Clear());
  generator->toast = Label(toast, "", 38, Color::FromBytes(71, 75, 79));

  engine::Object* loading = Box("genLoading", canvas, {0.5f, 0.5f}, {0, -30}, {500, 160}, Color::FromBytes(0, 0, 0, 170));
  Label(loading, "生成中…", 56, Color::White());
  // The indicator is built active, as is the dialog below; Generator::OnStart hides both through
  // these handles.
  generator->genLoading = loading;

  engine::Object* panel = Box("writePanel", canvas, {0.5f, 0.5f}, {0, -30}, {860, 620}, Color::White());
  // The fields start with the generator's current values, 7 and 5 by default, so the dialog can be
  // confirmed unchanged.
  generator->columCountTxt = Field(panel, "columCountTxt", "边长", {0, 150}, generator->rectLength);
  generator->pairCountTxt = Field(panel, "pairCountTxt", "颜色对数", {0, 10}, generator->colorPairCount);
  engine::Object* ok = Box("btnOk", panel, {0.5f, 0}, {170, 110}, {280, 120}, Color::FromBytes(90, 200, 120));
  Label(ok, "确定", 48, Color::White());
  ok->AddComponent<engine::Button>()->onClick.Add([h = generator->HandleAs<Generator>()] {
    if (Generator* g = h.Get()) g->onPanelOk();
  });
  engine::Object* cancel = Box("btnCancel", panel, {0.5f, 0}, {-170, 110}, {280, 120}, Color::FromBytes(200, 200, 205));
  Label(cancel, "取消", 48, Color::FromBytes(71, 75, 79));
  cancel->AddComponent<engine::Button>()->onClick.Add([h = generator->HandleAs<Generator>()] {
    if (Generator* g = h.Get()) g->onPanelCancel();
  });
  generator->writePanel = panel;
}

}  // namespace

void Generator::BuildToolScene() {
  // BuildBoard relies on the cell and board templates, so they are registered before the scene is
  // built.
  FlowGame::RegisterTemplates();
  BuildScene();
}
