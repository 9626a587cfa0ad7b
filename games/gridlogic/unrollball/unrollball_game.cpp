/*
 * Puts a level's rules, held in `play`, on the tile board and rolls the ball once the path
 * connects. Setting a level resets the rules, rebuilds the tiles and then places the ball. After
 * each slide the rules are asked for a finished path; if there is one, the ball rolls along it and
 * shrinks, with callbacks run at the start and at the end. Hints are separate objects laid over
 * the tiles.
 */
#include "games/gridlogic/unrollball/unrollball_game.h"

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/world/renderers.h"
#include "games/gridlogic/unrollball/unrollball_square_item.h"

namespace UnrollBall {

namespace {

constexpr int kBallOrder = 40;
constexpr int kHintOrder = 20;

// Runs the callbacks in list order, skipping empty ones. One added during the run waits for the
// next call, and one removed during it still runs.
void Invoke(const std::vector<std::function<void()>>& actions) {
  const auto copy = actions;  // a callback may change the lists
  for (const auto& action : copy) {
    if (action) action();
  }
}

}  // namespace

void UnrollBallGame::OnStart() {
  // The board lays out with its first level; until then it has no cells.
  play.SetLevelData(std::nullopt);
  UnrollBallBaseGame::OnStart();
}

void UnrollBallGame::OnDestroy() { StopLoop(); }

void UnrollBallGame::SetLevelData(std::optional<UnrollBallLevel> level) {
  play.SetLevelData(std::move(level));
  ClearHintItems();
  ResetLevel();
}

void UnrollBallGame::ResetLevel() {
  const std::string error = play.ResetLevel();
  // A refused reset returns before the screen is touched, so the tiles, the ball and any running
  // roll stay as they were.
  if (!error.empty()) {
    DebugLog::LogError(error);
    return;
  }
  // The roll is stopped before the ball is placed, or it would go on pulling the ball away from
  // the start.
  ballTween_.Kill();
  rolling_ = false;
  StopLoop();
  // Tiles come before the ball: the rebuild may lay the board out anew, and PlaceBall reads the
  // scale and start position from that layout.
  RebuildItems();
  PlaceBall();
}

// Creates the ball on first need and reuses it afterwards; with no level, or a start off the
// board, it is only hidden.
void UnrollBallGame::PlaceBall() {
  const UnrollBallBoard& board = play.Board();
  if (!play.LevelData() || !board.OnBoard(board.startPoint)) {
    if (ball != nullptr) ball->SetActive(false);
    return;
  }
  if (ball == nullptr) {
    ball = engine::Object::Create("Ball", &object());
    auto* picture = ball->AddComponent<engine::WorldSprite>();
    picture->sprite = kBallSprite;
    picture->sortingOrder = kBallOrder;
  }
  ball->SetActive(true);
  // Also undoes the shrink left by an earlier roll.
  ball->transform().SetLocalScale({layout.itemScale, layout.itemScale, 1});
  const kit::Vec2 start = layout.BallStart(board.startPoint);
  ball->transform().SetPosition({start.x, start.y, 0});
}

void UnrollBallGame::OnItemMoveEnd() {
  AudioManager::PlayOneShot(AudioId::audio_block_move);
  if (std::optional<std::vector<Point>> path = play.EndMove()) PlaySuccessAnim(*path);
}

void UnrollBallGame::CheckLevelConnection() {
  if (std::optional<std::vector<Point>> path = play.CheckLevelConnection()) PlaySuccessAnim(*path);
}

void UnrollBallGame::OnLockedItemTouched() {
  UnrollBallBaseGame::OnLockedItemTouched();
  AudioManager::PlayOneShot(AudioId::audio_block_static);
}

void UnrollBallGame::PlaySuccessAnim(const std::vector<Point>& path) {
  lastWaypoints_ = path.size();
  Invoke(successAction);
  AudioManager::PlayOneShot(AudioId::audio_ball_start);
  // Any earlier loop is stopped before its handle is overwritten, since StopLoop can only reach
  // the one held.
  StopLoop();
  if (SoundSource* loop = AudioManager::PlayLoop(AudioId::audio_ball_move)) loopAudioSource = loop->HandleAs<SoundSource>();
  PlaceBall();
  if (ball == nullptr) {
    // Without a ball there is no roll, but the end callbacks still run for whoever waits on them.
    Invoke(successAnimEndAction);
    return;
  }
  std::vector<engine::Vector3> points;
  for (const kit::Vec2& p : layout.Waypoints(path, play.Board())) points.push_back({p.x, p.y, 0});
  rolling_ = true;
  auto self = HandleAs<UnrollBallGame>();
  // The ball ends at four fifths of its size: a scale of 0.5 shrinks to 0.4.
  const float shrinkTo = layout.itemScale * 0.8f;
  engine::Sequence roll = engine::Sequence::Create();
  // The time grows with the path: 8 cells take 8 * ITEM_ANIM_DURATION. The loop sound ends with
  // this part, before the shrink.
  roll.Append(engine::PathTo(ball->transform(), points, static_cast<float>(path.size()) * ITEM_ANIM_DURATION,
                             engine::PathKind::CatmullRom)
                  .WithEase(engine::Ease::InOutQuad)
                  .OnComplete([self] {
                    if (UnrollBallGame* g = self.Get()) {
                      g->StopLoop();
                      AudioManager::PlayOneShot(AudioId::audio_ball_goal);
                    }
                  }));
  roll.Append(engine::ScaleTo(ball->transform(), engine::Vector3{shrinkTo, shrinkTo, 1}, kBallShrinkSeconds));
  roll.OnComplete([self] {
    if (UnrollBallGame* g = self.Get()) {
      // Cleared before the callbacks, so they see the roll as finished. Nothing after them uses
      // the board, which they may replace.
      g->rolling_ = false;
      Invoke(g->successAnimEndAction);
      AudioManager::PlayOneShot(AudioId::audio_ball_over);
    }
  });
  BindTarget(roll, ball->handle());
  // Kept so that ResetLevel can stop a roll midway.
  ballTween_ = roll;
}

// Emptying the handle makes a repeated call harmless.
void UnrollBallGame::StopLoop() {
  if (loopAudioSource.IsAlive()) AudioManager::Stop(loopAudioSource);
  loopAudioSource = {};
}

void UnrollBallGame::ShowLevelHint() {
  if (!play.ShowLevelHint()) return;
  const UnrollBallBoard& board = play.Board();
  const std::vector<int>& hints = play.HintValues();
  for (std::size_t i = 0; i < hints.size(); ++i) {
    // Hint values share the board's cell indexes; 0 or less means no hint there.
    if (hints[i] <= 0) continue;
    SquareItem* item = SquareItem::Create(&object(), PointPosition(board.IndexToPoint(static_cast<int>(i))),
                                          layout.itemScale, kHintOrder);
    item->ShowHint(UnrollBallLevelUtil::ToTileType(hints[i]));
    // Hints stay out of the tile slots, so slides never move them and ClearItems does not remove
    // them.
    hintItems.push_back(&item->object());
  }
}

void UnrollBallGame::ClearHintItems() {
  for (engine::Object* o : hintItems) engine::Object::Destroy(o);
  hintItems.clear();
  play.ClearHintItems();
  // Runs even when no hint was showing.
  Invoke(hintRemoveAction);
}

}  // namespace UnrollBall
