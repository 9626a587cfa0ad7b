/*
 * Drives the honour badge and the honours screen it opens. The badge compares the last rank shown,
 * kept by HonorLogic, with the current one and animates the step between them; a click pushes the
 * view's context. On entry the view builds the strip of ranks and a row for each game, then jumps
 * to the player's rank. The strip reports presses and releases back to the view, which stops any
 * scrolling on a press and, five seconds after a release, glides back to the current rank.
 */
#include "frontend/economy/honor_view.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "app/audio/audio_id.h"
#include "app/audio/audio_manager.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/base/timer.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "data/content/game_content_manager.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "economy/missions/honor_logic.h"
#include "frontend/economy/game_icon_tile.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"

// Ranks outside the range borrow the nearest picture, so -1 that has been reached gives "honor_0".
// The clamp keeps the name within the numbered set whatever the caller passes.
std::string HonorSprites::Icon(int rank, bool got) {
  return (got ? "honor_" : "honor_gray_") + std::to_string(std::clamp(rank, 0, HonorLogic::kRankCount - 1));
}

// There are four flags, numbered 0 to 3: group 7 that has not been reached gives
// "honor_flag_gray_3".
std::string HonorSprites::Flag(int group, bool got) {
  return (got ? "honor_flag_" : "honor_flag_gray_") + std::to_string(std::clamp(group, 0, 3));
}

// ---- Badge ---------------------------------------------------------------------------------

void HonorButton::OnEnable() { RefreshUI(); }
// Stops an effect caught midway, so the badge does not come back swollen, turned or lit.
void HonorButton::OnDisable() { ResetVisuals(true); }

void HonorButton::ShowRank(int rank) {
  if (engine::UIImage* image = honor.Get()) image->SetSprite(HonorSprites::Icon(rank, true));
}

// The sequence is killed first, because a running one would write its own scale and rotation over
// the values reset here. hideParticle is false only at the end of the change effect, which leaves
// the particle object active.
void HonorButton::ResetVisuals(bool hideParticle) {
  effect_.Kill();
  if (engine::UIImage* light = lightBg.Get()) {
    light->SetEnabled(false);
    light->object().transform().SetLocalScale({1, 1, 1});
  }
  if (engine::Object* body = honorBtn.Get()) {
    body->transform().SetLocalScale({1, 1, 1});
    body->transform().SetLocalRotation(engine::Quaternion::Identity());
  }
  if (engine::UIImage* knife = knifeLight.Get()) knife->SetEnabled(false);
  if (hideParticle) {
    if (engine::Object* particle = honorChangeParticle.Get()) particle->SetActive(false);
  }
}

// In the game view the badge shows the stored rank and leaves it stored, so that
// showHonorChangedAnimIfNeed can still find a difference. Elsewhere it shows the current rank and
// stores it, after which no change is left to animate.
void HonorButton::RefreshUI() {
  ResetVisuals(true);
  if (isGameView) {
    ShowRank(HonorLogic::GetLastHonor());
    return;
  }
  const int rank = HonorLogic::GetHonorIndex();
  ShowRank(rank);
  HonorLogic::SetLastHonor(rank);
}

// Starts from the old rank, so the player sees the step: with 3 stored and 4 reached, the badge
// shows 3 until animOnHonorChange swaps it. With equal ranks nothing moves.
void HonorButton::showHonorChangedAnimIfNeed() {
  const int last = HonorLogic::GetLastHonor();
  const int current = HonorLogic::GetHonorIndex();
  ShowRank(last);
  if (last == current) return;
  if (engine::Object* particle = honorChangeParticle.Get()) particle->SetActive(true);
  // The change effect: the badge swells and turns under a light, switches rank at its peak and
  // settles back.
  engine::Object* body = honorBtn.Get();
  // Without a body there is nothing to tween, yet the new rank must still be stored and shown, so
  // both callbacks run at once.
  if (body == nullptr) {
    animOnHonorChange();
    animOnHonorChangeFinish();
    return;
  }
  if (engine::UIImage* light = lightBg.Get()) light->SetEnabled(true);
  if (engine::UIImage* knife = knifeLight.Get()) knife->SetEnabled(true);
  // The callbacks hold a handle rather than this, as the badge may be destroyed while the sequence
  // plays.
  engine::Handle<HonorButton> self = HandleAs<HonorButton>();
  effect_.Kill();
  effect_ = engine::Sequence::Create();
  // The turn starts together with the swell but lasts twice as long. A full 360 degrees brings the
  // badge back to its starting angle, so the settling step needs to undo the scale alone.
  effect_.Append(engine::ScaleTo(body->transform(), 1.3f, 0.3f))
      .Join(engine::RotateBy(body->transform(), {0, 0, 360}, 0.6f))
      .Call([self] {
        if (HonorButton* b = self.Get()) b->animOnHonorChange();
      })
      .Append(engine::ScaleTo(body->transform(), 1.0f, 0.3f))
      .Target([self] { return self.IsAlive(); })
      .OnComplete([self] {
        if (HonorButton* b = self.Get()) b->animOnHonorChangeFinish();
      });
}

