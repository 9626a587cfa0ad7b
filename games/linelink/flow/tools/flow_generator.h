// The flow level generator scene "flow": a desktop tool in which a level designer makes flow
// levels. Generator draws random end points on a grid of a chosen size and solves them until a
// set is found (within the generator's caps), lets the designer enter end points by hand or
// move them, checks a board by solving it, and appends the level line to "data.txt" in the
// current folder. UIContoller, a FlowGameController, shows the board, draws the solution and
// turns presses into end-point editing while a mode is on. Players never reach this scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "games/linelink/flow/flow_game_controller.h"
#include "games/linelink/flow/model/level_generator.h"

class Generator;

class UIContoller : public FlowGameController {
 public:
  bool modify = false;
  bool write = false;
  int colorIndex = 0;
  engine::Handle<VertexUI> genModeSelectVertexUI;
  engine::Handle<VertexUI> genModeWriteVertexUI;
  engine::Handle<Generator> generator;

  void loadLevel(flow::FlowGraph* graph);
  void showAllAnswer();

  void onVertexDown(VertexUI* vertexUI, bool isHint) override;
  void onVertexEnter(VertexUI* vertexUI, bool isHint) override;
  void onVertexUp(VertexUI* downVertexUI) override;

 protected:
  // No level comes from the level store here, and a full board is no won level.
  void StartLevel() override {}
  void OnLevelWon() override {}
};

class Generator : public engine::Component {
 public:
  static constexpr const char* kSceneName = "flow";
  // Registers the scene "flow".
  // Builds the generator scene, the game's templates first (the game's module registers it).
  static void BuildToolScene();

  engine::Handle<UIContoller> uiController;
  int rectLength = 7;
  int colorPairCount = 5;
  engine::Handle<engine::Button> saveBtn, writeBtn, editBtn, generateBtn, validateBtn;
  engine::Handle<engine::Object> writePanel;
  engine::Handle<engine::InputField> columCountTxt, pairCountTxt;
  engine::Handle<engine::Object> genLoading;
  engine::Handle<engine::UIText> toast;
  bool stopGen = false;
  bool isWrite = false;
  bool isGen = false;
  std::unique_ptr<flow::FlowGraph> LevelInfo;
  // The caps of one generation (a minute at most) and the seed of its draws.
  flow::GeneratorSettings caps = DefaultCaps();
  std::uint64_t seed = 1;
  // Search steps per frame of a generation; 0: SliceSteps of the board's side.
  long sliceSteps = 0;
  // The most steps one frame of the last generation took.
  long largestSlice = 0;
  // The steps of the last validation (both searches), capped by caps.maxSteps each.
  long lastValidateSteps = 0;

  static flow::GeneratorSettings DefaultCaps();
  // Steps per frame that keep a frame of generation to some 10 ms on a board of this side.
  static long SliceSteps(int side);

  void GenLevel();
  void write();
  void modify();
  bool validate();
  // The validate button (its result is shown on the toast line).
  void Validate() { validate(); }
  void save();
  void onStopGen();
  void onReset();
  void onPanelOk();
  void onPanelCancel();
  void beginGen();
  void beginWrite();
  static void printColor(const std::vector<std::string>& colorPair);
  static void printResult(const std::vector<flow::Path>& result);
  // The text of the last report, shown on the tool's toast line for two seconds.
  void ShowToast(const std::string& text);
  // The file `save` appends to.
  static std::string SaveFile();

  void OnStart() override;

 private:
  engine::Routine Generate();
  void SetButtons(bool usable, engine::Button* except);
  static void SetLabel(engine::Button* button, const std::string& text);
  std::unique_ptr<flow::GeneratorRandom> random;
};
