/*
 * Plays the fly-coin and single-sprite effects, each on an overlay object that destroys itself at
 * the end. A static entry instantiates the template, moves its root to the origin and hands world
 * points to the new controller. For coins, showAnim plays the jumps, their completion starts
 * FlyToTarget, and every landing passes through ArriveCoin to the caller's callback. sequence_
 * holds whichever stage is running, and endPoint carries the target from the first stage to the
 * second. Callbacks that run later reach the overlay and its parts through handles, since these
 * may be gone by then.
 */
#include "frontend/economy/fly_panel_controller.h"

#include <exception>

#include <fmt/format.h>
#include <memory>
#include <utility>

#include "app/audio/audio_id.h"
#include "app/base/debug_log.h"
#include "app/views/ui_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/canvas_camera.h"
#include "frontend/economy/gold_info_ui.h"

namespace {

using engine::Vector3;

// Gives the overlay's own canvas the UI camera, so that its world points are the views' ones.
void UseUICamera(engine::Object& overlay) {
  // Has to run before MakeOverlay settles the layout, which places the canvas by this camera. If
  // the canvas or the camera is missing, the canvas stays as the template set it.
  auto* canvas = overlay.GetComponent<engine::Canvas>();
  engine::WorldCamera* camera = UIManager::Instance().GetUICamera();
  if (canvas != nullptr && camera != nullptr) canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*camera));
}

void LogFailure(const std::exception& failure) {
  DebugLog::LogError(std::string("FlyPanelAnim: ") + failure.what());
}

}  // namespace

// The bounds are inclusive: 100 is still small, 101 to 1000 is middle, 1001 is large, and zero or
// a negative number counts as small. The number picks the burst; how many coins it shows was fixed
// when the template was registered.
FlyPanelController::PanelLevel FlyPanelController::getFlyLevelByNumber(int number) {
  if (number <= 100) return PanelLevel::Level_1;
  if (number <= 1000) return PanelLevel::Level_2;
  return PanelLevel::Level_3;
}

FlyPanelController* FlyPanelController::MakeOverlay() {
  engine::Object* overlay = engine::Instantiate(kFlyPanelPath);
  if (overlay == nullptr) return nullptr;
  auto* controller = overlay->GetComponent<FlyPanelController>();
  // Without a controller no sequence would ever end this overlay, so it is destroyed here.
  if (controller == nullptr) {
    DebugLog::LogError("FlyPanelAnim: the overlay template has no controller");
    engine::Object::Destroy(overlay);
    return nullptr;
  }
  UseUICamera(*overlay);
  // The overlay's canvas is placed in the UI camera's world by the layout; world points are
  // read and set right after this, so the placement must be there now.
  if (engine::UiSystem* ui = engine::UiSystem::Current()) ui->SettleLayout();
  return controller;
}

FlyPanelController* FlyPanelController::showFlyAnim(Vector3 startPoint, Vector3 secondPoint, Vector3 endPoint,
                                                    int number, CoinCallback coinCallback, bool isHideShopBtn) {
  FlyPanelController* controller = MakeOverlay();
  if (controller == nullptr) return nullptr;
  engine::Object& overlay = controller->object();
  if (isHideShopBtn) {
    if (engine::Object* button = overlay.FindChild(kShopButtonPath)) button->SetActive(false);
  }
  // Moving the root after showAnim would carry the placed coins along with it, so this comes
  // first.
  overlay.transform().SetPosition({0, 0, 0});
  controller->showAnim(startPoint, secondPoint, endPoint, getFlyLevelByNumber(number), std::move(coinCallback));
  return controller;
}

