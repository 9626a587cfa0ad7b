// FlowGameController runs the flow game scene "FlowGamePlay": it builds the board of cell
// views for the level manager's level and hands presses, enters and releases on the cells to
// the line rules of the model (flow::LineRules: what a drag does to the lines), then draws the
// lines the rules hold, the covers, the touch tip under the finger and the sounds. After a
// release that ends a line it tests for the win, flashes cells left free and opens the one-time
// tip about them, and plays a rising sound per joined pair. The hint replays one stored path
// through the same handlers and locks it; the tutorial level shows each path with the guide
// hand and lets only that path be drawn.
//
// The controller joins the shell through BaseGameController (hint, reset, skip-guide) and
// reports a won level once with ReportWin. Once won, the level is closed: pointer input, hints
// and resets are ignored and the shell's buttons are switched off, so nothing that happens
// before the settlement can report the level a second time.
//
// Every handler runs on the main thread (the UI event system, the frame and the UI event bus).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/audio_id.h"
#include "app/base/ui_event_center.h"
#include "engine/core/component.h"
#include "frontend/shell/base_game_controller.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"
#include "engine/ui/layout_group.h"
#include "games/kit/model/random.h"
#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_line_rules.h"

class GuideHand;
class Timer;
class VertexUI;

namespace engine {
class UILineConnector;
class UILineRenderer;
}  // namespace engine

class FlowGameController : public BaseGameController {
 public:
  // Template paths of the scene's pieces.
  static constexpr const char* kCellTemplate = "Flow/VertexUI";
  static constexpr const char* kLineTemplate = "Flow/Line";
  static constexpr const char* kHintTemplate = "Flow/HintMarker";
  static constexpr const char* kHandTemplate = "Flow/Hand";
  // The width of a line on a board of 35 cells, in canvas units.
  static constexpr float kLineWidth = 44.0f;
  static constexpr const char* kStopShineCall = "stopUnfillShine";

  // The running controller, while it lives.
  static FlowGameController* Instance();

  // --- Scene content (set by the scene builder) ---
  engine::Handle<engine::GridLayoutGroup> UIGroup;
  engine::Handle<engine::Object> LinesRoot;  // lines, hint markers and the touch tip
  engine::Template VertexUIPrefab;
  engine::Template LinePrefab;
  engine::Template hintPrefab;
  engine::Handle<engine::Object> TouchTip;
  engine::Template Hand;
  std::vector<engine::Color> TargetColors;

  // --- State ---
  flow::FlowGraph* LevelInfo = nullptr;
  // What the finger does to the lines of LevelInfo: the drawn lines, cuts, hint locks, the
  // tutorial's path and whether the level is closed (won).
  flow::LineRules lineRules;
  std::map<std::string, engine::Color> targetColorCache;
  // The line objects, by the name of the line's start end point.
  std::map<std::string, engine::Handle<engine::Object>> lines;
  std::map<std::string, engine::Handle<VertexUI>> vertexToUI;
  // Hints given in this level; none stands for a hint that found every path drawn.
  std::vector<const flow::Path*> hintPathCache;
  std::vector<engine::Handle<VertexUI>> unfillVertexUI;
  std::vector<engine::Handle<engine::Object>> hints;
  bool isHintClick = false;
  bool unfillTipShowed = false;
  engine::Handle<GuideHand> guideHand;
  std::vector<AudioId> successSound;

  // --- Lifecycle ---
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Builds the level again from the level manager's current position (the level store calls
  // it when the scene is already open).
  void reloadData();
  void LoadBoard();

  // --- Pointer handlers (the cell views call them with isHint false, the hint replay with
  // isHint true) ---
  virtual void onVertexDown(VertexUI* vertexUI, bool isHint);
  virtual void onVertexEnter(VertexUI* vertexUI, bool isHint);
  virtual void onVertexUp(VertexUI* downVertexUI);

  // --- Shell events ---
  void onHint(UIEvent& ev);
  void onReset(UIEvent& ev);
  void onSkipGuide(UIEvent& ev);

 protected:
  // The shell's events, through the base controller; flow has no undo.
  void OnResetEvent(UIEvent& ev) override { onReset(ev); }
  void OnHintEvent(UIEvent& ev) override { onHint(ev); }
  void OnSkipGuideEvent(UIEvent& ev) override { onSkipGuide(ev); }
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override { reloadData(); }

 public:

  // --- Completion, hints and guide ---
  void CheckCompleted();
  bool IsAllFilled() const { return lineRules.IsAllFilled(); }
  bool AllEndpointsLinked() const { return lineRules.AllEndpointsLinked(); }
  void stopUnfillShine();
  void PlaySuccessSound();
  void ShowHintPath(const flow::Path* hintPath);
  void AddHintMarker(engine::Vector2 screenPoint);
  void NextGuideStep();

  // --- Lines ---
  // The line objects made to show what the rules hold (one per line start, made on first use).
  void DrawLines();
  engine::Object* LineObject(flow::Vertex* start);
  void SetLineCover(flow::Vertex* vertex, bool visible);
  int ScreenDistance(const flow::Vertex* vertex1, const flow::Vertex* vertex2) const;
  // The number of points of a line object.
  static std::size_t PointCount(engine::Object* line);

  VertexUI* ViewOf(const flow::Vertex* vertex) const;
  bool IsPointerOverBoard(engine::Vector2 screenPoint) const;
  // A colour index for the unfill flash.
  std::size_t ShineRandom(std::size_t count);

 protected:
  // The start step, overridable by the generator tool.
  virtual void StartLevel();
  // The board is full: the level is won. The game reports it; the generator tool does not.
  virtual void OnLevelWon();
  engine::Routine StartLevelGuide();
  void LeaveForSectionList();
  void BindRuleEvents();
  void StopGuideHand();
  void DestroyHand();

 private:
  std::shared_ptr<Timer> tipTimer;
  kit::Random shineRandom{20251230u};
};
