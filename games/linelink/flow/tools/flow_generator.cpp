/*
 * Carries a board from the size dialog to a saved line, either by searching for one or by letting
 * the user enter end points. Generate runs as a routine that advances the search one slice a
 * frame, while beginWrite makes an empty grid at once. Both leave the graph in
 * Generator::LevelInfo and hand a bare pointer to UIContoller::loadLevel, so a replaced graph has
 * to be loaded again straight away. The write and modify flags on UIContoller decide whether
 * presses edit end points or reach the game's own handling. Pressing the same mode button again
 * leaves the mode only if validate succeeds.
 */
#include "games/linelink/flow/tools/flow_generator.h"

#include <algorithm>
#include <filesystem>

#include "app/base/debug_log.h"
#include "engine/core/game_time.h"
#include "engine/core/scenes.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "games/kit/cli/cli_args.h"
#include "games/linelink/flow/flow_scene.h"
#include "games/linelink/flow/vertex_ui.h"

using flow::FlowGraph;

namespace {

// Reports through the log, as the model does.
void Report(const std::string& text) { DebugLog::LogError(text); }

// The whole text has to be a number. std::stoi alone would take "7x" as 7, so the count of
// characters it used is compared with the length. Empty text and values outside int make it throw,
// which also gives the fallback.
int ReadInt(const engine::InputField* field, int fallback) {
  if (field == nullptr) return fallback;
  try {
    std::size_t used = 0;
    int value = std::stoi(field->text(), &used);
    return used == field->text().size() ? value : fallback;
  } catch (...) {
    return fallback;
  }
}

}  // namespace

// --- UIContoller ------------------------------------------------------------------------------

void UIContoller::loadLevel(FlowGraph* graph) {
  // The graph stays owned by the caller and has to outlive its use here. Hint paths cached for the
  // previous board would point into the wrong graph, hence the clear before the new board is
  // loaded.
  LevelInfo = graph;
  hintPathCache.clear();
  LoadBoard();
  // Dropping a call still pending from an earlier load keeps two quick loads from drawing the
  // answer twice.
  CancelCall("showAllAnswer");
  CallLater("showAllAnswer", 0.1, [this] { showAllAnswer(); });
}

// Asks for one hint per colour pair, so 5 pairs give 5 onHint calls. The count comes from the
// generator and not from the graph, which is why validate sets colorPairCount before it loads the
// board. Without a generator nothing is drawn.
void UIContoller::showAllAnswer() {
  Generator* gen = generator.Get();
  int count = gen ? gen->colorPairCount : 0;
  UIEvent none;
  for (int i = 0; i < count; ++i) onHint(none);
}

// The two editing modes handle the press themselves and return, so the game's own handling never
// sees it; modify is tested before write.
void UIContoller::onVertexDown(VertexUI* vertexUI, bool isHint) {
  if (vertexUI == nullptr || vertexUI->vertex == nullptr) return;
  flow::Vertex* v = vertexUI->vertex;
  if (modify) {
    VertexUI* selected = genModeSelectVertexUI.Get();
    if (v->IsEndpoint()) {
      // Pressing another end point while one is selected just changes the selection.
      genModeSelectVertexUI = vertexUI;
    } else if (selected != nullptr) {
      // The selected end point moves onto the pressed cell.
      flow::Vertex* partner = selected->vertex->target;
      // The links go both ways, so three targets change. With A and B paired and A selected, a
      // press on C links C to B and B to C, then clears A.
      v->target = partner;
      partner->target = v;
      selected->vertex->target = nullptr;
      vertexUI->setColor(selected->color, true);
      if (selected->colorPair) selected->colorPair->object().SetActive(false);
      if (vertexUI->colorPair) vertexUI->colorPair->object().SetActive(true);
      genModeSelectVertexUI.Reset();
    }
    return;
  }
  if (write) {
    if (v->IsEndpoint()) return;
    Generator* gen = generator.Get();
    VertexUI* pending = genModeWriteVertexUI.Get();
    // The colour index wraps round the palette: with 3 colours, index 4 takes colour 1. An empty
    // palette falls back to white, which also avoids a remainder by zero.
    engine::Color colour = TargetColors.empty() ? engine::Color::White()
                                                : TargetColors[static_cast<std::size_t>(colorIndex) % TargetColors.size()];
    if (pending != nullptr) {
      // A cell cannot be its own partner, so a second press on the waiting cell changes nothing.
      if (pending == vertexUI) return;
      pending->vertex->target = v;
      v->target = pending->vertex;
      vertexUI->setColor(colour, true);
      if (vertexUI->colorPair) vertexUI->colorPair->object().SetActive(true);
      genModeWriteVertexUI.Reset();
      // The index moves on only when a pair is complete, so both ends get the same colour. It also
      // counts the finished pairs: with colorPairCount 5, no new pair can be started once it
      // reaches 5.
      ++colorIndex;
    } else if (gen != nullptr && colorIndex < gen->colorPairCount) {
      // The first end point of a pair waits for its partner; it counts as an end point only
      // once the pair is made.
      genModeWriteVertexUI = vertexUI;
      vertexUI->setColor(colour, true);
      if (vertexUI->colorPair) vertexUI->colorPair->object().SetActive(true);
    }
    return;
  }
  FlowGameController::onVertexDown(vertexUI, isHint);
}

