// Honours: the rank badge of the home and game views (with a change effect in the game view
// once the rank rose since it was last shown), the honours view with its strip of all ranks
// centred on the current one, the passed-players line and one progress row per game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Timer;

class HonorViewContext : public BaseContext {
 public:
  HonorViewContext() : BaseContext(UIType::HonorView) {}
};

// Sprite names of the rank icons and flags, coloured and grey.
struct HonorSprites {
  static std::string Icon(int rank, bool got);
  static std::string Flag(int group, bool got);
};

class HonorButton : public engine::Component {
 public:
  engine::Handle<engine::UIImage> honor;
  engine::Handle<engine::UIImage> lightBg;
  engine::Handle<engine::UIImage> knifeLight;
  engine::Handle<engine::Object> honorBtn;
  engine::Handle<engine::Object> honorChangeParticle;
  bool isGameView = false;

  void OnEnable() override;
  void OnDisable() override;
  void RefreshUI();
  void ResetVisuals(bool hideParticle);
  void onHonorClicked();
  // Called by the game view after its enter animation: plays the change effect when the rank
  // rose since a badge last showed it.
  void showHonorChangedAnimIfNeed();
  // The switch point and the end of the change effect.
  void animOnHonorChange();
  void animOnHonorChangeFinish();

 private:
  void ShowRank(int rank);
  engine::Sequence effect_;
};

// Relays the pointer presses of the strip to the view, and drags the strip sideways within
// its ends.
class HonorScrollerView : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::DragHandler {
 public:
  std::vector<std::function<void()>> pointerDownAction;
  std::vector<std::function<void()>> pointerUpAction;
  engine::Handle<engine::Object> content;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
};

class HonorView;

class HonorItem : public engine::Component {
 public:
  engine::Handle<engine::UIImage> flagIcon;
  engine::Handle<engine::UIImage> honorIcon;
  engine::Handle<engine::UIText> levelDes;
  engine::Handle<engine::UIText> currentLevelText;
  engine::Handle<engine::Object> normalPanel;
  engine::Handle<engine::Object> barLeftPanel;
  engine::Handle<engine::Object> barRightPanel;
  engine::Handle<engine::Object> currentLevelPanel;

  void setEmput();
  void setEndBar(bool isLeftBar);
  void setHonorItem(HonorView& view, int index, int currentHonorIndex);
};

// One cup of a game's progress row: won or grey.
class HonorCupItem : public engine::Component {
 public:
  engine::Handle<engine::UIImage> cup;
  void setCup(bool won);
};

class GameProgressInfo : public engine::Component {
 public:
  GameType gameType = GameType::UNKNOW;
  engine::Handle<engine::UIImage> gameIcon;
  // The tile behind the icon, in the game's card colour: the icons are drawn in white.
  engine::Handle<engine::UIImage> gameIconBack;
  engine::Handle<engine::UIImage> progressImage;
  engine::Handle<engine::UIText> gameTitle;
  engine::Handle<engine::UIText> sectionDes;
  engine::Handle<engine::UIText> levelProgressDes;
  engine::Handle<engine::Object> sectionsCupContent;
  engine::Template sectionCupItemPrefb;

  void OnStart() override { RefreshUI(); }
  void RefreshUI();
  // Positions, in the game's progress list, of the sections completed to their last level.
  std::vector<int> GetCompletedSectionIndexes() const;
};

class HonorView : public BaseView {
 public:
  static constexpr int EMPUT_HONOR_COUNT = 4;
  static inline float itemWidth = 240;
  static inline float speceing = 0;

  engine::Handle<engine::UIImage> riseUpIcon;
  std::string riseUp = "riseUp";
  std::string riseDown = "riseDown";
  engine::Handle<engine::UIText> honorDes;
  engine::Handle<engine::Object> honorItemsContent;
  engine::Template honorItemPrefb;
  engine::Handle<engine::Object> gamesProgressInfoContent;
  engine::Template gameProgressInfoPrefb;
  engine::Handle<HonorScrollerView> honorScrollerView;
  engine::Handle<engine::Object> content;
  engine::Handle<engine::Object> viewPort;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnBtnCloseClicked();

  void init();
  void RefreshPassedText();
  // The local x of the strip that centres `rank` in a view port `viewWidth` wide.
  static float ScrollXFor(int rank, float viewWidth);
  void ScrollToHonor(int rank, bool animate, std::function<void()> completion);
  void OnScrollerPressed();
  void OnScrollerReleased();
  void StopScrollBack();
  void ScrollBackToCurrent();

  std::string getHonorFlag(int rank, bool got) const { return HonorSprites::Flag(rank / 3, got); }
  std::string getHonorIcon(int rank, bool got) const { return HonorSprites::Icon(rank, got); }

  const std::shared_ptr<Timer>& ScrollBackTimer() const { return scrollBackTimer; }

 private:
  std::shared_ptr<Timer> scrollBackTimer;
  engine::Tween scrollBackweener;
};
