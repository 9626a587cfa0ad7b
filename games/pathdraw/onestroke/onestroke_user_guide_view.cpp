/*
 * Runs the dialog that teaches the puzzle's rules and builds its widget tree. showGuide pushes a
 * context when the level has an unseen page; OnEnter keeps that context, hooks up the pager and
 * shows the page. Opening and paging both end in SelectPage, which lights the indicator, stores
 * the page's key and starts its demonstration, and onCloseClicked reads the keys again to choose
 * between another page and closing. BuildView describes the widgets, and its last step hands the
 * pager, animators and indicators to the view in page order, which the index lookups rely on.
 */
#include "games/pathdraw/onestroke/onestroke_user_guide_view.h"

#include <algorithm>
#include <cmath>

#include "app/base/analytics_manager.h"
#include "app/base/debug_log.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "app/views/view_templates.h"
#include "app/widgets/page_view.h"
#include "data/player/prefs_store.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "games/pathdraw/onestroke/model/onestroke_rule_pages.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"

namespace {

// Handed to the page search as its predicate, so each search reads the stored keys afresh and sees
// a key that SelectPage has just set.
bool Shown(std::string_view key) { return PrefsStore::Get<bool>(key); }

}  // namespace

// Returns a page number, or a negative value when no page is left to show. The four flags are
// passed on in the order lines, wormhole, direction, trigger, which is not the page order: the
// wormhole flag comes second but its page is number 3. Keep the order the same here, in the
// context's constructor and in Flags(), since four bools can be swapped without a compile error.
int OnestrokeUserGuideView::GetFirstUnshownPage(bool hasMoreThanOneLine, bool hasWormHole, bool hasDirectionLine,
                                                bool hasTriggerHole) {
  auto text = [](bool value) { return value ? std::string("True") : std::string("False"); };
  DebugLog::LogError("hasMoreThanOneLine: " + text(hasMoreThanOneLine) + " hasWormHole: " + text(hasWormHole) +
                     " hasDirectionLine: " + text(hasDirectionLine) + " hasTriggerHole: " + text(hasTriggerHole));
  return OneStroke::GetFirstUnshownPage({hasMoreThanOneLine, hasWormHole, hasDirectionLine, hasTriggerHole}, Shown);
}

void OnestrokeUserGuideView::showGuide(bool hasMoreThanOneLine, bool hasWormHole, bool hasDirectionLine,
                                       bool hasTriggerHole) {
  // Checked before the push, so a player who has seen all of the level's pages is not interrupted
  // by a dialog with nothing new.
  if (GetFirstUnshownPage(hasMoreThanOneLine, hasWormHole, hasDirectionLine, hasTriggerHole) < 0) return;
  ContextManager::Instance().Push(std::make_shared<OnestrokeUserGuideViewContext>(hasMoreThanOneLine, hasWormHole,
                                                                                   hasDirectionLine, hasTriggerHole));
}

// Unreadable text gives a fully transparent colour, so a mistyped constant makes its widget
// invisible instead of stopping the dialog.
engine::Color OnestrokeUserGuideView::parseColorStr(std::string_view hexColor) {
  return engine::Color::Parse(hexColor).value_or(engine::Color::Clear());
}

void OnestrokeUserGuideView::OnEnter(BaseContext* context) {
  // The typed context is kept for the life of the view because paging and closing need the level's
  // flags later. A context of another type leaves the pointer null, and ShowFirstPage and
  // onCloseClicked then return at once.
  onestrokeUserGuideContext = std::dynamic_pointer_cast<OnestrokeUserGuideViewContext>(BaseContext::Share(context));
  // The template is built inactive, so the object has to be switched on here, before the base
  // class handles the entry.
  SetActive(true);
  AnimateView::OnEnter(context);
  if (pageView) {
    // Connected before ShowFirstPage moves the pager. The handle turns a page report that arrives
    // after the view is gone into a no-op.
    pageView->OnPageChanged = [h = HandleAs<OnestrokeUserGuideView>()](int page) {
      if (OnestrokeUserGuideView* view = h.Get()) view->OnPageChanged(page);
    };
  }
  ShowFirstPage();
}

