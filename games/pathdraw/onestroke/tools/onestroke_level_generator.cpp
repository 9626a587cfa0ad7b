/*
 * Provides the on-screen tool for designing levels. Button and node presses are passed to the
 * designer model, which holds the level being edited, and Sync then copies the model's state into
 * the widgets; the views keep no level data of their own. Loading and saving come back from the
 * model through two callbacks that check each level and refuse to write over a chapter that could
 * not be accepted. BuildDesignerScene creates the objects, connects them and ends with a first
 * Sync.
 */
#include "games/pathdraw/onestroke/tools/onestroke_level_generator.h"

#include <cmath>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/motion/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "frontend/shell/fly_routes.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/level_tool_file.h"
#include "games/kit/tool_widgets.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"

namespace {

using engine::Color;
using OneStroke::DesignerSprite;

const Color kInk = Color::FromBytes(71, 75, 79);
const Color kLineColour{0.023f, 0.278f, 0.78f, 1};
const Color kGray = Color::FromBytes(150, 156, 170);
constexpr float kBoardSize = 1040;

// Holds the live designer for node presses, which have no pointer to it. As a handle it yields
// null once that designer is gone.
engine::Handle<OneStrokeLevelGenerator>& Current() {
  static engine::Handle<OneStrokeLevelGenerator> current;
  return current;
}

// Translates the model's picture kind into a registered sprite name; a kind without a case of its
// own shows as an unselected place.
const char* SpriteOf(DesignerSprite sprite) {
  switch (sprite) {
    case DesignerSprite::Normal: return OneStrokeSprites::kNormal;
    case DesignerSprite::WormHole: return OneStrokeSprites::kWormHole;
    case DesignerSprite::Trigger: return OneStrokeSprites::kTrigger;
    case DesignerSprite::Start: return OneStrokeSprites::kNormalStart;
    default: return OneStrokeSprites::kUnselected;
  }
}

// Anchored to the parent's centre, so positions count from there. Node positions from the area are
// used unchanged as such offsets, both for the nodes and for line points, so the node and line
// panels must share one centre.
engine::Object* UiObject(const std::string& name, engine::Object* parent, engine::Vector2 position, engine::Vector2 size) {
  engine::Object* o = engine::Object::CreateUI(name, parent);
  o->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = d.anchorMax = {0.5f, 0.5f};
  d.anchoredPosition = position;
  d.sizeDelta = size;
  o->rectTransform()->SetData(d);
  return o;
}

engine::Vector2 At(const OneStroke::OneStrokeAreaUtils& area, int node) {
  const OneStroke::Vec2 p = area.getNodePosition(node);
  return {p.x, p.y};
}

}  // namespace

// ---- Node and line views ------------------------------------------------------------------

void OnstrokeGeneratorNodeController::Show(const OneStroke::OnstrokeGeneratorNodeView& view, bool pulsing) {
  statusImage->sprite = SpriteOf(view.sprite);
  if (pulsing && !tween.IsActive()) {
    animImage->object().SetActive(true);
    animImage->object().transform().SetLocalScale({1, 1, 1});
    // Swings between scale 1 and 1.2, 0.7 seconds each way, without an end of its own; the branch
    // below has to stop it.
    tween = engine::ScaleTo(animImage->object().transform(), 1.2f, 0.7f).Loops(-1, engine::LoopMode::Yoyo);
  } else if (!pulsing && tween.IsActive()) {
    // Killing the tween leaves the scale wherever the pulse had got to, such as 1.1, so it is set
    // back to 1 by hand.
    tween.Kill(false);
    animImage->object().transform().SetLocalScale({1, 1, 1});
    animImage->object().SetActive(false);
  }
}

void OnstrokeGeneratorNodeController::OnPointerDown(engine::PointerEvent&) {
  DebugLog::Log("down");
  if (OneStrokeLevelGenerator* generator = OneStrokeLevelGenerator::instance()) generator->gotoIndex(nodeIndex);
}