// Storing the rank is what ends the pending change: a later showHonorChangedAnimIfNeed then finds
// both ranks equal. It comes first, so if it throws, the new rank is neither drawn nor sounded,
// and the exception does not reach the sequence that made the call.
void HonorButton::animOnHonorChange() {
  try {
    const int rank = HonorLogic::GetHonorIndex();
    HonorLogic::SetLastHonor(rank);
    ShowRank(rank);
    AudioManager::PlayOneShot(AudioId::honor_up);
  } catch (const std::exception&) {
  }
}

// Leaves the particle object active; the next RefreshUI or OnDisable hides it.
void HonorButton::animOnHonorChangeFinish() {
  try {
    ResetVisuals(false);
  } catch (const std::exception&) {
  }
}

// The event and the stored flag come before the push, so both are done by the time the view opens.
void HonorButton::onHonorClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::honor_click, "from", std::string(isGameView ? "gamepage" : "homepage"));
  PrefsStore::Set<bool>(PrefsStore::KEY_HONOR_CLICKED, true);
  ContextManager::Instance().Push(std::make_shared<HonorViewContext>());
}

// ---- Strip ---------------------------------------------------------------------------------

void HonorScrollerView::OnPointerDown(engine::PointerEvent&) {
  // Actions run in the order they were added. Empty ones are skipped, since calling an empty
  // std::function throws. The loop walks the list itself, so an action must not add to or remove
  // from it.
  for (const auto& action : pointerDownAction) {
    if (action) action();
  }
}

void HonorScrollerView::OnDrag(engine::PointerEvent& event) {
  engine::Object* strip = content.Get();
  engine::RectTransform* port = object().rectTransform();
  if (strip == nullptr || port == nullptr) return;
  // Pointer movement is divided by the root canvas's scale factor to get the strip's own units: 30
  // at a scale of 1.5 moves it by 20. A missing canvas or a scale that is not positive counts as
  // 1.
  auto* canvas = object().GetComponentInParent<engine::Canvas>();
  const float scale = canvas != nullptr && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.0f;
  const float width = port->rect().width;
  // The ranks plus four extra cells, with one gap fewer than cells. HonorView::init adds
  // EMPUT_HONOR_COUNT extra cells, so that constant and the 4 here and in ScrollXFor must change
  // together.
  const float total = HonorView::itemWidth * (HonorLogic::kRankCount + 4) +
                      HonorView::speceing * (HonorLogic::kRankCount + 3);
  const engine::Vector3 at = strip->transform().localPosition();
  // With a viewport of 1080 and a strip of 3000, x stays between -1920 and 0. The inner min keeps
  // the lower bound from exceeding 0 when the strip is narrower than the viewport, as std::clamp
  // needs ordered bounds.
  const float x = std::clamp(at.x + event.delta.x / (scale > 0 ? scale : 1.0f), std::min(0.0f, width - total), 0.0f);
  strip->transform().SetLocalPosition({x, at.y, 0});
}

void HonorScrollerView::OnPointerUp(engine::PointerEvent&) {
  for (const auto& action : pointerUpAction) {
    if (action) action();
  }
}

namespace {
void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}
}  // namespace

// A blank cell at either end of the strip, which gives the outermost ranks room to scroll closer
// to the middle.
void HonorItem::setEmput() {
  Show(normalPanel, false);
  Show(barLeftPanel, false);
  Show(barRightPanel, false);
}

// Shows one half bar and hides the other, so exactly one end of the line is drawn.
void HonorItem::setEndBar(bool isLeftBar) {
  Show(normalPanel, false);
  Show(barLeftPanel, isLeftBar);
  Show(barRightPanel, !isLeftBar);
}