void UIContoller::onVertexEnter(VertexUI* vertexUI, bool isHint) {
  // Enter and release are dropped in both modes, so a press that edits an end point cannot go on
  // to drag a line.
  if (modify || write) return;
  FlowGameController::onVertexEnter(vertexUI, isHint);
}

void UIContoller::onVertexUp(VertexUI* downVertexUI) {
  if (modify || write) return;
  FlowGameController::onVertexUp(downVertexUI);
}

// --- Generator --------------------------------------------------------------------------------

void Generator::OnStart() {
  // Generate dereferences this, so it has to exist before the first generation. It is made once
  // from the seed, and later generations continue the same sequence of draws.
  random = std::make_unique<flow::GeneratorRandom>(seed);
  // The link back lets the controller read colorPairCount for hints and for entering pairs.
  if (UIContoller* ui = uiController.Get()) ui->generator = HandleAs<Generator>();
  if (engine::Object* panel = writePanel.Get()) panel->SetActive(false);
  if (engine::Object* loading = genLoading.Get()) loading->SetActive(false);
}

void Generator::ShowToast(const std::string& text) {
  Report(text);
  engine::UIText* line = toast.Get();
  if (line == nullptr) return;
  line->text = text;
  // The timer of an older message must not wipe a newer one. With messages at 0 and 1.5 seconds,
  // the second stays until 3.5 instead of vanishing at 2.
  CancelCall("hide toast");
  CallLater("hide toast", 2.0, [this] {
    if (engine::UIText* t = toast.Get()) t->text.clear();
  });
}

// Only opens the dialog; the cleared isWrite makes onPanelOk choose beginGen over beginWrite.
void Generator::GenLevel() {
  isWrite = false;
  if (engine::Object* panel = writePanel.Get()) panel->SetActive(true);
}

flow::GeneratorSettings Generator::DefaultCaps() {
  flow::GeneratorSettings settings;
  settings.maxSeconds = 60;
  return settings;
}

long Generator::SliceSteps(int side) {
  // A step costs about a pass over the board's cells.
  const long cells = static_cast<long>(side) * side;
  // A 7 x 7 board gets 400000 / 49 = 8163 steps a frame. The inner bound prevents a division by
  // zero for side 0, and the outer one keeps at least 16 steps once a board has more than 25000
  // cells.
  return std::max(16L, 400000L / std::max(1L, cells));
}

void Generator::onPanelOk() {
  // The panel takes only what a level line can hold: a refused side or pair count leaves the
  // panel open and the board as it was.
  flow::GeneratorSettings asked = caps;
  // Unreadable text becomes -1 and goes through the same check as a typed number. The values are
  // tried on a copy, so rectLength and colorPairCount change only together and only after the
  // check.
  asked.rectLength = ReadInt(columCountTxt.Get(), -1);
  asked.colorPairCount = ReadInt(pairCountTxt.Get(), -1);
  if (std::string refused = flow::LevelGenerator::CheckSettings(asked); !refused.empty()) {
    ShowToast("refused: " + refused);
    return;
  }
  rectLength = asked.rectLength;
  colorPairCount = asked.colorPairCount;
  if (engine::Object* panel = writePanel.Get()) panel->SetActive(false);
  if (isWrite) {
    beginWrite();
  } else {
    beginGen();
  }
  isWrite = false;
}