FlyPanelController* FlyPanelController::showFlyAnimInTargetPanel(engine::Object* parentPanel, Vector3 startPoint,
                                                                 Vector3 secondPoint, Vector3 endPoint, int number,
                                                                 CoinCallback coinCallback) {
  if (parentPanel == nullptr) {
    DebugLog::LogError("FlyPanelAnim: no panel to fly in");
    return nullptr;
  }
  // As a child of the caller's panel the burst needs neither a canvas nor the camera setup that
  // MakeOverlay does.
  engine::Object* overlay = engine::Instantiate(kFlyLevelsPanelPath, parentPanel);
  if (overlay == nullptr) return nullptr;
  auto* controller = overlay->GetComponent<FlyPanelController>();
  if (controller == nullptr) {
    DebugLog::LogError("FlyPanelAnim: the burst template has no controller");
    engine::Object::Destroy(overlay);
    return nullptr;
  }
  overlay->transform().SetPosition({0, 0, 0});
  overlay->transform().SetLocalScale({1, 1, 1});
  controller->showAnim(startPoint, secondPoint, endPoint, getFlyLevelByNumber(number), std::move(coinCallback));
  return controller;
}

FlyPanelController* FlyPanelController::showFlyAnimWithGold(Vector3 startPoint, int oriGold, int number,
                                                            CoinCallback coinCallback) {
  FlyPanelController* controller = MakeOverlay();
  if (controller == nullptr) return nullptr;
  controller->object().transform().SetPosition({0, 0, 0});
  if (engine::Object* tab = controller->goldTabPanel.Get()) tab->SetActive(true);
  // The counter shows the old balance while the coins jump and until the first one lands.
  if (engine::UIText* text = controller->goldText.Get()) text->SetText(std::to_string(oriGold));
  Vector3 landing = startPoint;
  // Read once the root is at the origin; moving the root afterwards would make the coins land
  // beside the counter. Without an end object they fly back to the start point.
  if (engine::Object* end = controller->goldEndPos.Get()) landing = end->transform().position();

  engine::Handle<FlyPanelController> self = controller->HandleAs<FlyPanelController>();
  CoinCallback inner = [self, oriGold, number, coinCallback = std::move(coinCallback)](CoinType type,
                                                                                        float animTime) {
    // The counter counts once, from the first coin's arrival to the last one's: counting again
    // from oriGold at every coin would throw the number back and never show the sum.
    FlyPanelController* c = self.Get();
    if (c != nullptr && type == CoinType::First) {
      if (engine::UIText* text = c->goldText.Get()) {
        engine::Handle<engine::UIText> label(text);
        // animTime spans the first to the last landing. With a burst of 6 coins it is 5 x 0.1 =
        // 0.5 s, so from an oriGold of 200 and a number of 50 the label reaches 250 as the last
        // coin lands.
        engine::Tween count = engine::CountUp(oriGold, oriGold + number, animTime, [label](int value) {
          if (engine::UIText* t = label.Get()) t->SetText(std::to_string(value));
        });
        engine::BindTarget(count, label);
      }
    }
    // The separate coin widget, if there is one, animates over the same time. It does not depend
    // on this overlay, so it stands outside the check above.
    if (type == CoinType::First) {
      if (GoldInfoUI* widget = GoldInfoUI::instance.Get()) widget->ShowCoinAnim(animTime);
    }
    if (coinCallback) coinCallback(type, animTime);
  };
  // Giving the start point twice makes the offset in showAnim zero, so the coins scatter around
  // the start itself.
  controller->showAnim(startPoint, startPoint, landing, getFlyLevelByNumber(number), std::move(inner));
  return controller;
}

FlyPanelController* FlyPanelController::showOneSpriteJumpAndFadeOutAnim(const std::string& sprite, Vector3 point,
                                                                        Vector3 endPoint, AnimCallback onStart,
                                                                        AnimCallback onFinish) {
  FlyPanelController* controller = MakeOverlay();
  if (controller == nullptr) return nullptr;
  controller->object().transform().SetPosition({0, 0, 0});
  controller->showOneSpriteJumpAndFadeOut(sprite, point, endPoint, std::move(onStart), std::move(onFinish));
  return controller;
}

engine::Object* FlyPanelController::PanelOf(PanelLevel level) const {
  switch (level) {
    case PanelLevel::Level_1: return panelLevel1.Get();
    case PanelLevel::Level_2: return panelLevel2.Get();
    case PanelLevel::Level_3: return panelLevel3.Get();
  }
  // Reached only by a value outside the enumerators. Null means a missing burst: CoinsOf answers
  // an empty list, and showAnim logs and gives up.
  return nullptr;
}

