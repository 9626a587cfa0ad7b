/*
 * Connects the colour puzzle's model, `game`, with the scene. A prepared level is built into the
 * model, laid out, and given one view per tile, found by tile id. Pointer frames and hints change
 * only the model, which queues effects; ApplyEffects then redraws the tiles, moves the ring, and
 * notices the end of the tutorial or a win. boardBuilt gates input, so nothing reaches the model
 * between clearing one board and building the next. The tutorial and the win wave run as routines
 * beside this flow.
 */
#include "games/colour/huelane/huelane_controller.h"

#include <algorithm>
#include <memory>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/locale/localize_util.h"
#include "app/views/context_manager.h"
#include "data/content/level_manager.h"
#include "data/player/prefs_store.h"
#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/shell/guide_hand.h"
#include "games/colour/huelane/huelane_guide_view.h"
#include "games/colour/huelane/huelane_level_store.h"
#include "games/kit/board_pointer.h"

namespace Huelane {

namespace {

// The layout and anchored positions count in units, the board in world lengths: a cell of 120
// units is 1.2 wide in the world.
constexpr float kUnitsPerWorld = 100.0f;

// Holding a handle means Instance() gives null, not a dangling pointer, once the controller is
// gone.
engine::Handle<HuelaneController>& LiveController() {
  static engine::Handle<HuelaneController> current;
  return current;
}

engine::Vector2 AnchoredOf(engine::Object* o) {
  return o && o->rectTransform() ? o->rectTransform()->anchoredPosition() : engine::Vector2{};
}

void SetAnchored(engine::Object* o, engine::Vector2 v) {
  if (o && o->rectTransform()) o->rectTransform()->SetAnchoredPosition(v);
}

// A tween of a UI object's anchored position.
engine::Tween AnchoredTo(engine::Object& o, engine::Vector2 to, float duration) {
  // The tween may outlive the object, so the getter, the setter and the target check all go
  // through a handle.
  engine::Handle<engine::Object> h = o.handle();
  engine::Tween t = engine::TweenValue<engine::Vector2>(
      [h] { return h.Get() ? AnchoredOf(h.Get()) : engine::Vector2{}; },
      [h](engine::Vector2 v) {
        if (h.Get()) SetAnchored(h.Get(), v);
      },
      to, duration);
  t.Target([h] { return h.IsAlive(); });
  return t;
}

void Kill(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill(false);
}

}  // namespace

HuelaneController* HuelaneController::Instance() { return LiveController().Get(); }

void HuelaneController::OnWake() {
  BaseGameController::OnWake();
  LiveController() = HandleAs<HuelaneController>();
  auto* pointer = object().GetOrAddComponent<kit::BoardPointer>();
  if (camera) pointer->SetCamera(camera);
  // The handle keeps a late pointer frame from reaching a destroyed controller.
  pointer->onFrame = [self = HandleAs<HuelaneController>()](const kit::PointerFrame& frame) {
    if (HuelaneController* c = self.Get()) {
      c->OnPointerFrame(frame.pressed, frame.down, frame.released, {frame.world.x, frame.world.y, 0}, frame.time,
                        frame.overUI);
    }
  };
}

void HuelaneController::OnDestroy() {
  // With false only the handles are dropped and no tile object is destroyed from here.
  ClearBoard(false);
  Kill(hintSequence);
  Kill(guideTextSequence);
  Kill(maskTween);
  Kill(bgTween);
  // Cleared only if it still names this controller, so one that woke up before this destruction
  // keeps its registration.
  if (LiveController().Get() == this) LiveController().Reset();
  BaseGameController::OnDestroy();
}

void HuelaneController::OnStart() {
  // The tip and the tutorial text remember where the scene put them.
  originGuideDescPosition = AnchoredOf(GudieText ? &GudieText->object() : nullptr);
  // Read before the tip is moved up to its hidden place two lines below; all later tip positions
  // are counted from this origin.
  originHintPosition = AnchoredOf(HintLayout);
  originMaskPosition = AnchoredOf(maskImage ? &maskImage->object() : nullptr);
  SetAnchored(HintLayout, originHintPosition + engine::Vector2{0, (HintOffset + 0.1f) * kUnitsPerWorld});
  if (HintLayout) HintLayout->SetActive(false);
  if (GuideLayout) GuideLayout->SetActive(false);
  if (maskImage) maskImage->object().SetActive(false);
  RestartLevel(true);
  // The tutorial starts while the level load is still pending, which is why PlayGuide waits for
  // boardBuilt before it picks tiles.
  isGuide = LevelManager::IsGuideLevel();
  if (isGuide) guideRoutine = StartRoutine(PlayGuide());
}

// Two paths: the first start grows the background and loads after kLoadDelay, forgetting revealed
// cells; a reset reloads at once and keeps them, so hints already given are not lost.
void HuelaneController::RestartLevel(bool isInit) {
  if (cycleImage) cycleImage->object().SetActive(false);
  if (!isInit) {
    delayLoad(false);
    return;
  }
  if (realBgImage) {
    // The background grows to six times the size the scene gave it.
    const engine::Vector3 unit = realBgImage->object().transform().localScale();
    bgTween = engine::ScaleTo(realBgImage->object().transform(), engine::Vector3{unit.x * 6, unit.y * 6, 1}, 0.8f);
    engine::BindTarget(bgTween, realBgImage->handle());
  }
  // The call is named so that InitLevel can cancel it; otherwise a pending first load would build
  // the board a second time.
  CallLater("delayLoad", kLoadDelay, [this] { delayLoad(true); });
}

void HuelaneController::delayLoad(bool isClearTip) {
  if (contentLayout) contentLayout->SetActive(true);
  LoadLevel(LevelManager::currentSection, LevelManager::currentLevel, isClearTip);
}

void HuelaneController::InitLevel() {
  // A new level of the running scene: the record of revealed cells is cleared.
  CancelCall("delayLoad");
  delayLoad(true);
}

void HuelaneController::LoadLevel(int sectionId, int levelId, bool isClearTip) {
  if (isClearTip) game.ClearTips();
  // The old board goes before the check, so a refused level leaves an empty board with boardBuilt
  // false, and input is ignored.
  ClearBoard(true);
  // The loader read and checked the section once; the level it prepared is a fresh copy of
  // the stored record, so play never changes what a later start reads.
  const HuelaneLevel* level = HuelaneLevelStore::CurrentLevel();
  // The store must hold exactly the section and index asked for; a level prepared for another
  // start is refused, not played.
  if (!level || HuelaneLevelStore::CurrentSection() != sectionId || HuelaneLevelStore::CurrentIndex() != levelId) {
    refused = "section " + std::to_string(sectionId) + " level " + std::to_string(levelId) + " was not prepared";
    RefuseLevel("huelane: " + refused);
    return;
  }
  refused.clear();
  game.BuildBoard(*level, kit::Random::Default());
  BuildBoard();
  ShowRulesOnce(game.GameType());
}

// Brings the controller back to the state before a level: no tiles, no held touch, no finger line,
// no win wave. Passing true also destroys the tile objects, skipping handles whose view is already
// gone.
void HuelaneController::ClearBoard(bool destroyTiles) {
  if (destroyTiles) {
    for (auto& [id, tile] : tiles) {
      if (GameItemController* view = tile.Get()) engine::Object::Destroy(&view->object());
    }
  }
  tiles.clear();
  // A finger held across a reload would otherwise go on dragging a tile id of the old board.
  touch.Cancel();
  if (fingerLine) fingerLine->clearLineRenderPos();
  boardBuilt = false;
  successPlaying = false;
  StopRoutine(successRoutine);
}

engine::Vector3 HuelaneController::TilePosition(const HuelaneTile& tile) const {
  if (tile.type == HuelaneItemKind::ANSWER) {
    const engine::Vector3 centre = answerArea ? answerArea->transform().position() : engine::Vector3{};
    // Board points are measured from the area's corner, hence the half sizes. With a centre at x
    // 0, a width of 7 and p.x = 350, the tile lies at 0 - 3.5 + 3.5 = 0.
    const HuelaneLayoutPoint p = layout.BoardTile(tile.cell.x, tile.cell.y);
    return {centre.x - answerSize.x / 2 + p.x / kUnitsPerWorld, centre.y - answerSize.y / 2 + p.y / kUnitsPerWorld, 0};
  }
  const engine::Vector3 centre = selectArea ? selectArea->transform().position() : engine::Vector3{};
  const HuelaneLayoutPoint p = layout.SelectTile(tile.slot);
  // The select row differs in y: its points are measured from the middle of the area, so no half
  // height is taken off.
  return {centre.x - selectSize.x / 2 + p.x / kUnitsPerWorld, centre.y + p.y / kUnitsPerWorld, 0};
}

void HuelaneController::BuildBoard() {
  layout = ComputeLayout(answerSize.x * kUnitsPerWorld, answerSize.y * kUnitsPerWorld, selectSize.x * kUnitsPerWorld,
                         selectSize.y * kUnitsPerWorld, game.CellCount(), game.SelectTileCount());
  const float size = static_cast<float>(layout.cellSize) / kUnitsPerWorld;
  int boardNumber = 0;
  int selectNumber = 0;
  for (const HuelaneTile& tile : game.Tiles()) {
    const bool onBoard = tile.type == HuelaneItemKind::ANSWER;
    // Board and select tiles are numbered separately, so "item1" can occur in both groups. Names
    // are therefore no key; lookups go by tile id.
    const std::string name = "item" + std::to_string(onBoard ? ++boardNumber : ++selectNumber);
    GameItemController* view = GameItemController::Create(contentLayout, name, TilePosition(tile), size);
    view->setId(tile.id);
    view->setType(tile.type);
    view->setCellSize(layout.cellSize);
    view->Show(tile, false);
    if (!onBoard) view->setSelectAreaBg();
    view->doInitAnimation();
    tiles[tile.id] = view->HandleAs<GameItemController>();
  }
  boardBuilt = true;
  // The views were just drawn from the current tiles, so effects queued while the level was built
  // are thrown away instead of being played over them.
  game.TakeEffects();
  SyncRing();
}

GameItemController* HuelaneController::TileView(int id) const {
  auto it = tiles.find(id);
  return it == tiles.end() ? nullptr : it->second.Get();
}

// Computed from the layout and not read from the view, so a tile in the middle of a shake or zoom
// still reports its resting place.
std::optional<engine::Vector3> HuelaneController::TileWorldPoint(int id) const {
  if (const HuelaneTile* tile = game.Tile(id)) return TilePosition(*tile);
  return std::nullopt;
}

std::optional<engine::Vector2> HuelaneController::TileScreenPoint(int id) const {
  auto world = TileWorldPoint(id);
  if (!world || !camera) return std::nullopt;
  engine::Vector3 screen = camera->WorldToScreen(*world);
  return engine::Vector2{screen.x, screen.y};
}

// Until a board stands, the model may still describe the previous level, so the default type is
// given.
int HuelaneController::getGameType() const {
  return boardBuilt ? game.GameType() : HuelaneLevelType::GAME_TYPE_DEFAULT;
}

std::optional<int> HuelaneController::TileAt(engine::Vector3 world) const {
  if (!boardBuilt) return std::nullopt;
  // Hits are tested against the full square of a cell, edges included. With 120 units half is 0.6:
  // a tile at x 1.2 is hit at 1.75 but not at 1.85. On a shared edge the first tile in the list
  // wins.
  const float half = static_cast<float>(layout.cellSize) / kUnitsPerWorld / 2;
  for (const HuelaneTile& tile : game.Tiles()) {
    const engine::Vector3 p = TilePosition(tile);
    if (std::abs(world.x - p.x) <= half && std::abs(world.y - p.y) <= half) return tile.id;
  }
  return std::nullopt;
}

void HuelaneController::OnPointerFrame(bool pressed, bool down, bool released, engine::Vector3 world, double time,
                                       bool overUI) {
  // Stored on every frame, as OnUpdate draws the finger line to this point.
  pointerWorld = world;
  if (!boardBuilt) return;
  // Sampled before the touch is handled; comparing it afterwards is how a used-up hint is noticed.
  const bool hintWaiting = game.HasAwardHint();
  touch.OnFrame(game, pressed, down, released, TileAt(world), time, overUI);
  // A waiting hint that a tap used up brings the hint button back.
  if (hintWaiting && !game.HasAwardHint()) GameUIEventBinder::SetHintButtonInteractable(true);
  ApplyEffects();
}

void HuelaneController::OnUpdate() {
  // The line runs from the held tile to the pointer, and only while the finger is down on a tile
  // that has a colour. In any other case it is cleared once and then left alone.
  if (!fingerLine) return;
  const std::optional<int> held = game.DownController();
  const HuelaneTile* tile = held ? game.Tile(*held) : nullptr;
  GameItemController* view = held ? TileView(*held) : nullptr;
  if (touch.IsDown() && tile && view && tile->hasColor()) {
    const engine::Vector3 from = TilePosition(*tile);
    fingerLine->setLineRender(from, {pointerWorld.x, pointerWorld.y, from.z}, tile->cell.filledColor,
                              {view->Size(), view->Size()});
  } else if (fingerLine->IsShown()) {
    fingerLine->clearLineRenderPos();
  }
}

// Called after each step that may change the model. TakeEffects hands over the queued changes; an
// effect whose tile or view is gone is skipped.
void HuelaneController::ApplyEffects() {
  for (const HuelaneEffect& effect : game.TakeEffects()) {
    GameItemController* view = TileView(effect.tileId);
    const HuelaneTile* tile = game.Tile(effect.tileId);
    if (!view || !tile) continue;
    if (effect.kind == HuelaneEffect::Kind::Shake) {
      view->doShakeAnimation();
    } else {
      // Draws the tile as it is now, not as it was when the effect was queued, so several effects
      // on one tile all show its final state.
      view->Show(*tile, effect.animate);
    }
  }
  SyncRing();
  // The model can end the tutorial by itself during a move; the views still being up is the sign
  // that they must now be put away.
  if (guideViewsShown && !game.IsGuideShowing()) EndGuide();
  // Comes last, so the winning tile is already drawn when the success wave starts.
  if (game.TakeWon()) OnWin();
}

// One ring image serves the whole board: it moves to the model's ring tile, or is hidden when
// there is none.
void HuelaneController::SyncRing() {
  if (!cycleImage) return;
  const std::optional<int> on = game.RingTile();
  GameItemController* view = on ? TileView(*on) : nullptr;
  const HuelaneTile* tile = on ? game.Tile(*on) : nullptr;
  if (!view || !tile) {
    cycleImage->object().SetActive(false);
    return;
  }
  view->showCycle(*cycleImage, tile->cell.filledColor, game.RingShown());
}

// ---- Shell -------------------------------------------------------------------------------------

void HuelaneController::OnHintEvent(UIEvent&) {
  if (!boardBuilt || game.IsGuideShowing()) return;
  // Switched off before the hint is asked for, so a second tap cannot ask for another. A placed
  // hint switches it on again at once; a waiting one leaves that to OnPointerFrame.
  GameUIEventBinder::SetHintButtonInteractable(false);
  const HuelaneHintOutcome outcome = game.OnHint();
  ApplyEffects();
  if (outcome == HuelaneHintOutcome::Placed) {
    GameUIEventBinder::SetHintButtonInteractable(true);
  } else if (outcome == HuelaneHintOutcome::Waiting) {
    ShowHintTip();
  }
}

void HuelaneController::OnResetEvent(UIEvent&) {
  if (game.IsGuideShowing() || game.IsGameComplete()) return;
  RestartLevel(false);
}

void HuelaneController::OnSkipGuideEvent(UIEvent&) { EndGuide(); }

void HuelaneController::ShowHintTip() {
  const int shown = PrefsStore::GetOrDefault<int>(KEY_HUELANE_HINT_SHOW_TIMES, 0);
  // The count is kept in the preferences and rises only when the tip is really shown. With a limit
  // of 3, counts 0, 1 and 2 show it and 3 does not.
  if (shown > kMaxHintTips - 1 || !HintLayout) return;
  // An earlier bounce may have been cut off halfway, so the tip is put back in its hidden place,
  // from which BounceHintTip measures.
  SetAnchored(HintLayout, originHintPosition + engine::Vector2{0, (HintOffset + 0.1f) * kUnitsPerWorld});
  HintLayout->SetActive(true);
  BounceHintTip(2);
  PrefsStore::Set<int>(KEY_HUELANE_HINT_SHOW_TIMES, shown + 1);
}

void HuelaneController::BounceHintTip(float interval) {
  if (!HintLayout) return;
  Kill(hintSequence);
  const engine::Vector2 start = AnchoredOf(HintLayout);
  // The hidden place is (HintOffset + 0.1) * 100 above the origin, so this ends 30 units below the
  // origin. With an interval of 2 the whole bounce takes 0.6 + 2 + 0.6 = 3.2 s.
  const engine::Vector2 down = start - engine::Vector2{0, (HintOffset + 0.4f) * kUnitsPerWorld};
  hintSequence = engine::Sequence::Create();
  hintSequence.Append(AnchoredTo(*HintLayout, down, 0.6f)).Interval(interval).Append(AnchoredTo(*HintLayout, start, 0.6f));
  // Back in its hidden place the tip is put away, off the shell's top bar.
  hintSequence.OnComplete([h = HintLayout->handle()] {
    if (engine::Object* o = h.Get()) o->SetActive(false);
  });
}

void HuelaneController::ShowRulesOnce(int kind) {
  // The record starts as "0", so kind 0 counts as shown from the beginning; after kinds 2 and 3 it
  // reads "0,2,3".
  std::string record = PrefsStore::GetOrDefault<std::string>(KEY_HUELANE_GUIDE_RECORD, std::string("0"));
  const std::string number = std::to_string(kind);
  if (record.find(number) != std::string::npos) return;
  record += "," + number;
  // Saved before the view opens, so a restart within the 0.1 s delay does not schedule the rules
  // twice.
  PrefsStore::Set<std::string>(KEY_HUELANE_GUIDE_RECORD, record);
  CallLater("ShowGuide", 0.1, [this] { ShowGuide(); });
}

void HuelaneController::ShowGuide() { ContextManager::Instance().Push(std::make_shared<HuelaneGuideViewContext>()); }

// ---- The win -----------------------------------------------------------------------------------

float HuelaneController::SuccessSeconds(int boardTiles) {
  // Must match the waits in SuccessRoutine, one step per board tile plus the tail. With a step of
  // 0.1, 20 tiles and a tail of 0.5 it gives 2.5 s.
  return kSuccessStep * static_cast<float>(boardTiles) + kSuccessTail;
}

void HuelaneController::OnWin() {
  AudioManager::PlayOneShot(AudioId::tintaro_success);
  // The buttons go off now and the level counts once the wave has run over every cell.
  if (!ReportWin(SuccessSeconds(game.BoardTileCount()))) return;
  successPlaying = true;
  successRoutine = StartRoutine(SuccessRoutine());
}

engine::Routine HuelaneController::SuccessRoutine() {
  // Iterates over a copy because the routine sleeps between tiles, and the model's list may change
  // meanwhile.
  for (const HuelaneTile& tile : std::vector<HuelaneTile>(game.Tiles())) {
    if (tile.type != HuelaneItemKind::ANSWER) continue;
    if (GameItemController* view = TileView(tile.id)) view->doZoomAnimation();
    co_await engine::WaitSeconds(kSuccessStep);
  }
  co_await engine::WaitSeconds(kSuccessTail);
  successPlaying = false;
}

// ---- Tutorial ----------------------------------------------------------------------------------

engine::Routine HuelaneController::PlayGuide() {
  game.StartGuide();
  // From here on ApplyEffects watches for the model to end the tutorial.
  guideViewsShown = true;
  // A hint the shell charged while the tutorial shows would be dropped: the button is off.
  GameUIEventBinder::SetHintButtonInteractable(false);
  if (maskImage) maskImage->object().SetActive(true);
  if (GuideLayout) GuideLayout->SetActive(true);
  if (GudieText) GudieText->SetText(LocalizeUtil::GetString("str_Condition:Fi"));
  // The text takes 0.5 + 4 + 0.5 = 5 s, the same as the two waits below together, so it has faded
  // out when the second text replaces it.
  FloatGuideText(4);
  co_await engine::WaitSeconds(3);

  if (maskImage) {
    // The slide depends on the screen: a rootHeight of 1920 moves the mask down by 1342 units,
    // during the 2 s wait that follows.
    const float offsetY = rootHeight - 578;
    const engine::Vector2 at = AnchoredOf(&maskImage->object());
    maskTween = AnchoredTo(maskImage->object(), at - engine::Vector2{0, offsetY}, 2);
  }
  co_await engine::WaitSeconds(2);

  if (maskImage) maskImage->object().SetActive(false);
  if (GudieText) {
    GudieText->SetText(LocalizeUtil::GetString("str_FilltheCOLOR"));
    // The first float left the text 40 units above its start; without this the second would begin
    // from there.
    SetAnchored(&GudieText->object(), originGuideDescPosition);
  }
  FloatGuideText(4);
  if (GudieText) GudieText->color.a = 1;
  co_await engine::WaitUntil([this] { return boardBuilt; });
  // The tiles to show are picked from the built board, so this cannot run before the wait above is
  // over.
  game.ChooseGuideTiles();
  ApplyEffects();
  // The tutorial may have been skipped during the waits; then no hand is created.
  if (game.IsGuideShowing() && GuideHandPrefab) {
    auto from = TileWorldPoint(game.StartGuideIndex());
    auto to = TileWorldPoint(game.EndGuideIndex());
    engine::Object* hand = engine::Instantiate(GuideHandPrefab, contentLayout);
    if (hand && from && to) {
      const engine::Vector3 scale = hand->transform().localScale();
      hand->transform().SetLocalScale({scale.x * 0.5f, scale.y * 0.5f, 1});
      hand->transform().SetPosition(*from);
      if (auto* guide = hand->GetComponent<GuideHand>()) {
        guideController = guide->HandleAs<GuideHand>();
        guide->StartMoveAnim({*from, *to}, 0.5f);
      }
    }
  }
}

// Reached from the skip event and from ApplyEffects, and harmless when repeated: the model is told
// only if it still shows the tutorial, and the hint button comes back only if the tutorial views
// were up.
void HuelaneController::EndGuide() {
  const bool wasShowing = guideViewsShown;
  guideViewsShown = false;
  if (maskImage) maskImage->object().SetActive(false);
  if (GuideLayout) GuideLayout->SetActive(false);
  if (game.IsGuideShowing()) {
    game.EndGuide();
    SyncRing();
  }
  if (GuideHand* hand = guideController.Get()) {
    hand->StopGuideAnim();
    engine::Object::Destroy(&hand->object());
  }
  guideController.Reset();
  if (wasShowing) GameUIEventBinder::SetHintButtonInteractable(true);
}

void HuelaneController::FloatGuideText(float interval) {
  if (!GudieText) return;
  Kill(guideTextSequence);
  engine::Object& o = GudieText->object();
  // Read after the running sequence is killed, so the text floats around the place where it stands
  // now. From y 100 it starts at 80, rises to 100 while fading in, holds, then fades out on the
  // way to 140.
  const engine::Vector2 first = AnchoredOf(&o);
  SetAnchored(&o, first - engine::Vector2{0, 20});
  GudieText->color.a = 0;
  const engine::Color opaque{GudieText->color.r, GudieText->color.g, GudieText->color.b, 1};
  const engine::Color clear{opaque.r, opaque.g, opaque.b, 0};
  guideTextSequence = engine::Sequence::Create();
  guideTextSequence.Append(AnchoredTo(o, first, 0.5f))
      .Join(engine::ColorTo(*GudieText, opaque, 0.5f))
      .Interval(interval)
      .Append(AnchoredTo(o, first - engine::Vector2{0, 40}, 0.5f))
      .Join(engine::ColorTo(*GudieText, clear, 0.5f));
}

}  // namespace Huelane