void OnestrokeUserGuideView::OnEnterAnimEnd(BaseContext* context) {
  AnimateView::OnEnterAnimEnd(context);
  DebugLog::Log("OnEnterAnimateEnd");
}

void OnestrokeUserGuideView::OnExit(BaseContext* context) { AnimateView::OnExit(context); }

void OnestrokeUserGuideView::OnExitAnimEnd(BaseContext* context) {
  AnimateView::OnExitAnimEnd(context);
  // Comes last: the base class finishes its own exit work while the object is still there.
  engine::Object::Destroy(&object());
}

// Searches again instead of taking the page from showGuide, so the choice reflects the keys stored
// at the moment of opening. The event is sent for the first page of an opening; later pages go
// through OnPageChanged and send none.
void OnestrokeUserGuideView::ShowFirstPage() {
  if (!onestrokeUserGuideContext) return;
  const OnestrokeUserGuideViewContext& c = *onestrokeUserGuideContext;
  const int i = GetFirstUnshownPage(c.hasMoreThanOneLine, c.hasWormHole, c.hasDirectionLine, c.hasTriggerHole);
  AnalyticsManager::SendEvent(AnalyticsEvent::guidePopUp, "from", OneStroke::RulePageAnalyticsFrom(i));
  if (i >= 0 && pageView) pageView->pageTo(i);
  // Called directly, so the first page is marked and animated whether or not pageTo reports a
  // change. Should both happen, the second call just sets the same key and colours again.
  SelectPage(i);
}

// The one place where a page becomes seen. An index outside the indicators leaves their colours
// alone, and PlayPageAnimation makes its own range check, so -1 from an empty search lights and
// plays nothing.
void OnestrokeUserGuideView::SelectPage(int pageIndex) {
  if (pageIndex >= 0 && pageIndex < static_cast<int>(pageIndexIndicators.size())) {
    for (engine::UIImage* indicator : pageIndexIndicators) indicator->color = parseColorStr(OneStroke::COLOR_UNSELECTED);
    pageIndexIndicators[static_cast<std::size_t>(pageIndex)]->color = parseColorStr(OneStroke::COLOR_SELECTED);
  }
  // A page swiped to out of curiosity is not marked unless the level has its feature. In a level
  // with one-way lines alone, visiting page 3 leaves the wormhole key unset, so the first wormhole
  // level still opens the dialog.
  if (onestrokeUserGuideContext && OneStroke::RulePageApplies(pageIndex, onestrokeUserGuideContext->Flags())) {
    PrefsStore::Set<bool>(OneStroke::RulePageKey(pageIndex), true);
  }
  PlayPageAnimation(pageIndex);
}

void OnestrokeUserGuideView::PlayPageAnimation(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(guideAnims.size())) return;
  // All animators are stopped before the chosen one starts, so one demonstration runs at a time.
  // The others return to their idle state, which puts the finger back at the start of its path.
  for (engine::StateAnimator* animator : guideAnims) animator->SetBool("play", false);
  guideAnims[static_cast<std::size_t>(pageIndex)]->SetBool("play", true);
}

void OnestrokeUserGuideView::OnPageChanged(int pageIndex) {
  DebugLog::Log("OnPageChanged : " + std::to_string(pageIndex));
  SelectPage(pageIndex);
}

