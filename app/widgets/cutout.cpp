/*
 * Adjusts rectangles and camera viewports according to whether the current screen size matches the
 * known cut-out screen. The components find their target on their own object through Cached, do
 * nothing when it is absent, and set the plain layout explicitly on other screens, so applying
 * again is harmless.
 */
#include "app/widgets/cutout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_system.h"

namespace {

template <class T>
T* Cached(engine::Component& self, engine::Handle<T>& cached) {
  // A destroyed target makes the handle give null, which leads to a new search; a failed search is
  // likewise repeated on the next call.
  if (T* t = cached.Get()) return t;
  T* found = self.object().GetComponent<T>();
  cached = found ? engine::Handle<T>(found, found->lifeToken()) : engine::Handle<T>();
  return found;
}

}  // namespace

bool CutoutInfo::IsCutoutScreen() {
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!ui) return false;
  engine::Vector2 size = ui->screenSize();
  return IsCutoutScreen(static_cast<int>(size.x), static_cast<int>(size.y));
}

void CutoutSafeArea::ApplySafeArea() {
  engine::RectTransform* rt = Cached(*this, _rectTransform);
  if (!rt) return;
  if (CutoutInfo::IsCutoutScreen()) {
    // Offsets count from the anchors with y upwards, so the negative top and positive bottom
    // values both move inwards: 90 + 102 = 192 units less height.
    rt->SetOffsetMax({0, -CutoutInfo::TopInset});
    rt->SetOffsetMin({0, CutoutInfo::BottomInset});
  } else {
    rt->SetOffsetMax({0, 0});
    rt->SetOffsetMin({0, 0});
  }
}

engine::RectTransform* CutoutTitleAdapter::Rect() { return Cached(*this, _rectTransform); }

void CutoutTitleAdapter::OnEnable() {
  ApplyTopOffset();
  // Height comes last because moving the top edge also changes the rectangle's size.
  ApplyHeight();
}

void CutoutTitleAdapter::ApplyTopOffset() {
  engine::RectTransform* rt = Rect();
  if (!rt) return;
  rt->SetOffsetMax({0, 0});
  if (CutoutInfo::IsCutoutScreen()) rt->SetOffsetMax({0, CutoutInfo::TopInset});
}

void CutoutTitleAdapter::ApplyHeight() {
  engine::RectTransform* rt = Rect();
  if (!rt) return;
  // A default height of 100 becomes 190 on the cut-out screen.
  float height = defaultHeight + (CutoutInfo::IsCutoutScreen() ? CutoutInfo::TopInset : 0);
  engine::SetHeight(*rt, height);
}

engine::ViewportRect ScreenCutoutCamera::GetViewrectSize() const {
  return CutoutInfo::IsCutoutScreen() ? cutoutSize : normalSize;
}

void ScreenCutoutCamera::ApplyViewport() {
  if (engine::WorldCamera* camera = Cached(*this, _camera)) camera->viewport = GetViewrectSize();
}
