/*
 * Keeps a label equal to the player's coin balance by polling it on wake and on update, and runs a
 * looped scale pulse on the coin icon. UpdateCoin finds the label through txtGold, so once
 * HandOverText has emptied that handle, both the polling and the end of a pulse leave the label
 * alone.
 */
#include "frontend/economy/gold_info_ui.h"

#include <cmath>
#include <string>

#include "data/player/game_data.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"

void GoldInfoUI::OnWake() {
  instance = HandleAs<GoldInfoUI>();
  UpdateCoin();
}

void GoldInfoUI::OnUpdate() { UpdateCoin(); }

void GoldInfoUI::UpdateCoin() {
  engine::UIText* text = txtGold.Get();
  if (text == nullptr) return;
  std::string shown = std::to_string(GameData::GetPlayerData().Coin());
  // Polled each frame, so the text is set only when the digits differ.
  if (text->text != shown) text->SetText(std::move(shown));
}

engine::UIText* GoldInfoUI::HandOverText() {
  engine::UIText* text = txtGold.Get();
  txtGold = {};
  return text;
}

int GoldInfoUI::PulseCount(float animTime) {
  const float steps = animTime / kPulseLength;
  int count = static_cast<int>(steps);
  // A started pulse counts whole: 0.25 s gives two full steps and a remainder, so 3. Zero or
  // negative time gives no pulse.
  if (std::fmod(animTime, kPulseLength) > 0.0f) ++count;
  return count;
}

void GoldInfoUI::ShowCoinAnim(float animTime) {
  pulse_.Kill();
  engine::UIImage* image = goldImage.Get();
  const int count = PulseCount(animTime);
  if (image == nullptr || count <= 0) {
    UpdateCoin();
    return;
  }
  engine::Transform& icon = image->object().transform();
  // A pulse killed midway leaves the icon enlarged, so the new one starts from scale 1.
  icon.SetLocalScale({1, 1, 1});
  engine::Handle<GoldInfoUI> self = HandleAs<GoldInfoUI>();
  pulse_ = engine::Sequence::Create();
  pulse_.Append(engine::ScaleTo(icon, kPulseScale, kPulseHalf).WithEase(engine::Ease::Linear))
      .Append(engine::ScaleTo(icon, 1.0f, kPulseHalf).WithEase(engine::Ease::Linear))
      .Loops(count, engine::LoopMode::Restart)
      .Target([self] { return self.IsAlive(); })
      .OnComplete([self] {
        if (GoldInfoUI* widget = self.Get()) widget->UpdateCoin();
      });
}