// The visible page already has its key, so the search yields a different one or none. In a level
// with double lines and a wormhole, the dialog opens on page 0, the first click glides to page 3
// and the second closes.
void OnestrokeUserGuideView::onCloseClicked() {
  if (!onestrokeUserGuideContext) return;
  const OnestrokeUserGuideViewContext& c = *onestrokeUserGuideContext;
  const int i = GetFirstUnshownPage(c.hasMoreThanOneLine, c.hasWormHole, c.hasDirectionLine, c.hasTriggerHole);
  DebugLog::Log("index " + std::to_string(i));
  if (i < 0) {
    UIPopSelf(UIType::OnestrokeUserGuideView);
  } else if (pageView) {
    // The new page is marked when the pager reports the change, not here. Until that report its
    // key stays unset, and another click aims at the same page.
    pageView->smoothPageTo(i);
  }
}

// ---- Template ----------------------------------------------------------------------------

namespace {

using engine::Color;
using engine::TemplateBuilder;
using engine::Vector2;

const Color kPaper = Color::FromBytes(250, 250, 252);
const Color kInk = Color::FromBytes(52, 58, 72);
constexpr float kPageWidth = 820;
constexpr float kPageHeight = 860;
constexpr int kPages = OneStroke::kRulePages;

// Both anchors sit on one point, so the size is absolute and does not stretch with the parent; the
// position is the offset from that point.
void Place(TemplateBuilder& b, Vector2 anchor, Vector2 position, Vector2 size) {
  b.Anchors(anchor, anchor).AnchoredPosition(position).Size(size);
}

// Pictures made here do not take pointer input, which leaves presses and drags to the widgets
// behind them. The callback captures by reference, so it relies on the builder running it before
// the call returns.
void Image(TemplateBuilder& b, const std::string& sprite, Color colour) {
  b.With<engine::UIImage>([&](engine::UIImage& i) {
    i.sprite = sprite;
    i.color = colour;
    i.raycastTarget = false;
    if (sprite == "RoundedRect") i.type = engine::ImageType::Sliced;
  });
}

// One line of a page's picture: a bar from `a` to `b`, `offset` across it.
void Bar(TemplateBuilder& page, const std::string& name, Vector2 a, Vector2 b, float offset, float width, Color colour) {
  // (nx, ny) is the unit vector at a right angle to the bar, which moves the middle sideways by
  // the offset. From (-240, 0) to (240, 0) the normal is (0, -1), so an offset of 18 centres the
  // bar on (0, -18) and -18 on (0, 18), giving two parallel lines. The two ends must differ, as
  // the length is a divisor.
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float nx = dy / length, ny = -dx / length;
  const Vector2 middle{(a.x + b.x) / 2 + nx * offset, (a.y + b.y) / 2 + ny * offset};
  page.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, middle, {length, width});
    c.Rotation({0, 0, std::atan2(dy, dx) * 180.0f / 3.14159265f});
    Image(c, "", colour);
  });
}

void Node(TemplateBuilder& page, const std::string& name, Vector2 at, const char* sprite) {
  page.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, at, {130, 130});
    Image(c, sprite, Color::White());
  });
}

void Arrow(TemplateBuilder& page, const std::string& name, Vector2 at, float degrees, Color colour) {
  page.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, at, {64, 64});
    c.Rotation({0, 0, degrees});
    Image(c, OneStrokeSprites::kArrow, colour);
  });
}

// The demonstration of a page: the finger glides along `path` (jumping where `jumps` says a
// wormhole carries it) while the page's animator plays; `turn` arrows flip half-way.
struct Demo {
  std::vector<Vector2> path;
  std::vector<bool> jumps;  // jumps[i]: from path[i] to path[i + 1] at once
  std::vector<std::string> turn;
};

