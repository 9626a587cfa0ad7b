/*
 * Shows the tutorial pages a board calls for and remembers in the stored preferences which were
 * seen. showGuide pushes a context with the board's two flags, OnEnter copies them and moves to
 * the first unseen page, and the close button either moves on to the next unseen page or pops the
 * dialog. SelectPage is the one place that stores a page as seen, and GetFirstUnshownPage reads
 * the same preferences, so that storing is what moves the dialog towards closing. The template
 * built at the end supplies the object names that the methods look up.
 */
#include "games/pathdraw/fill/fill_user_guide_view.h"

#include <memory>

#include "app/base/analytics_manager.h"
#include "app/base/debug_log.h"
#include "app/views/context_manager.h"
#include "app/widgets/page_view.h"
#include "data/player/prefs_store.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "games/kit/dialog_parts.h"

namespace {

// Both arrays are indexed by page number, 0 for cross and 1 for hole, the same numbering
// GetFirstUnshownPage returns and SelectPage stores.
const char* const kPageTexts[] = {"str_fill_guide_cross", "str_fill_guide_hole"};
const char* const kPageSprites[] = {"Cross", "Ring"};
constexpr float kPageWidth = 760;
constexpr float kPageHeight = 400;
constexpr const char* kPagesPath = "Content/Panel/Pages";

}  // namespace

// The cross page wins when both are due. With both kinds on the board the result runs 0, then 1
// once the cross page is stored as seen, then -1. A kind that is not on the board is skipped even
// if its page was never seen.
int FillUserGuideView::GetFirstUnshownPage(bool fillCross, bool fillHole) {
  const bool crossShown = PrefsStore::Get<bool>(KEY_GUIDE_SHOWN_FILL_CROSS);
  const bool holeShown = PrefsStore::Get<bool>(KEY_GUIDE_SHOWN_FILL_HOLE);
  if (fillCross && !crossShown) return 0;
  if (fillHole && !holeShown) return 1;
  return -1;
}

void FillUserGuideView::showGuide(bool fillCross, bool fillHole) {
  if (GetFirstUnshownPage(fillCross, fillHole) < 0) return;
  ContextManager::Instance().Push(std::make_shared<FillUserGuideViewContext>(fillCross, fillHole));
}

engine::Color FillUserGuideView::parseColorStr(std::string_view hex) {
  // Exactly '#' and four pairs of digits are accepted; the short form without alpha gives all
  // zeros.
  if (hex.size() != 9 || hex[0] != '#') return engine::Color{0, 0, 0, 0};
  unsigned value[4];
  for (int k = 0; k < 4; ++k) {
    unsigned v = 0;
    for (int d = 0; d < 2; ++d) {
      // Pair k occupies characters 1 + 2k and 2 + 2k. For "#C848F6FF" and k = 0 these are 'C' and
      // '8', so v becomes 12 and then 12 * 16 + 8 = 200; the whole text gives 200, 72, 246, 255.
      const char c = hex[static_cast<std::size_t>(1 + 2 * k + d)];
      unsigned digit;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else return engine::Color{0, 0, 0, 0};
      v = v * 16 + digit;
    }
    value[k] = v;
  }
  return engine::Color::FromBytes(static_cast<std::uint8_t>(value[0]), static_cast<std::uint8_t>(value[1]),
                                  static_cast<std::uint8_t>(value[2]), static_cast<std::uint8_t>(value[3]));
}

// Null when the pager object or its component is absent, so callers test the result before using
// it.
PageView* FillUserGuideView::Pages() const {
  engine::Object* pages = object().FindChild(kPagesPath);
  return pages ? pages->GetComponent<PageView>() : nullptr;
}

void FillUserGuideView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
  // A context of another type leaves both flags as they were.
  if (auto* c = dynamic_cast<FillUserGuideViewContext*>(context)) {
    fillCross = c->fillCross;
    fillHole = c->fillHole;
  }
  if (PageView* pages = Pages()) {
    // The callback holds a handle and resolves it on each call, so it does nothing once the handle
    // no longer yields a view. It is set before ShowFirstPage moves the pager, so that a page
    // change raised by that move finds it in place.
    pages->OnPageChanged = [h = HandleAs<FillUserGuideView>()](int page) {
      if (FillUserGuideView* v = h.Get()) v->OnPageChanged(page);
    };
  }
  ShowFirstPage();
}

void FillUserGuideView::ShowFirstPage() {
  // Read before SelectPage below, which stores the page as seen and would change the answer.
  const int p = GetFirstUnshownPage(fillCross, fillHole);
  // The page is reported counting from one: "Fill_1" for cross, "Fill_2" for hole, and "Fill_0"
  // when nothing is unseen.
  AnalyticsManager::SendEvent(AnalyticsEvent::guidePopUp, AnalyticsParams{{"from", "Fill_" + std::to_string(p + 1)}});
  if (p >= 0) {
    if (PageView* pages = Pages()) pages->pageTo(p);
  }
  // Selected directly as well, so the dots and the seen mark do not depend on the pager reporting
  // a change. With nothing unseen, page 0 is selected.
  SelectPage(p < 0 ? 0 : p);
}

void FillUserGuideView::OnPageChanged(int pageIndex) {
  DebugLog::LogError("OnPageChanged : " + std::to_string(pageIndex));
  SelectPage(pageIndex);
}