void Generator::onPanelCancel() {
  if (engine::Object* panel = writePanel.Get()) panel->SetActive(false);
  isWrite = false;
  if (UIContoller* ui = uiController.Get()) {
    ui->write = false;
    ui->modify = false;
  }
  SetButtons(true, nullptr);
  SetLabel(writeBtn.Get(), "录入");
}

void Generator::beginGen() {
  // One generation at a time: LevelInfo, stopGen and the random source are shared, so a second
  // start is ignored.
  if (isGen) return;
  if (engine::Object* loading = genLoading.Get()) loading->SetActive(true);
  isGen = true;
  // A stop pressed while nothing ran would otherwise end the new generation at its first test.
  stopGen = false;
  StartRoutine(Generate());
}

engine::Routine Generator::Generate() {
  const float begin = engine::Time::realTimeSinceStart();
  flow::GeneratorSettings settings = caps;
  settings.rectLength = rectLength;
  settings.colorPairCount = colorPairCount;
  flow::GeneratorRun run(settings, *random);
  const long slice = sliceSteps > 0 ? sliceSteps : SliceSteps(rectLength);
  largestSlice = 0;
  // One slice of steps a frame, so the tool keeps drawing and a stop acts on the next frame.
  while (!stopGen && !run.Advance(slice)) {
    largestSlice = std::max(largestSlice, run.LastSliceSteps());
    Report("failed try again!");
    co_await engine::NextFrame();
  }
  // The slice that ends the search leaves the loop before its body runs, so it is counted here.
  largestSlice = std::max(largestSlice, run.LastSliceSteps());
  Report("time span:" + std::to_string(engine::Time::realTimeSinceStart() - begin));
  if (engine::Object* loading = genLoading.Get()) loading->SetActive(false);
  isGen = false;
  // A stop wins even if the last slice found a level, and the board shown before stays as it was.
  // The flag is cleared for the next run.
  if (stopGen) {
    stopGen = false;
    ShowToast("generation stopped");
    co_return;
  }
  flow::GeneratorResult result = run.TakeResult();
  if (!result.level) {
    ShowToast("generation gave up: " + result.failure);
    co_return;
  }
  std::vector<std::string> pairs;
  for (const auto& p : result.level->answer) {
    pairs.push_back(p.Get(0)->name);
    pairs.push_back(p.Get(-1)->name);
  }
  // Both prints read the level through result, so they come before it is moved into LevelInfo.
  printColor(pairs);
  printResult(result.level->answer);
  LevelInfo = std::move(result.level);
  // Assigning LevelInfo has just freed the old graph. No frame passes between the two lines, so
  // the controller has the new pointer before it next draws or takes a press.
  if (UIContoller* ui = uiController.Get()) ui->loadLevel(&LevelInfo->ResetState());
  ShowToast("generated " + std::to_string(rectLength) + "x" + std::to_string(rectLength) + " in " +
            std::to_string(result.tries) + " tries");
}

void Generator::printColor(const std::vector<std::string>& colorPair) {
  // Names are read two by two; a last name without a partner is left out.
  for (std::size_t k = 0; k + 1 < colorPair.size(); k += 2) Report(colorPair[k] + "->" + colorPair[k + 1]);
}

void Generator::printResult(const std::vector<flow::Path>& result) {
  for (const auto& p : result) {
    std::string line;
    for (const auto* v : p.path) line += v->name + "->";
    Report(line);
  }
}

void Generator::beginWrite() {
  LevelInfo = FlowGraph::CreateGrid(rectLength);
  if (UIContoller* ui = uiController.Get()) ui->loadLevel(LevelInfo.get());
}

void Generator::write() {
  UIContoller* ui = uiController.Get();
  if (ui == nullptr) return;
  // The second press finishes the entry. A board that fails the check keeps the mode on, so the
  // end points can still be corrected.
  if (ui->write && !validate()) return;
  ui->colorIndex = 0;
  ui->write = !ui->write;
  // The button that started the mode stays usable, since it is also the one that ends it.
  SetButtons(!ui->write, writeBtn.Get());
  SetLabel(writeBtn.Get(), ui->write ? "完成" : "录入");
  if (ui->write) {
    isWrite = true;
    if (engine::Object* panel = writePanel.Get()) panel->SetActive(true);
  }
}

