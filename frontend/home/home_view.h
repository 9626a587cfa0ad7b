// The home view: the player strip (level, experience, coins) above a scrolling two-column grid
// with one card per game of the catalogue, and the settings button. Under the strip sit the
// honour badge, the missions button (marked while a mission reward can be claimed) and the gift
// button; tapping the strip itself opens the player level dialog. A card shows the game's
// name, icon, progress ("completed sections/main sections", "completed levels/levels",
// "completed extra sections/extra sections"), and the last-played, new-game and lock marks.
//
// Tapping a card: a locked game opens the unlock-game view; a game that still needs its guide
// starts its first level; any other opens its section list. The device's back key (Escape)
// goes to the host's "back to home". When the view settles (its enter animation ends, or it
// resumes after a full-screen view) the start-up dialog queue is asked once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "app/base/ui_event_center.h"
#include "app/views/base_view.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
class Slider;
class UIImage;
class UIText;
}  // namespace engine
struct ResponseGameInfo;
class GoldInfoUI;

// The player strip's values.
class PlayerInfoUI : public engine::Component {
 public:
  engine::Handle<engine::Slider> sliderPlayerExp;
  engine::Handle<engine::UIText> txtLevel;
  engine::Handle<engine::UIText> txtCoin;

  void Refresh();
  void PlayEnter() {}
  void PlayExit() {}
};

// A game card: plays its enter animation when shown, staggered by its place in the grid.
class GameItem : public engine::Component {
 public:
  static constexpr float kStagger = 0.1f;
  void OnEnable() override;

 private:
  engine::Routine PlayAnimationRoutine(bool isExit);
};

// The last-played card: the game, section and level last played, with a continue button and
// an 11 s countdown. The home view does not fill it; it stays as its template has it (hidden).
class LastPlayOnHome : public engine::Component {
 public:
  bool lastPlayPanelShown = false;
  engine::Handle<engine::UIImage> imageGame;
  engine::Handle<engine::UIText> textLastLevel;
  engine::Handle<engine::UIText> textCountdown;
  int countDown = 0;

  void InitLastPlay(const std::vector<const ResponseGameInfo*>& gameInfos);
  // False (logged) when any of the stored last-play records is missing or negative.
  bool FillLastPlay(const std::vector<const ResponseGameInfo*>& gameInfos);
  void PlayEnterAnim();
  void PlayExitAnim();
  void Close();

 private:
  engine::Routine CountdownRoutine();
};

class HomeView : public AnimateView {
 public:
  // Cards are this tall; rows are `height` + 150 apart.
  static constexpr int kCardHeight = 570;
  static constexpr const char* kCardTemplate = "View/HomeView/GameItem";

  engine::Handle<engine::GridLayoutGroup> group;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::Slider> sliderPlayerExp;
  engine::Handle<engine::UIText> txtLevel;
  engine::Handle<engine::UIText> txtCoin;
  engine::Handle<GoldInfoUI> goldInfoUI;
  std::vector<const ResponseGameInfo*> gameInfos;
  float v = 1;
  int firstPosition = -93;
  int height = kCardHeight;
  engine::Handle<PlayerInfoUI> playerInfoUI;
  engine::Handle<engine::Object> startPoint;
  engine::Handle<engine::Object> endPoint;
  engine::Handle<LastPlayOnHome> lastPlay;

  // The nine games that never carry the new-game mark.
  static const std::vector<GameType>& oldGameList();
  static bool IsNewGameType(GameType gameType);

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnPause(BaseContext* context) override;
  void OnResume(BaseContext* context) override;
  void OnEnterAnimEnd(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void BuildGameList();
  void RefreshPlayerInfo();

  // The card handlers.
  void OnGameClicked(const ResponseGameInfo& game);
  // Scrolls to the game's card and opens its unlock (or its announcement when it is owned).
  void LocalteTheUnlockGameType(GameType gameType);

  // The template's buttons.
  void OnBtnSettingClicked();
  // The player strip: the player level dialog.
  void OnBtnPlayerExpClicked();
  void OnBtnFackbookClicked();
  void OnBtnTimeRewardClicked() {}
  void OnLastPlayContinueClick();
  void OnLastPlayCloseClick() {}

  // The bus and language handlers.
  void OnPlayerCoinChanged(UIEvent& uiEvent);
  void OnPlayerExpChanged(UIEvent& uiEvent);
  void OnLanguageChanged();
  void OnUnlockNewGame(UIEvent& uiEvent);
  void OnRefreshUnlockGame(UIEvent& uiEvent);

  // The built cards, in list order (the coming-soon card last).
  const std::vector<engine::Handle<engine::Object>>& Cards() const { return cards_; }
  engine::Object* CardOf(GameType gameType) const;

 private:
  void AddDataListeners();
  void RemoveDataListeners();
  void RefreshGameNames();
  void ShowCardUnlocked(const std::string& gameType);
  void SetCardLock(engine::Object& card, bool locked);
  void PlayExitAnimation();
  engine::Routine TransitionRoutine(std::function<void()> callback);
  void OpenSectionSelect();

  std::vector<engine::Handle<engine::Object>> cards_;
  engine::Tween coinTween_;
  bool listening_ = false;
};

// Registers the home view's, its card's and the new-game view's templates, and the games'
// pictures.
void RegisterHomeTemplates();