// Shows one set: the drawn lines between two nodes, the thin gray line and the direction arrow.
// Line objects are rebuilt when their number changes and otherwise kept, while the gray line and
// arrow are refreshed each time. The count is all that is compared, so a view must stay with the
// same pair of nodes.
void OneStrokeGeneratorLinesView::Show(const OneStroke::OneStrokeGeneratorLines& set,
                                       const OneStroke::OneStrokeAreaUtils& area) {
  if (set.lineCount != shownCount_) {
    for (engine::UILineRenderer* line : lines) engine::Object::DestroyNow(&line->object());
    lines.clear();
    const std::vector<OneStroke::Vec2> points =
        OneStroke::getLinePointsForTwoNodes(area, set.nodeIndex1, set.nodeIndex2, set.lineCount);
    // Points come in pairs, a start and an end for each line: six points make three lines from i =
    // 0, 2 and 4. Testing i + 1 against the size also copes with an empty list, where size - 1
    // would wrap round.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      engine::Object* o = UiObject(object().name(), &object(), {0, 0}, {0, 0});
      auto* line = o->AddComponent<engine::UILineRenderer>();
      line->points = {{points[i].x, points[i].y}, {points[i + 1].x, points[i + 1].y}};
      line->lineThickness = 12 * OneStroke::LineWidthFactor(set.lineCount);
      line->color = kLineColour;
      lines.push_back(line);
    }
    shownCount_ = set.lineCount;
  }
  grayLineRenderer->object().SetActive(set.grayLine);
  grayLineRenderer->points = {At(area, set.nodeIndex1), At(area, set.nodeIndex2)};
  arrow->object().SetActive(set.arrow);
  if (set.arrow) {
    const engine::Vector2 from = At(area, set.arrowFrom), to = At(area, set.arrowTo);
    // The arrow sits half-way between the nodes and turns from its picture's rightward direction:
    // from (0, 0) to (0, 100) it stands at (0, 50), turned 90 degrees.
    arrow->object().rectTransform()->SetAnchoredPosition({(from.x + to.x) / 2, (from.y + to.y) / 2});
    arrow->object().transform().SetLocalEulerAngles({0, 0, std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f});
  }
}

// ---- The designer -------------------------------------------------------------------------

OneStrokeLevelGenerator* OneStrokeLevelGenerator::instance() { return Current().Get(); }

// Makes this the current designer and creates the model. The file callbacks hold a bare this,
// which works because the model is owned by this component; handing the model to a longer-lived
// owner would break them.
void OneStrokeLevelGenerator::OnWake() {
  Current() = HandleAs<OneStrokeLevelGenerator>();
  designer = std::make_unique<OneStroke::OneStrokeDesigner>(OneStroke::OneStrokeChapterFiles{
      [this](int chapter) { return LoadChapter(chapter); },
      [this](const OneStroke::OneStrokeChapterData& chapter) { return SaveChapter(chapter); }});
}

namespace {

// Why the chapter holds a level the game would refuse, empty when it holds none.
std::string RefusedLevelOf(const OneStroke::OneStrokeChapterData& chapter) {
  if (!chapter.levels) return {};
  for (const OneStroke::OneStrokeLevelData& level : *chapter.levels) {
    if (std::string why = OneStroke::CheckLevel(level); !why.empty()) {
      return "level " + std::to_string(level.levelIndex) + " of chapter " + std::to_string(chapter.chapterIndex) +
             " refused: " + why;
    }
  }
  return {};
}

}  // namespace

// Gives the model a chapter, or nothing when there is none to edit. A chapter whose file is locked
// or holds a refused level is remembered in lockedChapters_ with the reason, and SaveChapter turns
// down writes to it. The reason also goes into notice_, which load() shows once the model has
// returned.
std::optional<OneStroke::OneStrokeChapterData> OneStrokeLevelGenerator::LoadChapter(int chapter) {
  // An old lock is dropped first, so a chapter whose file has been put right can be edited again
  // after another load.
  lockedChapters_.erase(chapter);
  kit::ToolFile file(OneStrokeLevelStore::GeneratedChapterPath(chapter));
  const kit::cli::FileRead read = file.Read();
  if (file.locked()) {
    lockedChapters_[chapter] = file.problem();
    notice_ = file.problem();
    return std::nullopt;
  }
  // A missing file is the normal start of a new chapter: no lock and no notice, so a save can
  // create it.
  if (read.state == kit::cli::FileRead::State::Missing) return std::nullopt;
  std::optional<OneStroke::OneStrokeChapterData> data = OneStrokeLevelStore::LoadGeneratedChapter(chapter);
  if (!data) return data;
  // Every level goes through the game's check before the designer builds a board from it; a
  // chapter with a refused level is left as it is and not saved over.
  if (std::string why = RefusedLevelOf(*data); !why.empty()) {
    DebugLog::LogError("one-stroke designer: " + file.fullName() + ": " + why + "; nothing is saved over it");
    lockedChapters_[chapter] = why;
    notice_ = why;
    return std::nullopt;
  }
  return data;
}