void FillUserGuideView::onCloseClicked() {
  // The page on view is already stored as seen, so this finds a different page or none. On a first
  // board with both kinds, the first press gets 1 and glides there, and the next gets -1 and
  // closes.
  const int p = GetFirstUnshownPage(fillCross, fillHole);
  DebugLog::Log("index " + std::to_string(p));
  if (p < 0) {
    UIPopSelf(UIType::FillUserGuideView);
    return;
  }
  // The page change of the glide selects the page, and marks it seen.
  if (PageView* pages = Pages()) {
    pages->smoothPageTo(p);
  } else {
    // Without a pager no page change would arrive, so the page is selected here; otherwise it
    // would stay unseen and each press would end up here again.
    SelectPage(p);
  }
}

void FillUserGuideView::SelectPage(int pageIndex) {
  // Other indices are ignored before anything is stored, since the key choice below would count
  // them as the cross page.
  if (pageIndex < 0 || pageIndex > 1) return;
  shownPage = pageIndex;
  PrefsStore::Set<bool>(pageIndex == 1 ? KEY_GUIDE_SHOWN_FILL_HOLE : KEY_GUIDE_SHOWN_FILL_CROSS, true);
  for (int k = 0; k < 2; ++k) {
    if (engine::Object* dot = object().FindChild("Content/Panel/Indicator" + std::to_string(k))) {
      if (auto* image = dot->GetComponent<engine::UIImage>())
        image->color = parseColorStr(k == pageIndex ? COLOR_SELECTED : COLOR_UNSELECTED);
    }
  }
}

namespace {

using engine::Color;
using engine::TemplateBuilder;

}  // namespace

// The names given to the children are looked up as paths elsewhere in this class
// ("Content/Panel/Pages", "Content/Panel/Indicator0"), so renaming or nesting one means changing
// those lookups too.
void FillUserGuideView::RegisterTemplate() {
  engine::Templates::Register(UIType::FillUserGuideView.Path(), [](TemplateBuilder& b) {
    // Built inactive; OnEnter switches it on.
    b.Layer("UI").Stretch().With<FillUserGuideView>().Active(false);
    kit::DialogBackdrop(b);
    b.Child("Content", [](TemplateBuilder& content) {
      content.Stretch();
      content.Child("Panel", [](TemplateBuilder& panel) {
        kit::DialogPanel(panel, {880, 820});
        panel.Child("Title", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 1}, {0.5f, 1}).AnchoredPosition({0, -80}).Size({760, 90});
          kit::DialogText(c, "str_fill_guide_title", 56, Color::FromBytes(52, 58, 72));
        });
        // The two pages side by side in a swiped pager.
        panel.Child("Pages", [](TemplateBuilder& pages) {
          pages.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, 60}).Size({kPageWidth, kPageHeight});
          pages.Child("Viewport", [](TemplateBuilder& vp) {
            vp.Stretch().With<engine::UIImage>([](engine::UIImage& i) {
              i.sprite = "White";
              i.color = Color::White();
            });
            // The white image only gives the mask its shape and is itself not drawn.
            vp.With<engine::Mask>([](engine::Mask& mask) { mask.showMaskGraphic = false; });
            vp.Child("Content", [](TemplateBuilder& strip) {
              // The strip is two pages wide, 1520 units, and hangs from the viewport's left edge,
              // so page 0 starts at 0 and page 1 at 760.
              strip.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).AnchoredPosition({0, 0}).Size({2 * kPageWidth, kPageHeight});
              for (int k = 0; k < 2; ++k) {
                strip.Child("Page" + std::to_string(k), [k](TemplateBuilder& page) {
                  page.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).AnchoredPosition({kPageWidth * static_cast<float>(k), 0});
                  page.Size({kPageWidth, kPageHeight});
                  page.Child("Icon", [k](TemplateBuilder& c) {
                    c.Anchors({0.5f, 1}, {0.5f, 1}).AnchoredPosition({0, -100}).Size({160, 160});
                    c.With<engine::UIImage>([k](engine::UIImage& i) {
                      i.sprite = kPageSprites[k];
                      i.color = k == 0 ? Color::FromBytes(200, 72, 246) : Color::FromBytes(124, 92, 230);
                      i.raycastTarget = false;
                    });
                  });
                  page.Child("txtPage", [k](TemplateBuilder& c) {
                    c.Anchors({0.5f, 0}, {0.5f, 0}).AnchoredPosition({0, 110}).Size({kPageWidth - 40, 180});
                    kit::DialogText(c, kPageTexts[k], 46, Color::FromBytes(71, 75, 79));
                  });
                });
              }
            });
          });
          pages.With<engine::ScrollRect>([](engine::ScrollRect& scroll) {
            scroll.vertical = false;
            scroll.movementType = engine::ScrollRect::MovementType::Clamped;
          });
          // The scroll rect needs its viewport and content, which are children built above, so
          // they are found by name and linked here.
          pages.Do([](engine::Object& o) {
            auto* scroll = o.GetComponent<engine::ScrollRect>();
            if (engine::Object* vp = o.FindChild("Viewport")) scroll->viewport = vp->rectTransform();
            if (engine::Object* c = o.FindChild("Viewport/Content")) scroll->content = c->rectTransform();
          });
          pages.With<PageView>();
        });
        for (int k = 0; k < 2; ++k) {
          panel.Child("Indicator" + std::to_string(k), [k](TemplateBuilder& c) {
            c.Anchors({0.5f, 0}, {0.5f, 0}).AnchoredPosition({k == 0 ? -30.0f : 30.0f, 250}).Size({30, 30});
            c.With<engine::UIImage>([](engine::UIImage& i) {
              i.sprite = "Circle";
              i.raycastTarget = false;
            });
          });
        }
        kit::DialogButton(panel, "btnFillGuideClose", {0, 110}, {380, 130}, Color::FromBytes(90, 200, 120),
                          {"str_fill_guide_close", 50, Color::White()}, &FillUserGuideView::onCloseClicked);
      });
    });
  });
}