void Generator::modify() {
  UIContoller* ui = uiController.Get();
  if (ui == nullptr) return;
  if (ui->modify && !validate()) return;
  ui->modify = !ui->modify;
  SetButtons(!ui->modify, editBtn.Get());
  SetLabel(editBtn.Get(), ui->modify ? "完成" : "编辑");
}

bool Generator::validate() {
  if (!LevelInfo) {
    ShowToast("no board to check");
    return false;
  }
  std::vector<std::string> list;
  for (const auto& v : LevelInfo->vertexList) {
    if (!v->IsEndpoint()) continue;
    // Each pair would turn up twice, once from either end. The first end visited adds both names,
    // and the partner is then found in the list and skipped, which leaves the names in pairs as
    // printColor and the solver take them.
    if (std::find(list.begin(), list.end(), v->name) != list.end()) continue;
    list.push_back(v->name);
    list.push_back(v->target->name);
  }
  std::vector<int> ends;
  flow::CellIndices(LevelInfo->Side(), list, ends);
  // Both searches are capped, so a click never waits on a search without end.
  flow::EndPointAnswer found = flow::SolveEndPoints(LevelInfo->Side(), ends, caps.maxSteps);
  // Stored before the status is looked at, so a failed check reports its cost too.
  lastValidateSteps = found.steps;
  if (found.status != flow::SearchStatus::kSolved) {
    ShowToast(found.status == flow::SearchStatus::kNoSolution
                  ? std::string("no solution for these end points")
                  : "gave up: no answer within " + std::to_string(caps.maxSteps) + " steps");
    return false;
  }
  LevelInfo->ResetState().SetAnswer(found.paths);
  printColor(list);
  printResult(LevelInfo->answer);
  // The pair count follows the board actually solved, so showAllAnswer asks for the right number
  // of hints.
  colorPairCount = static_cast<int>(LevelInfo->answer.size());
  if (UIContoller* ui = uiController.Get()) ui->loadLevel(&LevelInfo->ResetState());
  ShowToast("solved");
  return true;
}

std::string Generator::SaveFile() { return (std::filesystem::current_path() / "data.txt").string(); }

void Generator::save() {
  if (!LevelInfo || LevelInfo->answer.empty()) {
    ShowToast("nothing to save: generate or validate a board first");
    return;
  }
  // The level as the game reads it; the file is rewritten whole through a temporary file and
  // a rename, and left alone when it is there but cannot be read.
  const std::string line = flow::FlowGraph::Serialize(*LevelInfo);
  std::string why;
  // The line is parsed back before the file is touched, so a level that the parser refuses never
  // gets into it.
  if (!flow::FlowGraph::Parse(line, &why)) {
    DebugLog::LogError("the level is not saved: " + why);
    ShowToast("not saved: " + why);
    return;
  }
  const std::string file = SaveFile();
  kit::cli::FileRead read = kit::cli::ReadFile(file);
  if (read.state == kit::cli::FileRead::State::Unreadable) {
    const std::string problem = "cannot read " + file + ": " + read.problem + "; nothing is saved over it";
    DebugLog::LogError(problem);
    ShowToast(problem);
    return;
  }
  std::string text = std::move(read.text);
  // Without this, a file whose last line has no line end would have the new level glued onto that
  // line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += line + '\n';
  if (kit::cli::WriteOutput(file, text, why)) {
    ShowToast("saved to " + file);
  } else {
    DebugLog::LogError(why);
    ShowToast("cannot write " + file);
  }
}

// Just a request: Generate sees it when it next tests its loop, and beginGen clears it if nothing
// is running.
void Generator::onStopGen() { stopGen = true; }

void Generator::onReset() { engine::Scenes::Load(kSceneName); }

void Generator::SetButtons(bool usable, engine::Button* except) {
  // Stop and reset are not in this list, so they stay usable in every mode.
  for (engine::Button* b : {saveBtn.Get(), writeBtn.Get(), editBtn.Get(), generateBtn.Get(), validateBtn.Get()}) {
    if (b != nullptr && b != except) b->SetInteractable(usable);
  }
}

void Generator::SetLabel(engine::Button* button, const std::string& text) {
  if (button == nullptr) return;
  // Works by name: a button without a child called "Text" keeps its label unchanged.
  if (engine::Object* label = button->object().FindChild("Text")) {
    if (auto* t = label->GetComponent<engine::UIText>()) t->text = text;
  }
}