// The lock comes before the level check because the chapter in hand may be fine while the file on
// disk holds something the tool could not accept. If loading chapter 3 failed over a bad level,
// saving chapter 3 keeps failing with that reason until a load of it succeeds.
bool OneStrokeLevelGenerator::SaveChapter(const OneStroke::OneStrokeChapterData& chapter) {
  if (auto it = lockedChapters_.find(chapter.chapterIndex); it != lockedChapters_.end()) {
    DebugLog::LogError("one-stroke designer: not saved: " + it->second);
    notice_ = it->second;
    return false;
  }
  // The same check as on loading, so the tool does not write a chapter that it would itself refuse
  // to open.
  if (std::string why = RefusedLevelOf(chapter); !why.empty()) {
    DebugLog::LogError("one-stroke designer: not saved: " + why);
    notice_ = why;
    return false;
  }
  return OneStrokeLevelStore::SaveGeneratedChapter(chapter);
}

void OneStrokeLevelGenerator::OnDestroy() {
  // Clears the entry if it is still this one; when another designer has woken in the meantime, its
  // registration stays.
  if (Current().Get() == this) Current() = {};
}

// The model calls back into LoadChapter during this call, so the notice is ready by the time Sync
// returns. ShowNotice comes after Sync so that its reason replaces a toast the model may have
// raised.
void OneStrokeLevelGenerator::load() {
  designer->load(input1 ? input1->text() : "", input2 ? input2->text() : "");
  Sync();
  ShowNotice();
}

void OneStrokeLevelGenerator::ShowNotice() {
  if (notice_.empty()) return;
  showToast(notice_);
  // Emptied once shown, so a later successful load or save does not repeat an old reason.
  notice_.clear();
}

void OneStrokeLevelGenerator::setDirection() {
  // The texts go to the model as typed, and it decides what they mean. The fields are used without
  // a null check here and in the two methods below, so they must be set before these buttons can
  // be pressed.
  designer->setDirection(input1->text(), input2->text());
  Sync();
}

void OneStrokeLevelGenerator::setTrigger() {
  designer->setTrigger(input1->text());
  Sync();
}

void OneStrokeLevelGenerator::setWormHole() {
  designer->setWormHole(input1->text(), input2->text());
  Sync();
}

void OneStrokeLevelGenerator::unDo() {
  designer->unDo();
  Sync();
}

void OneStrokeLevelGenerator::clear() {
  designer->clear();
  Sync();
}

void OneStrokeLevelGenerator::save() {
  designer->save();
  Sync();
  ShowNotice();
}

// Reached from a press on a node. The model decides whether the step is allowed, and Sync shows
// the outcome either way.
void OneStrokeLevelGenerator::gotoIndex(int nodeIndex) {
  designer->gotoIndex(nodeIndex);
  Sync();
}

// Starts the coin flight for a look at it. The level being edited is not touched, so no Sync
// follows.
void OneStrokeLevelGenerator::playCoins(int number) {
  FlyRoutes::Call(FlyRoutes::Get().flyCoins, "the fly coins", kFlyStart, kFlyStart, kFlyEnd, number,
                  [] { DebugLog::Log("============first reach"); }, false);
}

void OneStrokeLevelGenerator::playOneImage() {
  FlyRoutes::Call(FlyRoutes::Get().flySprite, "the fly sprite", oneSpriteAnim, kFlyStart, kFlyStart,
                  [] { DebugLog::Log("============first reach"); }, [] { DebugLog::Log("============last reach"); });
}

void OneStrokeLevelGenerator::showToast(const std::string& message) {
  if (toast) toast->text = message;
  // Every toast schedules its own clearing.
  CallLater("cancelToast", kToastSeconds, [this] { cancelToast(); });
}

void OneStrokeLevelGenerator::cancelToast() {
  if (toast) toast->text.clear();
}

