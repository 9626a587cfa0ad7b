// OneStrokeLevelLoader: the controller of the one-stroke scene "OneStrokeLevelLoader" (not the
// level loader, which is OneStrokeLevelStore). It builds the node views and line sets of the
// current level from the model's board (OneStroke::OneStrokeBoard), turns the board pointer's
// frames into moves, plays the rising notes, runs the hint and the guide level, answers the
// shell's hint, reset, undo and skip-guide buttons, and reports the win at once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "frontend/shell/base_game_controller.h"
#include "games/kit/model/pointer_frame.h"
#include "games/pathdraw/onestroke/model/onestroke_area.h"
#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/model/onestroke_touch.h"

namespace engine {
class Object;
}  // namespace engine
namespace kit {
class BoardPointer;
}  // namespace kit
class OneStrokeFingerLineController;
class OneStrokeGuideManager;
class OneStrokeNodeController;
class OneStrokeNodeLinesView;

class OneStrokeLevelLoader : public BaseGameController {
 public:
  // The board square's width against the view's width, and its centre below the view's middle.
  static constexpr float kBoardShare = 0.96f;
  static constexpr float kBoardDrop = 0.6f;

  engine::Object* board = nullptr;  // the board's root; the layout is in its local units
  engine::Object* nodesPanel = nullptr;
  engine::Object* nodeLinesPanel = nullptr;
  OneStrokeFingerLineController* fingerLine = nullptr;
  OneStrokeGuideManager* guide = nullptr;
  kit::BoardPointer* pointer = nullptr;

  std::map<int, OneStrokeNodeController*> nodeControllers;
  std::map<std::string, OneStrokeNodeLinesView*> nodeLines;

  // The running controller.
  static OneStrokeLevelLoader* instance();

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  // (Re)builds the current level from scratch.
  void init();
  bool canGoToIndex(int nodeIndex) const { return board_.canGoToIndex(nodeIndex); }
  // Makes a move the rules allow, with its sound, bookkeeping and win test.
  bool gotoNode(int nodeIndex);
  // One pointer frame of the board pointer.
  void HandleFrame(const kit::PointerFrame& frame);
  OneStrokeNodeController* getCurrentFingerNodeController() const;
  // Loads the scene "Home" directly (no loading view); nothing in the program calls it.
  void toHome();

  const OneStroke::OneStrokeBoard& Board() const { return board_; }
  const OneStroke::OneStrokeAreaUtils& Area() const { return area_; }
  bool HasLevel() const { return hasLevel_; }
  bool IsLaidOut() const { return laidOut_; }
  // Where a node is in the world, and on the screen in pixels (tests and autoplay).
  engine::Vector3 NodeWorldPosition(int nodeIndex) const;
  engine::Vector2 NodeScreenPoint(int nodeIndex) const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override;
  void InitLevel() override { init(); }

 private:
  void Layout();
  void ClearViews();
  void AfterMove();
  void CheckSuccess();
  // Shows the board's state on the views: lines, start picture, pulses, the band.
  void Sync();
  static void SetUndoInteractable(bool enabled);

  OneStroke::OneStrokeBoard board_;
  OneStroke::OneStrokeAreaUtils area_;
  std::unique_ptr<OneStroke::OneStrokeTouch> touch_;
  OneStroke::OneStrokeNoteSequence notes_;
  bool laidOut_ = false;
  bool hasLevel_ = false;
  bool started_ = false;
};