// Fills a rank's cell in one of three states: current, reached or still ahead. index must be a
// valid position in the level list, as it is not checked before the lookup.
void HonorItem::setHonorItem(HonorView& view, int index, int currentHonorIndex) {
  const std::string level = "LV." + std::to_string(HonorLogic::GetHonorLevels()[static_cast<size_t>(index)]);
  if (engine::UIText* t = levelDes.Get()) t->SetText(level);
  if (engine::UIText* t = currentLevelText.Get()) t->SetText(level);
  engine::UIImage* flag = flagIcon.Get();
  engine::UIImage* icon = honorIcon.Get();
  // The current rank has its flag at full size and its level on the accent panel; the plain label
  // is hidden because both lie on the same spot.
  if (index == currentHonorIndex) {
    if (flag) {
      flag->object().transform().SetLocalScale({1, 1, 1});
      flag->SetSprite(view.getHonorFlag(currentHonorIndex, true));
    }
    if (engine::UIText* t = levelDes.Get()) t->object().SetActive(false);
    Show(currentLevelPanel, true);
    if (icon) icon->SetSprite(view.getHonorIcon(currentHonorIndex, true));
    return;
  }
  // The current rank has already returned, so a lower index means reached and a higher one still
  // ahead. Both get a flag at 0.8 scale, coloured or grey.
  const bool got = index < currentHonorIndex;
  if (flag) {
    flag->object().transform().SetLocalScale({0.8f, 0.8f, 1});
    flag->SetSprite(view.getHonorFlag(index, got));
  }
  if (icon) icon->SetSprite(view.getHonorIcon(index, got));
  if (engine::UIText* t = levelDes.Get()) t->object().SetActive(true);
  Show(currentLevelPanel, false);
}

// ---- Game rows -----------------------------------------------------------------------------

void HonorCupItem::setCup(bool won) {
  if (engine::UIImage* image = cup.Get()) image->SetSprite(won ? "cup_won" : "cup_grey");
}

// Level ids count from 0 within a section, so a section of 10 levels is complete when the last
// completed id is 9. Saved sections that the catalogue no longer has are skipped. The indexes are
// positions in the saved progress, not in the catalogue.
std::vector<int> GameProgressInfo::GetCompletedSectionIndexes() const {
  std::vector<int> indexes;
  GameContentManager& catalogue = GameContentManager::Instance();
  for (const GameProgress& game : GameData::GetLevelProgress().mLevelProgress) {
    if (game.eGameType != gameType) continue;
    for (size_t i = 0; i < game.gameSections.size(); ++i) {
      const SectionProgressData& section = game.gameSections[i];
      if (catalogue.GetSection(gameType, section.Id) == nullptr) continue;
      if (section.LastCompletedLevelId + 1 == catalogue.GetSectionLevelCount(gameType, section.Id)) {
        indexes.push_back(static_cast<int>(i));
      }
    }
  }
  return indexes;
}

// Needs gameType set beforehand. It adds cups without removing earlier ones, so it is meant for a
// row whose cup strip is still empty.
void GameProgressInfo::RefreshUI() {
  GameContentManager& catalogue = GameContentManager::Instance();
  const std::vector<ResponseSection>* sections = catalogue.GetSections(gameType);
  // A game without a section list counts as having none, and gets no cups.
  const int n = sections ? static_cast<int>(sections->size()) : 0;
  const int c = static_cast<int>(GetCompletedSectionIndexes().size());
  ShowGameIcon(gameType, gameIcon.Get(), gameIconBack.Get());
  if (engine::UIText* t = gameTitle.Get()) t->SetText(catalogue.GetGameName(gameType));
  if (engine::UIText* t = sectionDes.Get()) t->SetText(fmt::format("{} / {}", c, n));
  const int a = GameData::GetGameCompletedLevels(gameType);
  const int b = catalogue.GetGameLevelCount(gameType);
  if (engine::UIText* t = levelProgressDes.Get()) t->SetText(fmt::format("{}/{}", a, b));
  // A game without levels shows an empty bar rather than 0 / 0.
  if (engine::UIImage* bar = progressImage.Get()) bar->fillAmount = b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f;
  engine::Object* cups = sectionsCupContent.Get();
  if (cups == nullptr || !sectionCupItemPrefb) return;
  for (int i = 0; i < n; ++i) {
    engine::Object* made = engine::Instantiate(sectionCupItemPrefb, cups);
    if (made == nullptr) continue;
    made->transform().SetLocalScale({1, 1, 1});
    // The cups show how many sections are complete, not which: with the second and fifth of five
    // done, the first two cups are won.
    if (auto* cup = made->GetComponent<HonorCupItem>()) cup->setCup(i < c);
  }
}