std::vector<engine::Object*> FlyPanelController::CoinsOf(PanelLevel level) const {
  engine::Object* panel = PanelOf(level);
  return panel != nullptr ? panel->Children(true) : std::vector<engine::Object*>{};
}

void FlyPanelController::showAnim(Vector3 startPoint, Vector3 secondPoint, Vector3 endPointValue, PanelLevel level,
                                  CoinCallback coinCallback) {
  // Kept in the member because FlyToTarget reads it only after the jumps are over.
  endPoint = endPointValue;
  engine::Object* panel = PanelOf(level);
  // With no burst there is no sequence to end the overlay, so it is destroyed at once and
  // coinCallback is not called.
  if (panel == nullptr) {
    DebugLog::LogError("FlyPanelAnim: the overlay has no burst of that size");
    DestroyOverlay();
    return;
  }
  panel->SetActive(true);
  panel->transform().SetPosition(startPoint);
  DebugLog::Log(fmt::format("world position ({}, {}, {})", startPoint.x, startPoint.y, startPoint.z));
  const Vector3 offset = secondPoint - startPoint;

  engine::Handle<FlyPanelController> self = HandleAs<FlyPanelController>();
  // Stops a stage left from an earlier call, so that two sequences do not move the same coins.
  sequence_.Kill();
  sequence_ = engine::Sequence::Create();
  const std::vector<engine::Object*> coins = panel->Children(true);
  for (size_t i = 0; i < coins.size(); ++i) {
    engine::Object* coin = coins[i];
    // The panel already stands at startPoint, so this is the coin's ring place around it, and the
    // offset shifts the ring to secondPoint. From (10, 20) to (10, 50), a coin resting at (17, 20)
    // gets the target (17, 50). It must be read before the coin is moved to the start below.
    const Vector3 target = coin->transform().position() + offset;
    coin->SetActive(true);
    coin->transform().SetPosition({startPoint.x, startPoint.y, 0});
    // Starts overlap: with 16 coins the last one sets off at 0.30 s and lands at 0.80 s, and the
    // pause then ends the stage at 0.90 s.
    sequence_.Insert(static_cast<float>(i) * kJumpStagger,
                     engine::JumpTo(coin->transform(), target, 1.0f, 2, JUMP_DURATION));
  }
  sequence_.Interval(kJumpPause)
      .Target([self] { return self.IsAlive(); })
      .OnStart([] { AudioManager::PlayOneShot(AudioId::coin_drop); })
      .OnComplete([self, level, coinCallback = std::move(coinCallback)] {
        if (FlyPanelController* c = self.Get()) c->FlyToTarget(level, coinCallback);
      });
}

void FlyPanelController::FlyToTarget(PanelLevel level, CoinCallback coinCallback) {
  // The flight ends at z = 0, whatever depth the caller's end point has.
  const Vector3 target{endPoint.x, endPoint.y, 0};
  const std::vector<engine::Object*> coins = CoinsOf(level);
  const int n = static_cast<int>(coins.size());
  // All flights last equally long, so landings are spaced like the starts: 10 coins land from 0.6
  // s to 1.5 s, which makes 0.9. A single coin gives 0.
  const float animTime = FLY_DELAY * static_cast<float>(n - 1);

  engine::Handle<FlyPanelController> self = HandleAs<FlyPanelController>();
  sequence_ = engine::Sequence::Create();
  for (int i = 0; i < n; ++i) {
    engine::Handle<engine::Object> coin = coins[static_cast<size_t>(i)]->handle();
    engine::Tween flight = engine::MoveTo(coins[static_cast<size_t>(i)]->transform(), target, FLY_DURATION)
                               .WithEase(engine::Ease::OutFlash)
                               .OnComplete([self, coin, i, n, animTime, coinCallback] {
                                 if (engine::Object* o = coin.Get()) o->SetActive(false);
                                 if (FlyPanelController* c = self.Get()) c->ArriveCoin(i, n, animTime, coinCallback);
                               });
    sequence_.Insert(FLY_DELAY * static_cast<float>(i), flight);
  }
  // The collect sound fades out after the last coin, then stops.
  sequence_.Append(engine::TweenFloat(
                       [] { return 1.0f; },
                       [self](float v) {
                         if (FlyPanelController* c = self.Get()) {
                           if (SoundSource* s = c->audioSource.Get()) s->source().SetVolume(v);
                         }
                       },
                       0.0f, kSoundFade)
                       .WithEase(engine::Ease::Linear))
      .Call([self] {
        if (FlyPanelController* c = self.Get()) c->StopCollectSound();
      })
      .Target([self] { return self.IsAlive(); })
      .OnComplete([self] {
        // The controller pointer that the entry returned is no longer valid after this.
        if (FlyPanelController* c = self.Get()) c->DestroyOverlay();
      });
}

