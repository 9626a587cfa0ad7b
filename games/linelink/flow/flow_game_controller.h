// FlowGameController runs the flow game scene "FlowGamePlay": it builds the board of cell
// views for the level manager's level, turns presses, enters and releases on the cells into
// coloured lines recorded in the board model, cuts other lines while a line is drawn and puts
// them back when the finger goes back, routes around skipped cells, and shows a touch tip under
// the finger. After a release it tests for the win, flashes cells left free and opens the
// one-time tip about them, and plays a rising sound per joined pair. The hint replays one
// stored path through the same handlers and locks it; the tutorial level shows each path with
// the guide hand and lets only that path be drawn.
//
// The controller joins the shell through the binder (hint, reset, skip-guide) and ends a won
// level with one LevelManager::LevelComplete. Once won, the level is closed: pointer input,
// hints and resets are ignored and the shell's buttons are switched off, so nothing that
// happens before the settlement can report the level a second time.
//
// Every handler runs on the main thread (the UI event system, the frame and the UI event bus).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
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
#include "games/linelink/flow/model/flow_graph.h"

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
  std::map<std::string, engine::Color> targetColorCache;
  bool downValid = false;
  std::map<std::string, engine::Handle<engine::Object>> lines;
  // For a line's start end point: the segments cut from it during the current press, most
  // recent first.
  std::map<flow::Vertex*, std::vector<std::vector<flow::Vertex*>>> lineConflictVertexs;
  std::map<std::string, engine::Handle<VertexUI>> vertexToUI;
  // Hints given in this level; none stands for a hint that found every path drawn.
  std::vector<const flow::Path*> hintPathCache;
  engine::Handle<VertexUI> lastTouchVertex;
  bool currentOperFinish = false;
  std::vector<engine::Handle<VertexUI>> unfillVertexUI;
  std::vector<engine::Handle<engine::Object>> hints;
  bool isGuide = false;
  std::vector<flow::Vertex*> GuidePath;
  bool validGuideTouch = false;
  bool isHintClick = false;
  bool unfillTipShowed = false;
  engine::Handle<GuideHand> guideHand;
  std::vector<AudioId> successSound;
  // The level was won: nothing more is played on this board until the next level is built.
  bool completed = false;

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
  bool IsAllFilled() const;
  bool AllEndpointsLinked() const;
  void stopUnfillShine();
  int CountLinkedPairs() const;
  void PlaySuccessSound();
  const flow::Path* getHintPath() const;
  void ShowHintPath(const flow::Path* hintPath);
  void AddHintMarker(engine::Vector2 screenPoint);
  void NextGuideStep();

  // --- Lines ---
  engine::Object* GetLine(flow::Vertex* vertex);
  void AddLinePoint(engine::Object* line, flow::Vertex* vertex);
  void RemoveLastPoints(engine::Object* line, std::size_t count);
  void LinkAndDraw(VertexUI* pathEnd, VertexUI* vertexUI);
  std::vector<flow::Vertex*> CutAfter(flow::Vertex* vertex);
  void ClearColour(flow::Vertex* endPoint);
  void SetLineCover(flow::Vertex* vertex, bool visible);
  void CutOtherLine(flow::Vertex* vertex);
  void RestoreCutSegments(const std::vector<flow::Vertex*>& freed);
  void CommitCuts();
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
  void StopGuideHand();
  void DestroyHand();

 private:
  std::shared_ptr<Timer> tipTimer;
  std::mt19937 shineRandom{20251230u};
};