// Adds the finger and an animator with two states, idle and play, switched by the bool "play" that
// PlayPageAnimation sets. Every page has to call this, because BuildView collects one animator
// from each picture.
void AddDemo(TemplateBuilder& page, Demo demo) {
  page.Child("finger", [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, demo.path.front(), {90, 90});
    Image(c, OneStrokeSprites::kFinger, Color::White());
  });
  // The demo is copied into the clips, which keep using it long after this function has returned;
  // the handle lets a late sample find out that the picture is gone.
  page.Do([demo](engine::Object& o) {
    engine::Handle<engine::Object> self = o.handle();
    auto pose = [self, demo](float time) {
      engine::Object* picture = self.Get();
      if (picture == nullptr) return;
      const float t = std::clamp(time / OnestrokeUserGuideView::kPageAnimSeconds, 0.0f, 1.0f);
      const std::size_t legs = demo.path.size() - 1;
      const float along = t * static_cast<float>(legs);
      // At the very end t is 1 and along equals the number of legs, one past the last leg. The cap
      // keeps the index on the last leg with a fraction of 1, so the finger finishes on the final
      // point.
      const std::size_t leg = std::min(static_cast<std::size_t>(along), legs - 1);
      // A jump leg holds the finger at its start for the first half and at its end for the second.
      // With three legs in 2 seconds, at time 1.0 along is 1.5, so leg 1 is exactly half done and
      // the finger appears at the far wormhole.
      const float f = demo.jumps[leg] ? (along - static_cast<float>(leg) < 0.5f ? 0.0f : 1.0f) : along - static_cast<float>(leg);
      const Vector2 a = demo.path[leg], b = demo.path[leg + 1];
      if (engine::Object* finger = picture->FindChild("finger")) {
        finger->rectTransform()->SetAnchoredPosition({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
      }
      for (const std::string& name : demo.turn) {
        if (engine::Object* arrow = picture->FindChild(name)) {
          const float base = name.back() == 'L' ? 180.0f : 0.0f;
          arrow->transform().SetLocalEulerAngles({0, 0, base + (t < 0.5f ? 0.0f : 180.0f)});
        }
      }
    };
    engine::StateGraph graph;
    engine::MotionClip idle{"idle", 0, false, {}, {}};
    engine::MotionClip play{"play", OnestrokeUserGuideView::kPageAnimSeconds, true, {}, pose};
    // Idle draws the pose of time 0, so a page that is left and revisited starts with its finger
    // and arrows reset.
    idle.sample = [pose](float) { pose(0); };
    graph.clips = {idle, play};
    graph.layers = {{std::string(engine::StateAnimator::kBaseLayer), {{"idle", "idle", 1}, {"play", "play", 1}}, "idle"}};
    graph.transitions = {{0, "idle", "play", "", "play", true, false}, {0, "play", "idle", "", "play", false, false}};
    o.GetOrAddComponent<engine::StateAnimator>()->SetGraph(std::move(graph));
  });
}

// Builds one rule page: the board, the example drawn on it and the rule text. The picture has the
// board's position and size, so example coordinates count from the board's centre. The cases and
// the text keys below follow the same page numbers; reordering one means reordering the other.
void BuildPage(TemplateBuilder& page, int index) {
  const Color white = OneStrokeSprites::White();
  const Color purple = OneStrokeSprites::Purple();
  page.Child("Board", [&](TemplateBuilder& board) {
    Place(board, {0.5f, 1}, {0, -300}, {760, 520});
    Image(board, "RoundedRect", OneStrokeSprites::Background());
  });
  page.Child("Picture", [&](TemplateBuilder& picture) {
    Place(picture, {0.5f, 1}, {0, -300}, {760, 520});
    const Vector2 left{-240, 0}, right{240, 0}, centre{0, 0};
    switch (index) {
      case 0:
        Bar(picture, "line0", left, right, 18, 20, white);
        Bar(picture, "line1", left, right, -18, 20, white);
        Node(picture, "nodeA", left, OneStrokeSprites::kNormal);
        Node(picture, "nodeB", right, OneStrokeSprites::kNormal);
        // There and back with a line for each way: two legs of one second each.
        AddDemo(picture, {{left, right, left}, {false, false}, {}});
        break;
      case 1:
        Bar(picture, "line", left, right, 0, 24, white);
        Arrow(picture, "arrow", centre, 0, white);
        Node(picture, "nodeA", left, OneStrokeSprites::kNormal);
        Node(picture, "nodeB", right, OneStrokeSprites::kNormal);
        AddDemo(picture, {{left, right}, {false}, {}});
        break;
      case 2: {
        const Vector2 far{-300, 0}, near{300, 0};
        Bar(picture, "lineL", far, centre, 0, 24, purple);
        Bar(picture, "lineR", centre, near, 0, 24, purple);
        Arrow(picture, "arrowL", {-150, 0}, 180, purple);
        Arrow(picture, "arrowR", {150, 0}, 0, purple);
        Node(picture, "nodeA", far, OneStrokeSprites::kNormal);
        Node(picture, "trigger", centre, OneStrokeSprites::kTrigger);
        Node(picture, "nodeB", near, OneStrokeSprites::kNormal);
        // The last point repeats the centre, so the finger arrives after one second and rests
        // there for the other. The arrows flip at the same half-way moment, which makes the
        // arrival look like the cause.
        AddDemo(picture, {{{0, -160}, centre, centre}, {false, false}, {"arrowL", "arrowR"}});
        break;
      }
      default: {
        const Vector2 a{-320, 0}, w1{-110, 0}, w2{110, 0}, b{320, 0};
        Bar(picture, "line0", a, w1, 0, 24, white);
        Bar(picture, "line1", w2, b, 0, 24, white);
        Node(picture, "nodeA", a, OneStrokeSprites::kNormal);
        Node(picture, "wormHole0", w1, OneStrokeSprites::kWormHole);
        Node(picture, "wormHole1", w2, OneStrokeSprites::kWormHole);
        Node(picture, "nodeB", b, OneStrokeSprites::kNormal);
        // No bar joins the two wormholes; the middle leg is the jump.
        AddDemo(picture, {{a, w1, w2, b}, {false, true, false}, {}});
        break;
      }
    }
  });
  static constexpr const char* kKeys[kPages] = {"str_onestroke_rule_lines", "str_onestroke_rule_oneway",
                                                "str_onestroke_rule_trigger", "str_onestroke_rule_wormhole"};
  page.Child("txtRule", [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0}, {0, 150}, {760, 220});
    c.With<engine::UIText>([](engine::UIText& t) {
      t.fontSize = 50;
      t.color = kInk;
      t.alignment = engine::Alignment::MiddleCenter;
      t.raycastTarget = false;
    });
    c.With<MultiText>([&](MultiText& m) { m.MultiKey = kKeys[index]; });
  });
}