void FlyPanelController::ArriveCoin(int index, int count, float animTime, const CoinCallback& coinCallback) {
  // coinCallback is the caller's code. An exception from it is logged here so that the remaining
  // coins still land and the overlay still comes to its end.
  try {
    // Tested before the last index, so a burst of one coin reports First and not Last.
    if (index == 0) {
      if (coinCallback) coinCallback(CoinType::First, animTime);
      if (SoundSource* loop = AudioManager::PlayLoop(AudioId::coin_collect)) audioSource = loop;
    } else if (index == count - 1) {
      if (coinCallback) coinCallback(CoinType::Last, animTime);
    } else {
      if (coinCallback) coinCallback(CoinType::Normal, animTime);
    }
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

void FlyPanelController::StopCollectSound() {
  try {
    if (audioSource.IsAlive()) AudioManager::Stop(audioSource);
    // An empty handle tells OnDestroy that there is no sound left to stop.
    audioSource = nullptr;
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

void FlyPanelController::showOneSpriteJumpAndFadeOut(const std::string& sprite, Vector3 point, Vector3 endPointValue,
                                                     AnimCallback onStart, AnimCallback onFinish) {
  engine::UIImage* image = oneSprite.Get();
  // On this path neither onStart nor onFinish is called.
  if (image == nullptr) {
    DebugLog::LogError("FlyPanelAnim: the overlay has no single sprite");
    DestroyOverlay();
    return;
  }
  endPoint = endPointValue;
  engine::Transform& place = image->object().transform();
  place.SetPosition(point);
  engine::Handle<FlyPanelController> self = HandleAs<FlyPanelController>();
  engine::Handle<engine::UIImage> picture(image);
  sequence_.Kill();
  sequence_ = engine::Sequence::Create();
  // A jump to its own place is a hop on the spot, over at 0.5 s. The sprite rests until 2.5 s,
  // then fades until 3.0 s; the inserted move starts at 0.5 + 2.0 = 2.5 s and so rises alongside
  // the fade. It uses only the height of the end point.
  sequence_.Append(engine::JumpTo(place, point, 1.0f, 1, JUMP_DURATION))
      .Interval(STAY_DURATION)
      .Append(engine::FadeTo(*image, 0.0f, FADEOUT_DURATION))
      .Insert(JUMP_DURATION + STAY_DURATION, engine::MoveYTo(place, endPointValue.y, FADEOUT_DURATION))
      .Target([self] { return self.IsAlive(); })
      .OnStart([picture, sprite, onStart = std::move(onStart)] {
        if (engine::UIImage* i = picture.Get()) {
          i->object().SetActive(true);
          i->SetSprite(sprite);
          // The native size belongs to the current sprite, so this has to follow SetSprite.
          i->SetNativeSize();
        }
        if (onStart) onStart();
      })
      .OnComplete([self, onFinish = std::move(onFinish)] {
        // Runs while the overlay still exists. The controller is looked up afterwards because
        // onFinish may itself have destroyed the overlay.
        if (onFinish) onFinish();
        if (FlyPanelController* c = self.Get()) c->DestroyOverlay();
      });
}

void FlyPanelController::DestroyOverlay() { engine::Object::Destroy(&object()); }

void FlyPanelController::OnDestroy() {
  // Also reached when the overlay is destroyed in the middle of an effect: the tweens must not go
  // on moving coins that are going away.
  sequence_.Kill();
  // A collect sound still playing stops with the overlay.
  if (SoundSource* s = audioSource.Get()) engine::Object::Destroy(&s->object());
  audioSource = nullptr;
}
