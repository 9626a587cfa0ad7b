/*
 * Works out where the hint arrow points, runs its slide-and-fade loop, and shows or hides the
 * "Solving" overlay. The two points from getArrowLocalPath are in the form showAnim takes;
 * showAnim resets the shared time, doScale and alpha, and OnUpdate then carries the loop on from
 * those fields. The overlay is built inactive and becomes visible only through OnEnter.
 */
#include "games/gridlogic/glidebar/gd_views.h"

#include <cmath>

#include "app/locale/multi_text.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/gridlogic/glidebar/model/gd_board.h"

std::pair<engine::Vector2, engine::Vector2> GdBlockUI::getArrowLocalPath(engine::Vector2 viewPosition,
                                                                         engine::Vector2 ghost, float cell,
                                                                         engine::Vector2 size) const {
  // The distance from the first cell's centre to the block's centre: 3 cells of 100 units give (3
  // - 1) / 2 * 100 = 100. It is applied as negative y for a vertical block, because rows grow
  // downwards while y grows upwards.
  const float half = (static_cast<float>(cells) - 1) / 2 * cell;
  const engine::Vector2 centre = horizontal ? engine::Vector2{half, 0} : engine::Vector2{0, -half};
  const engine::Vector2 v{ghost.x - viewPosition.x, ghost.y - viewPosition.y};
  // Rounding to whole cells drops small offsets: 40 units with a cell of 100 counts as no sideways
  // move, and the vertical case below decides. The test on cell avoids a division by zero.
  const int across = cell > 0 ? Glidebar::RoundHalfEven(v.x / cell) : 0;
  if (across != 0) {
    const float l = std::fabs(size.x) / (static_cast<float>(cells) + 1.5f);
    return {centre, {across < 0 ? centre.x - l : centre.x + l, 0}};
  }
  const int down = cell > 0 ? Glidebar::RoundHalfEven(v.y / cell) : 0;
  const float l = std::fabs(size.y) / (static_cast<float>(cells) + 1.5f);
  // A ghost less than about half a cell away in both directions also ends here, and gives an arrow
  // pointing down.
  return {centre, {0, down <= 0 ? centre.y - l : centre.y + l}};
}

void GdArrowTip::showAnim(engine::Object* parent, engine::Vector2 start, engine::Vector2 end) {
  localStart = start;
  localEnd = end;
  object().transform().SetParent(&parent->transform(), false);
  object().transform().SetLocalScale({1, 1, 1});
  const engine::Vector2 d{end.x - start.x, end.y - start.y};
  float degrees = 0;
  // The angles take the unturned picture as pointing right. Differences that round to 0 count as
  // none, so a path of no length gets -90, the same as a downward one.
  if (Glidebar::RoundHalfEven(d.x) >= 1) {
    degrees = 0;
  } else if (Glidebar::RoundHalfEven(d.x) != 0) {
    degrees = 180;
  } else {
    degrees = Glidebar::RoundHalfEven(d.y) >= 1 ? 90 : -90;
  }
  object().transform().SetLocalRotation(engine::Quaternion::Euler({0, 0, degrees}));
  time = 0;
  doScale = false;
  alpha = 1;
  object().SetActive(true);
}

void GdArrowTip::dismiss() { engine::Object::Destroy(&object()); }

void GdArrowTip::OnUpdate() {
  if (img) {
    engine::Color c = img->color;
    c.a = alpha;
    img->color = c;
  }
  auto* rect = object().rectTransform();
  if (!doScale) {
    // Here time is progress from 0 to 1, not seconds; it grows by twice the frame time, which
    // makes the slide last half a second.
    const float t = time < 1 ? time : 1;
    if (rect) rect->SetAnchoredPosition({localStart.x + (localEnd.x - localStart.x) * t,
                                         localStart.y + (localEnd.y - localStart.y) * t});
    time += 2 * engine::Time::frameDelta();
    if (time >= 1) {
      doScale = true;
      time = 0;
    }
    return;
  }
  // The fade is counted in updates, not seconds: at 0.03 each, alpha reaches zero on the 34th.
  // Since time was set to 0 when the fade began, the next update puts the arrow back at its start
  // at full alpha.
  alpha -= 0.03f;
  if (alpha <= 0) {
    alpha = 1;
    doScale = false;
  }
}

void SolvingView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
}

void SolvingView::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  SetActive(false);
}

void SolvingView::RegisterTemplate() {
  engine::Templates::Register(UIType::SolvingView.Path(), [](engine::TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<SolvingView>().Active(false);
    b.With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "White";
      i.color = engine::Color::FromBytes(0, 0, 0, 110);
    });
    b.Child("Panel", [](engine::TemplateBuilder& panel) {
      panel.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({560, 200}).With<engine::UIImage>([](engine::UIImage& i) {
        i.sprite = "RoundedRect";
        i.type = engine::ImageType::Sliced;
        i.color = engine::Color::FromBytes(255, 255, 255, 235);
        i.raycastTarget = false;
      });
      panel.Child("txtSolving", [](engine::TemplateBuilder& t) {
        t.Stretch();
        t.With<engine::UIText>([](engine::UIText& text) {
          text.fontSize = 56;
          text.color = engine::Color::FromBytes(60, 64, 76);
          text.alignment = engine::Alignment::MiddleCenter;
          text.raycastTarget = false;
        });
        t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_glidebar_solving"; });
      });
    });
  });
}
