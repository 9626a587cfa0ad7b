// HuelaneController: the "HuelaneGame" scene's controller. It reads the current section's
// level lines, builds the board of the level in its kind's start state (the model in
// Huelane::HuelaneGame, the tiles as GameItemController objects), turns the board pointer's
// frames into taps, holds and drags, answers the shell's hint, reset and skip-guide events,
// runs the tutorial on the guide level, opens the rules view the first time a kind is met,
// and reports the won level once the success wave has run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/motion/tween.h"
#include "frontend/shell/base_game_controller.h"
#include "games/colour/huelane/huelane_game_item.h"
#include "games/colour/huelane/model/huelane_game.h"
#include "games/colour/huelane/model/huelane_layout.h"
#include "games/colour/huelane/model/huelane_touch.h"

namespace engine {
class Object;
class UIImage;
class UIText;
class WorldCamera;
class WorldSprite;
}  // namespace engine

class GuideHand;

namespace Huelane {

// The stored values of the game: how many times the hint tip was shown, and the kinds whose
// rules view opened by itself ("0" and the numbers met since, joined by ",").
inline constexpr const char* KEY_HUELANE_HINT_SHOW_TIMES = "KEY_HUELANE_HINT_SHOW_TIMES";
inline constexpr const char* KEY_HUELANE_GUIDE_RECORD = "KEY_HUELANE_GUIDE_RECORD";

class HuelaneController : public BaseGameController {
 public:
  static constexpr float kSuccessStep = 0.067f;   // between two tiles of the success wave
  static constexpr float kSuccessTail = 0.3f;     // after the last tile, before the level counts
  static constexpr float kLoadDelay = 0.7f;       // from the scene's start to the first board
  static constexpr int kMaxHintTips = 10;
  // From the winning move to LevelComplete: the wave over the board's tiles and its tail.
  static float SuccessSeconds(int boardTiles);

  // Scene objects, set by the scene.
  engine::Object* answerArea = nullptr;  // its position is the centre of the board's rectangle
  engine::Vector2 answerSize{10, 10};    // world units
  engine::Object* selectArea = nullptr;  // its position is the centre of the selection's rectangle
  engine::Vector2 selectSize{10, 4.2f};
  engine::Object* contentLayout = nullptr;  // the board's layer, the tiles' parent
  engine::WorldSprite* cycleImage = nullptr;
  FingerLineController* fingerLine = nullptr;
  engine::WorldSprite* realBgImage = nullptr;
  engine::WorldCamera* camera = nullptr;
  engine::UIImage* maskImage = nullptr;
  engine::Object* GuideLayout = nullptr;
  engine::UIText* GudieText = nullptr;
  engine::Object* HintLayout = nullptr;
  engine::UIText* HintText = nullptr;
  engine::Template GuideHandPrefab;
  float HintOffset = 1.2f;  // world units the tip rises when hidden
  float rootHeight = 1920;  // the canvas height the tutorial mask slides by

  // The live controller, or nullptr.
  static HuelaneController* Instance();

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Starts level `levelId` of `sectionId` in the running scene; `isClearTip` forgets the cells
  // that hints revealed (a new level), otherwise they stay revealed (a reset).
  void LoadLevel(int sectionId, int levelId, bool isClearTip);
  void delayLoad(bool isClearTip);
  void ShowGuide();
  int getGameType() const;

  // For the scene's views, tests and autoplay.
  const HuelaneGame& Game() const { return game; }
  GameItemController* TileView(int id) const;
  // Where a tile's centre is, in world units and in screen pixels.
  std::optional<engine::Vector3> TileWorldPoint(int id) const;
  std::optional<engine::Vector2> TileScreenPoint(int id) const;
  bool IsGuideShowing() const { return game.IsGuideShowing(); }
  bool HasBoard() const { return boardBuilt; }
  const std::string& RefusedReason() const { return refused; }
  bool IsSuccessPlaying() const { return successPlaying; }

  // One frame of the board pointer, in world units.
  void OnPointerFrame(bool pressed, bool down, bool released, engine::Vector3 world, double time, bool overUI);

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override;

 private:
  void RestartLevel(bool isInit);
  void ClearBoard(bool destroyTiles);
  void BuildBoard();
  void ShowRulesOnce(int kind);
  void ShowHintTip();
  void BounceHintTip(float interval);
  void ApplyEffects();
  void SyncRing();
  void OnWin();
  engine::Routine SuccessRoutine();
  engine::Routine PlayGuide();
  void EndGuide();
  void FloatGuideText(float interval);
  std::optional<int> TileAt(engine::Vector3 world) const;
  engine::Vector3 TilePosition(const HuelaneTile& tile) const;

  HuelaneGame game;
  HuelaneTouch touch;
  HuelaneLayout layout;
  std::map<int, engine::Handle<GameItemController>> tiles;
  bool boardBuilt = false;
  bool isGuide = false;
  bool guideViewsShown = false;  // the tutorial's layer, mask and hand are up
  bool successPlaying = false;
  std::string refused;
  engine::Handle<GuideHand> guideController;
  engine::Vector2 originHintPosition{};
  engine::Vector2 originGuideDescPosition{};
  engine::Vector2 originMaskPosition{};
  engine::Sequence hintSequence;
  engine::Sequence guideTextSequence;
  engine::Tween maskTween;
  engine::Tween bgTween;
  engine::RoutineHandle successRoutine;
  engine::RoutineHandle guideRoutine;
  engine::Vector3 pointerWorld{};
};

}  // namespace Huelane
