// Fly-coins: a burst of coin sprites that jump out of the place where coins were earned and
// fly one after another into a coin counter, with a drop sound, a looping collect sound and a
// callback per arriving coin. Each entry makes its own overlay object from a template, which
// destroys itself when its effect ends; several effects may run at once.
//
// "Prefabs/FlyPanel" is a full-screen overlay with its own canvas, its own coin counter and a
// coin button "FlyLevelsPanel/content/btnGold"; "Prefabs/FlyLevelsPanel" is the same burst
// content without a canvas, placed inside a panel of the caller's view. Points are world
// positions in the UI camera's space.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/audio/audio_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class FlyPanelController : public engine::Component {
 public:
  static constexpr float JUMP_DURATION = 0.5f;
  static constexpr float STAY_DURATION = 2.0f;
  static constexpr float FADEOUT_DURATION = 0.5f;
  static constexpr float FLY_DELAY = 0.1f;
  static constexpr float FLY_DURATION = 0.6f;
  // Start interval of two coins' jumps, the pause after the jumps, the collect sound's fade.
  static constexpr float kJumpStagger = 0.02f;
  static constexpr float kJumpPause = 0.1f;
  static constexpr float kSoundFade = 0.2f;

  static constexpr std::string_view kFlyPanelPath = "Prefabs/FlyPanel";
  static constexpr std::string_view kFlyLevelsPanelPath = "Prefabs/FlyLevelsPanel";
  static constexpr std::string_view kShopButtonPath = "FlyLevelsPanel/content/btnGold";

  enum class PanelLevel { Level_1 = 0, Level_2 = 1, Level_3 = 2 };
  enum class CoinType { First = 0, Normal = 1, Last = 2 };
  // Called once per arriving coin with its place in the burst and the time from the first
  // coin's arrival to the last one's.
  using CoinCallback = std::function<void(CoinType coinType, float animTime)>;
  using AnimCallback = std::function<void()>;

  engine::Handle<engine::Object> panelLevel1;
  engine::Handle<engine::Object> panelLevel2;
  engine::Handle<engine::Object> panelLevel3;
  engine::Handle<engine::Object> goldEndPos;
  engine::Handle<engine::Object> goldTabPanel;
  engine::Handle<engine::UIText> goldText;
  engine::Handle<engine::UIImage> oneSprite;
  engine::Handle<SoundSource> audioSource;
  engine::Vector3 endPoint{};

  // Up to 100 coins a small burst, up to 1000 a middle one, more a large one.
  static PanelLevel getFlyLevelByNumber(int number);

  // The entries answer the overlay's controller (nullptr when its template is missing); it
  // lives until its effect ends.
  static FlyPanelController* showFlyAnim(engine::Vector3 startPoint, engine::Vector3 secondPoint,
                                         engine::Vector3 endPoint, int number, CoinCallback coinCallback = {},
                                         bool isHideShopBtn = false);
  static FlyPanelController* showFlyAnimInTargetPanel(engine::Object* parentPanel, engine::Vector3 startPoint,
                                                      engine::Vector3 secondPoint, engine::Vector3 endPoint,
                                                      int number, CoinCallback coinCallback = {});
  // Coins that fly to the overlay's own counter, which counts from oriGold to oriGold + number.
  static FlyPanelController* showFlyAnimWithGold(engine::Vector3 startPoint, int oriGold, int number,
                                                 CoinCallback coinCallback = {});
  // One sprite that hops at `point`, stays, then fades while rising to the height of endPoint.
  static FlyPanelController* showOneSpriteJumpAndFadeOutAnim(const std::string& sprite, engine::Vector3 point,
                                                             engine::Vector3 endPoint, AnimCallback onStart = {},
                                                             AnimCallback onFinish = {});

  // The jump stage, then the fly stage.
  void showAnim(engine::Vector3 startPoint, engine::Vector3 secondPoint, engine::Vector3 endPoint,
                PanelLevel level, CoinCallback coinCallback);
  void FlyToTarget(PanelLevel level, CoinCallback coinCallback);
  void showOneSpriteJumpAndFadeOut(const std::string& sprite, engine::Vector3 point, engine::Vector3 endPoint,
                                   AnimCallback onStart, AnimCallback onFinish);

  engine::Object* PanelOf(PanelLevel level) const;
  // The coin sprites of a burst, in child order.
  std::vector<engine::Object*> CoinsOf(PanelLevel level) const;
  const engine::Sequence& sequence() const { return sequence_; }

  void OnDestroy() override;

 private:
  static FlyPanelController* MakeOverlay();
  void ArriveCoin(int index, int count, float animTime, const CoinCallback& coinCallback);
  void StopCollectSound();
  void DestroyOverlay();

  engine::Sequence sequence_;
};