// ---- View ----------------------------------------------------------------------------------

void HonorView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  // The template starts inactive, and init needs a live view because it settles the layout and
  // measures the viewport.
  SetActive(true);
  init();
}

void HonorView::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  // Stops the timer and the tween before the view is destroyed, so neither goes on working for it.
  StopScrollBack();
  DestroySelf();
}

void HonorView::OnBtnCloseClicked() { ContextManager::Instance().Pop(UIType::HonorView, true); }

// Builds everything once per entry. Cells come before the scroll at the end, and the passed text
// is drawn straight away from the known figure, then again if the request brings a new one.
void HonorView::init() {
  const int r = HonorLogic::GetHonorIndex();
  RefreshPassedText();
  const int n = HonorLogic::kRankCount;
  if (engine::Object* strip = honorItemsContent.Get(); strip != nullptr && honorItemPrefb) {
    for (int i = 0; i < n + EMPUT_HONOR_COUNT; ++i) {
      engine::Object* cell = InstantiateCached(honorItemPrefb);
      if (cell == nullptr) continue;
      cell->SetParent(strip, false);
      cell->transform().SetLocalScale({1, 1, 1});
      if (engine::RectTransform* rect = cell->rectTransform()) {
        // Gives the cell's centre, measured from the strip's left edge: with a width of 200 and a
        // gap of 10, cell 3 lies at 100 + 3 * 210 = 730. ScrollXFor relies on the same spacing.
        rect->SetAnchoredPosition({itemWidth * 0.5f + (itemWidth + speceing) * static_cast<float>(i), 0});
      }
      auto* item = cell->GetComponent<HonorItem>();
      if (item == nullptr) continue;
      // For n ranks the order is a blank cell, the left end of the bar, ranks 0 to n - 1 in cells
      // 2 to n + 1, the right end in cell n + 2 and a last blank cell. Hence the i - 2 below.
      if (i == 0 || i == n + EMPUT_HONOR_COUNT - 1) {
        item->setEmput();
      } else if (i == 1) {
        item->setEndBar(true);
      } else if (i == n + 2) {
        item->setEndBar(false);
      } else {
        item->setHonorItem(*this, i - 2, r);
      }
    }
  }
  if (engine::Object* rows = gamesProgressInfoContent.Get(); rows != nullptr && gameProgressInfoPrefb) {
    int index = 0;
    for (const ResponseGameInfo* game : GameContentManager::Instance().GetGames()) {
      engine::Object* row = InstantiateCached(gameProgressInfoPrefb);
      if (row == nullptr) continue;
      row->SetParent(rows, false);
      row->transform().SetLocalScale({1, 1, 1});
      if (engine::RectTransform* rect = row->rectTransform()) {
        // Centres lie at -110, -350, -590 and so on. The index grows only when a row has been
        // placed, so one that could not be made leaves no gap.
        rect->SetAnchoredPosition({0, -110.0f - 240.0f * static_cast<float>(index++)});
      }
      if (auto* info = row->GetComponent<GameProgressInfo>()) info->gameType = CommonUtils::ParseGameType(game->GameType);
    }
    // The scrolled height holds every row.
    if (engine::RectTransform* rect = rows->rectTransform()) rect->SetSizeDelta({0, 240.0f * static_cast<float>(index)});
  }
  // The answer may come after the view has closed, when the handle reads as empty. A failed
  // request leaves the text as first drawn.
  engine::Handle<HonorView> self = HandleAs<HonorView>();
  HonorLogic::RequestPassedPlayers([self](bool loaded) {
    if (HonorView* v = self.Get(); v != nullptr && loaded) v->RefreshPassedText();
  });
  // Jumps without a tween, so the strip opens at the player's rank.
  ScrollToHonor(r, false, {});
  if (HonorScrollerView* scroller = honorScrollerView.Get()) {
    scroller->pointerUpAction.push_back([self] {
      if (HonorView* v = self.Get()) v->OnScrollerReleased();
    });
    scroller->pointerDownAction.push_back([self] {
      if (HonorView* v = self.Get()) v->OnScrollerPressed();
    });
  }
}