// Brings each widget into line with the model and has to follow every call that may change it.
// Widgets that are not connected yet are skipped.
void OneStrokeLevelGenerator::Sync() {
  if (!designer) return;
  if (level) level->text = designer->title();
  // Compares a serial number and not the text, so the same message raised twice is shown twice,
  // while a Sync without a new message leaves the toast alone.
  if (designer->toastSerial() != toastSerial_) {
    toastSerial_ = designer->toastSerial();
    showToast(designer->toast());
  }
  for (engine::Object* button : {triggerButton, wormHoleButton, directionButton}) {
    if (button) button->SetActive(designer->specialButtonsShown());
  }
  if (undoButton) undoButton->SetActive(designer->undoButtonShown());
  // A one-time request from the model: the fields are emptied and the request is taken back,
  // otherwise every later Sync would wipe what the user is typing.
  if (designer->inputsCleared()) {
    if (input1) input1->SetTextWithoutNotify("");
    if (input2) input2->SetTextWithoutNotify("");
    designer->TakeInputsCleared();
  }
  for (auto& [index, view] : nodeControllers) view->Show(designer->nodeView(index), designer->pulsingNode() == index);
  // Line sets: made for every set of the designer, gone with the sets it dropped.
  for (auto it = nodeLines.begin(); it != nodeLines.end();) {
    if (!designer->nodeLines().contains(it->first)) {
      engine::Object::DestroyNow(&it->second->object());
      it = nodeLines.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [key, set] : designer->nodeLines()) {
    auto it = nodeLines.find(key);
    if (it == nodeLines.end()) {
      // A container without size at the panel's centre, so the points of its lines are plain board
      // positions.
      engine::Object* o = UiObject(key, nodeLinesPanel, {0, 0}, {0, 0});
      auto* view = o->AddComponent<OneStrokeGeneratorLinesView>();
      engine::Object* gray = UiObject("grayLine", o, {0, 0}, {0, 0});
      view->grayLineRenderer = gray->AddComponent<engine::UILineRenderer>();
      view->grayLineRenderer->lineThickness = 3;
      view->grayLineRenderer->color = kGray;
      engine::Object* arrowObject = UiObject("arrow", o, {0, 0}, {44, 44});
      view->arrow = arrowObject->AddComponent<engine::UIImage>();
      view->arrow->sprite = OneStrokeSprites::kArrow;
      view->arrow->color = OneStrokeSprites::Green();
      view->arrow->raycastTarget = false;
      it = nodeLines.emplace(key, view).first;
    }
    // Runs for new and kept views alike, so a kept one also picks up a changed line count, gray
    // line or arrow.
    it->second->Show(set, area);
  }
}

// ---- The scene ----------------------------------------------------------------------------

namespace {

// Makes a captioned number field. It takes whole numbers of at most three characters, and its text
// component has to be connected because the field shows its value through it.
engine::InputField* Field(engine::Object* parent, const std::string& name, const std::string& caption,
                          engine::Vector2 position) {
  engine::Object* row = kit::Box(name + "Row", parent, position, {480, 110}, Color::Clear());
  kit::Label(row, caption, 40, kInk)->alignment = engine::Alignment::MiddleLeft;
  engine::Object* box = kit::Box(name, row, {-110, 0}, {220, 100}, Color::FromBytes(235, 235, 240), "RoundedRect",
                                       {1, 0.5f});
  engine::UIText* text = kit::Label(box, "", 48, Color::FromBytes(30, 30, 30));
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = text;
  field->contentType = engine::InputField::ContentType::IntegerNumber;
  field->characterLimit = 3;
  return field;
}

// Builds the tool from scratch. The pictures are registered first, since the images below refer to
// them by name, and the area is set before the nodes, whose size and positions come from it.
void BuildDesignerScene() {
  OneStrokeSprites::Register();
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(Color::FromBytes(238, 240, 244));
  engine::Object* canvas = GameStage::MakeCanvas("OneStrokeGeneratorCanvas", camera);

  engine::Object* holder = engine::Object::Create("OneStrokeLevelGenerator");
  auto* generator = holder->AddComponent<OneStrokeLevelGenerator>();
  generator->area = OneStroke::OneStrokeAreaUtils(kBoardSize, kBoardSize, {0, 0});

  engine::Object* board = kit::Box("GameArea", canvas, {0, 300}, {kBoardSize, kBoardSize}, Color::FromBytes(205, 212, 228));
  generator->nodeLinesPanel = UiObject("nodeLinesPanel", board, {0, 0}, {kBoardSize, kBoardSize});
  generator->nodesPanel = UiObject("nodesPanel", board, {0, 0}, {kBoardSize, kBoardSize});
  const float nodeSize = generator->area.getNodeWidth();
  // The number k ties a place together: it selects the position in the area, is sent to the model
  // on a press and is the key under which Sync finds the view.
  for (int k = 0; k < OneStroke::kNodePlaces; ++k) {
    engine::Object* node = UiObject("node" + std::to_string(k), generator->nodesPanel, At(generator->area, k), {nodeSize, nodeSize});
    auto* view = node->AddComponent<OnstrokeGeneratorNodeController>();
    view->nodeIndex = k;
    engine::Object* pulse = UiObject("animImage", node, {0, 0}, {nodeSize, nodeSize});
    view->animImage = pulse->AddComponent<engine::UIImage>();
    view->animImage->sprite = OneStrokeSprites::kPulse;
    view->animImage->color = OneStrokeSprites::Green();
    view->animImage->raycastTarget = false;
    // Hidden until Show starts the pulse, which switches the object on itself.
    pulse->SetActive(false);
    engine::Object* status = UiObject("statusImage", node, {0, 0}, {nodeSize, nodeSize});
    view->statusImage = status->AddComponent<engine::UIImage>();
    view->statusImage->sprite = OneStrokeSprites::kUnselected;
    // The node's own rectangle takes the press.
    node->AddComponent<engine::UIImage>()->color = Color::Clear();
    engine::Object* number = UiObject("index", node, {0, -nodeSize * 0.62f}, {nodeSize, nodeSize * 0.4f});
    view->index = kit::Label(number, std::to_string(k), 26, kInk);
    number->rectTransform()->SetAnchoredPosition({0, -nodeSize * 0.62f});
    generator->nodeControllers.emplace(k, view);
  }

  engine::Object* title = kit::Box("Title", canvas, {0, 880}, {1000, 100}, Color::Clear());
  generator->level = kit::Label(title, "", 52, kInk);
  generator->input1 = Field(canvas, "input1", "输入1", {-260, -330});
  generator->input2 = Field(canvas, "input2", "输入2", {260, -330});
  // The fields open on chapter 1, level 0, ready for a load.
  generator->input1->SetTextWithoutNotify("1");
  generator->input2->SetTextWithoutNotify("0");

  using G = OneStrokeLevelGenerator;
  using kit::ToolButton;
  // The button passes the generator to its action, so the lambdas capture nothing. Direction,
  // trigger, wormhole and undo are also stored, because Sync shows and hides them; the rest stay
  // visible.
  ToolButton(canvas, "btnLoad", "加载", {-375, -470}, generator, [](G& g) { g.load(); });
  generator->directionButton = &ToolButton(canvas, "btnDirection", "方向", {-125, -470}, generator, [](G& g) { g.setDirection(); })->object();
  generator->triggerButton = &ToolButton(canvas, "btnTrigger", "触发", {125, -470}, generator, [](G& g) { g.setTrigger(); })->object();
  generator->wormHoleButton = &ToolButton(canvas, "btnWormHole", "虫洞", {375, -470}, generator, [](G& g) { g.setWormHole(); })->object();
  generator->undoButton = &ToolButton(canvas, "btnUndo", "撤销", {-250, -600}, generator, [](G& g) { g.unDo(); })->object();
  ToolButton(canvas, "btnClear", "清除", {0, -600}, generator, [](G& g) { g.clear(); });
  ToolButton(canvas, "btnSave", "保存", {250, -600}, generator, [](G& g) { g.save(); });
  ToolButton(canvas, "btnPlayLevel1", "金币50", {-375, -850}, generator, [](G& g) { g.playLevel1(); });
  ToolButton(canvas, "btnPlayLevel2", "金币200", {-125, -850}, generator, [](G& g) { g.playLevel2(); });
  ToolButton(canvas, "btnPlayLevel3", "金币1500", {125, -850}, generator, [](G& g) { g.playLevel3(); });
  ToolButton(canvas, "btnPlayOneImage", "图片", {375, -850}, generator, [](G& g) { g.playOneImage(); });
  generator->toast = kit::ToolToast(canvas, {0, -730});
  // The object stays switched on for good, since showToast and cancelToast change its text and
  // never its active state.
  generator->toast->object().SetActive(true);
  // Comes last, when all widgets exist, so the first picture already shows the model's title,
  // nodes and buttons.
  generator->Sync();
}

}  // namespace

// The public way in; the builder and its helpers stay private to the source file.
void OneStrokeLevelGenerator::BuildScene() { BuildDesignerScene(); }
