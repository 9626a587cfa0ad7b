/*
 * These components each change one engine object, and they reach it through handles or fresh
 * lookups, so a target that is gone is skipped. StatuImage and ToggleTextColor find their targets
 * in OnWake, and calls made before that do nothing, while ButtonSwitchSprite looks its targets up
 * on each call. The board layout reads column numbers out of child names, shifts the group by its
 * empty columns and passes the remaining count on to the cell sizing.
 */
#include "app/widgets/small_widgets.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/base/debug_log.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace {

// The null test comes first because the life token is read through the pointer; a null pointer
// gives an empty handle.
template <class T>
engine::Handle<T> HandleOf(T* t) {
  return t ? engine::Handle<T>(t, t->lifeToken()) : engine::Handle<T>();
}

// The number in the second comma-separated field of a cell's name ("3,1" -> 1), or nothing.
std::optional<int> SecondField(std::string_view name) {
  size_t first = name.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = name.substr(first + 1);
  // Without a second comma find returns npos and substr keeps the whole rest, so "3,1" and "3,1,x"
  // both leave "1".
  rest = rest.substr(0, rest.find(','));
  int value = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // The number must fill the field: "3,1a" stops at the "a" and "3," has no digits, and both give
  // nothing.
  if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  auto it = sprites_.find(spriteName);
  if (it == sprites_.end()) return std::nullopt;
  return *it;
}

std::shared_ptr<engine::UIMaterial> StatuImage::DefaultGray() {
  auto gray = std::make_shared<engine::UIMaterial>();
  gray->name = "Gray";
  gray->grayscale = true;
  return gray;
}

void StatuImage::OnWake() { img = HandleOf(object().GetComponent<engine::UIImage>()); }

std::optional<std::string> StatuImage::GetSprite(std::string_view spriteName) const {
  if (!spriteAtlas) return std::nullopt;
  return spriteAtlas->GetSprite(spriteName);
}

void StatuImage::SetSprite(std::string_view spriteName) {
  engine::UIImage* image = img.Get();
  if (!image) return;
  // The shown name is compared without asking the atlas, so replacing spriteAtlas alone does not
  // refresh a sprite of the same name.
  if (!image->overrideSprite.empty() && image->overrideSprite == spriteName) return;
  image->overrideSprite = GetSprite(spriteName).value_or("");
}

void StatuImage::SetGray(bool value) {
  if (engine::UIImage* image = img.Get()) image->material = value ? material : nullptr;
}

bool ResetGroupPosition::IsColumnEmpty(int column) const {
  for (engine::Object* child : object().Children()) {
    // A name without a readable column gives nullopt, which differs from every int, so such a
    // child is ignored. A column with no children at all counts as empty.
    if (SecondField(child->name()) != column) continue;
    engine::Object* img = child->FindChild("img");
    if (img && img->IsActiveSelf()) return false;
  }
  return true;
}

void ResetGroupPosition::ResetPostion(int columnsCount) {
  int right = 0;
  int left = 0;
  for (int c = 0; c < columnsCount; ++c) {
    if (!IsColumnEmpty(c)) continue;
    // With 5 columns the half is 2.5: columns 3 and 4 count as right, and 0 to 2, the middle one
    // included, as left.
    if (static_cast<float>(columnsCount) * 0.5f < static_cast<float>(c)) {
      ++right;
    } else {
      ++left;
    }
  }
  float cellWidth = 0;
  if (engine::Object* first = object().GetChild(0); first && first->rectTransform()) {
    cellWidth = engine::GetRect(*first->rectTransform()).width;
  }
  engine::Vector3 p = transform().localPosition();
  // Two empty columns on the right, one on the left and a width of 100 give x = 50. Without a
  // measurable first child the width stays 0 and so does x.
  p.x = cellWidth * static_cast<float>(right - left) * 0.5f;
  transform().SetLocalPosition(p);
  ResizeCells(columnsCount - right - left);
}

void ResetGroupPosition::ResizeCells(int n) {
  // Fewer than 5 columns are sized as 5, so cells on a narrow board do not grow without limit.
  int columns = std::max(n, 5);
  float allowance = columns < 7 ? bigEmpty : smallEmpty;
  engine::CanvasScaler* scaler = object().GetComponentInParent<engine::CanvasScaler>();
  engine::GridLayoutGroup* grid = gridLayoutGroup.Get();
  if (!scaler || !grid) {
    DebugLog::LogErrorWithContext("ResetGroupPosition: needs a grid layout and a canvas scaler above", &object());
    return;
  }
  // The allowance is measured in cells: a reference width of 1080 with 6 columns and an allowance
  // of 0.75 gives a side of 160.
  float side = scaler->referenceResolution.x / (allowance + static_cast<float>(columns));
  grid->cellSize = {side, side};
}

void Rotate::OnStart() { angle = transform().eulerAngles(); }

void Rotate::OnUpdate() {
  // The angle is accumulated here and never read back, so x and z keep their starting values and
  // turns made elsewhere are overwritten.
  angle.y += 100 * engine::Time::frameDelta();
  transform().SetEulerAngles(angle);
}

void CRotate::OnUpdate() {
  engine::Transform& t = transform();
  // Multiplying on the right turns about the object's own axis, on top of whatever rotation it has
  // now.
  t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(0, 0, speed * engine::Time::frameDelta()));
}

void ButtonSwitchSprite::SetButtonEnable(bool enable) {
  engine::Button* button = object().GetComponent<engine::Button>();
  if (!button) return;
  button->SetInteractable(enable);
  if (engine::UIImage* image = button->object().GetComponent<engine::UIImage>()) {
    image->SetSprite(enable ? spriteOn : spriteOff);
  }
}

void ToggleTextColor::OnWake() {
  text = HandleOf(object().GetComponent<engine::UIText>());
  if (!toggle.Get()) toggle = HandleOf(object().GetComponent<engine::Toggle>());
  if (engine::Toggle* t = toggle.Get()) {
    // The listener captures this, and the toggle may sit on another object that lives longer, so
    // the token is kept for OnDestroy to remove it.
    token_ = t->onValueChanged.Add([this](bool on) {
      if (engine::UIText* label = text.Get()) label->color = on ? selectedColor : normalColor;
    });
  }
}

void ToggleTextColor::OnDestroy() {
  if (engine::Toggle* t = toggle.Get(); t && token_) t->onValueChanged.Remove(*token_);
}