void BuildView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<OnestrokeUserGuideView>().Active(false);
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch();
    c.With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "White";
      i.color = Color::FromBytes(0, 0, 0, 150);
    });
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, {900, 1240});
      Image(panel, "RoundedRect", kPaper);
      panel.Child("Pages", [](TemplateBuilder& pages) {
        // The centre lies 460 below the panel's top edge: a gap of 30 plus half the page height.
        Place(pages, {0.5f, 1}, {0, -30 - kPageHeight / 2}, {kPageWidth, kPageHeight});
        pages.Child("content", [](TemplateBuilder& strip) {
          // The strip takes its height from its parent, so the 0 in its size adds nothing, and its
          // pivot is on the left edge. Position 0 therefore shows page 0, and page 2 starts at 2 *
          // 820 = 1640.
          strip.Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).AnchoredPosition({0, 0}).Size({kPageWidth * kPages, 0});
          for (int i = 0; i < kPages; ++i) {
            strip.Child("page" + std::to_string(i), [i](TemplateBuilder& page) {
              page.Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).AnchoredPosition({kPageWidth * static_cast<float>(i), 0});
              page.Size({kPageWidth, 0});
              BuildPage(page, i);
            });
          }
        });
        pages.With<engine::UIImage>([](engine::UIImage& i) { i.color = Color::Clear(); });
        // The pages beside the current one stay hidden.
        pages.With<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = false; });
        // Horizontal paging needs the strip to exist already, as it is looked up by name and set
        // as the scroll content. Inertia is off, so a released drag does not coast on past a page.
        pages.Do([](engine::Object& o) {
          auto* scroll = o.AddComponent<engine::ScrollRect>();
          scroll->vertical = false;
          scroll->inertia = false;
          engine::RectTransform* strip = o.FindChild("content")->rectTransform();
          scroll->content = engine::Handle<engine::RectTransform>(strip, strip->lifeToken());
          o.AddComponent<PageView>();
        });
      });
      panel.Child("Indicators", [](TemplateBuilder& row) {
        Place(row, {0.5f, 0}, {0, 250}, {kPages * 60.0f, 40});
        for (int i = 0; i < kPages; ++i) {
          row.Child("indicator" + std::to_string(i), [i](TemplateBuilder& c) {
            // Each indicator sits in the middle of a cell 60 wide: number 0 at 30, number 1 at 90.
            Place(c, {0, 0.5f}, {30 + 60.0f * static_cast<float>(i), 0}, {32, 32});
            Image(c, "Circle", OnestrokeUserGuideView::parseColorStr(OneStroke::COLOR_UNSELECTED));
          });
        }
      });
      panel.Child("btnClose", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {0, 120}, {420, 130});
        c.With<engine::UIImage>([](engine::UIImage& i) {
          i.sprite = "RoundedRect";
          i.type = engine::ImageType::Sliced;
          i.color = OnestrokeUserGuideView::parseColorStr(OneStroke::COLOR_SELECTED);
        });
        c.With<engine::Button>().Do([](engine::Object& o) {
          // Looks upward for the view, so the button does not depend on how deep it is nested. The
          // handler holds a handle to it for clicks that come after the view is destroyed.
          auto* view = o.GetComponentInParent<OnestrokeUserGuideView>();
          if (view == nullptr) return;
          o.GetComponent<engine::Button>()->onClick.Add([h = view->HandleAs<OnestrokeUserGuideView>()] {
            if (OnestrokeUserGuideView* v = h.Get()) v->onCloseClicked();
          });
        });
        c.Child("Text", [](TemplateBuilder& t) {
          t.Stretch();
          t.With<engine::UIText>([](engine::UIText& text) {
            text.fontSize = 52;
            text.color = Color::White();
            text.alignment = engine::Alignment::MiddleCenter;
            text.raycastTarget = false;
          });
          t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_OK"; });
        });
      });
    });
  });
  // Fills the view's members from the finished tree. The children are found by the names given
  // above and used without a null check, so a renamed child has to be renamed here too. Both lists
  // are filled in page order, which makes entry i belong to page i.
  b.Do([](engine::Object& root) {
    auto* view = root.GetComponent<OnestrokeUserGuideView>();
    engine::Object* pages = root.FindChild("Content")->FindChild("Panel")->FindChild("Pages");
    view->pageView = pages->GetComponent<PageView>();
    engine::Object* content = pages->FindChild("content");
    for (int i = 0; i < kPages; ++i) {
      engine::Object* picture = content->FindChild("page" + std::to_string(i))->FindChild("Picture");
      view->guideAnims.push_back(picture->GetComponent<engine::StateAnimator>());
    }
    engine::Object* row = root.FindChild("Content")->FindChild("Panel")->FindChild("Indicators");
    for (int i = 0; i < kPages; ++i) {
      view->pageIndexIndicators.push_back(row->FindChild("indicator" + std::to_string(i))->GetComponent<engine::UIImage>());
    }
  });
  ViewTemplates::AddViewAnimation(b);
}

}  // namespace

void OnestrokeUserGuideView::RegisterTemplate() {
  engine::Templates::Register(UIType::OnestrokeUserGuideView.Path(), BuildView);
}