// Compares the share with the stored one before overwriting it, as storing first would make the
// two equal. With 40 stored, 35 shows the falling arrow; 40 or more shows the rising one.
void HonorView::RefreshPassedText() {
  const int p = HonorLogic::GetPassedPlayers();
  if (engine::UIText* text = honorDes.Get()) {
    text->object().GetOrAddComponent<MultiText>()->SetFormatText(
        "str_Exceeded90of", std::vector<std::string>{fmt::format("<color=\"#FFEA00FF\"><size=42>{}%</size></color>", p)});
  }
  if (engine::UIImage* arrow = riseUpIcon.Get()) arrow->SetSprite(p < HonorLogic::GetLastPassedPlayers() ? riseDown : riseUp);
  HonorLogic::SetLastPassedPlayers(p);
}

// The strip x that centres a rank's cell. With cells of 200, no gap and a viewport of 1000, rank 3
// is cell 5: its centre is at 1100, less 500 is 600, so x is -600. Ranks near either end stop at
// the strip's edge, and a strip narrower than the viewport stays at 0.
float HonorView::ScrollXFor(int rank, float viewWidth) {
  const float n = HonorLogic::kRankCount;
  const float h = static_cast<float>(rank + 2);
  float a = itemWidth * 0.5f + itemWidth * h + speceing * h - viewWidth * 0.5f;
  const float total = itemWidth * (n + 4) + speceing * (n + 3);
  a = std::min(a, total - viewWidth);
  return -std::max(a, 0.0f);
}

// Moves the strip to a rank, at once or over one second. completion runs when the move is done,
// but not when the strip or the viewport is missing.
void HonorView::ScrollToHonor(int rank, bool animate, std::function<void()> completion) {
  try {
    engine::Object* strip = content.Get();
    engine::Object* port = viewPort.Get();
    if (strip == nullptr || port == nullptr) return;
    // Pending layout has to be applied first, or the viewport's width read next could be out of
    // date.
    if (engine::UiSystem* ui = engine::UiSystem::Current()) ui->SettleLayout();
    const float w = port->rectTransform() ? port->rectTransform()->rect().width : 0.0f;
    const float x = ScrollXFor(rank, w);
    const float y = strip->transform().localPosition().y;
    DebugLog::Log(fmt::format("ScrollToHonor rank:{} viewWidth:{} x:{}", rank, w, x));
    if (!animate) {
      strip->transform().SetLocalPosition({x, y, 0});
      if (completion) completion();
      return;
    }
    engine::Handle<engine::Object> target = strip->handle();
    // An earlier scroll must end before the new one starts, or both would write the strip's x.
    scrollBackweener.Kill();
    scrollBackweener = engine::TweenFloat(
                           [target] { return target.Get() ? target.Get()->transform().localPosition().x : 0.0f; },
                           [target, y](float v) {
                             if (engine::Object* o = target.Get()) o->transform().SetLocalPosition({v, y, 0});
                           },
                           x, 1.0f)
                           .WithEase(engine::Ease::InOutQuart)
                           .OnComplete([completion] {
                             if (completion) completion();
                           });
    // Ties the tween to the strip, so that it does not outlive the object it moves.
    engine::BindTarget(scrollBackweener, target);
  } catch (const std::exception&) {
  }
}

// Ends both stages of the way back, the wait and the movement. It can be called with neither under
// way.
void HonorView::StopScrollBack() {
  if (scrollBackTimer) scrollBackTimer->Cancel();
  scrollBackTimer.reset();
  scrollBackweener.Kill();
}

// A finger on the strip takes over: without this a running scroll would pull against the drag.
void HonorView::OnScrollerPressed() { StopScrollBack(); }

void HonorView::OnScrollerReleased() {
  // Drops the earlier timer first, so that each release starts the five seconds anew instead of
  // leaving several timers running.
  StopScrollBack();
  engine::Handle<HonorView> self = HandleAs<HonorView>();
  scrollBackTimer = Timer::Register(
      5.0f,
      [self] {
        if (HonorView* v = self.Get()) v->ScrollBackToCurrent();
      },
      {}, false, false, nullptr);
}

// Reads the rank when the timer fires, not when it was set, so a rank gained in between is the one
// scrolled to.
void HonorView::ScrollBackToCurrent() { ScrollToHonor(HonorLogic::GetHonorIndex(), true, {}); }
