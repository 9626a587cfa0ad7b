/*
 * Joins the tangram model to the scene. The constructor makes the game and its callbacks, `OnWake`
 * routes pointer frames to it, and `OnStart` lays out the areas and calls `init`, which builds the
 * current level's grid, pieces and guide. The layout comes before `init` because the grid is drawn
 * from the game's area. Once built, the pieces follow the model by themselves, and the event
 * handlers mostly just call the game.
 */
#include "games/shapes/tangram/tangram_level_loader.h"

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "data/content/level_manager.h"
#include "engine/base/random.h"
#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/kit/board_pointer.h"
#include "games/shapes/tangram/piece_controller.h"
#include "games/shapes/tangram/tangram_guide_manager.h"
#include "games/shapes/tangram/tangram_level_store.h"

namespace Tangram {

TangramLevelLoader* TangramLevelLoader::instance = nullptr;

TangramLevelLoader::TangramLevelLoader() : game_(std::make_unique<TangramGame>(engine::Random::Default(), 1)) {
  game_->onWin = [this] { OnWin(); };
  game_->onSound = [](TangramSound sound) {
    AudioManager::PlayOneShot(sound == TangramSound::Choice ? AudioId::audio_shape_Choice : AudioId::audio_shape_complete1);
  };
}

void TangramLevelLoader::OnWake() {
  BaseGameController::OnWake();
  instance = this;
  RegisterPieceTextures();
  auto* pointer = object().GetOrAddComponent<kit::BoardPointer>();
  pointer->onFrame = [this](const kit::PointerFrame& frame) {
    // Pointer frames are dropped until a level has been built.
    if (game_ && game_->HasLevel()) game_->OnPointer(frame);
  };
}

void TangramLevelLoader::OnDestroy() {
  // Another loader may have woken and taken the pointer before this one is destroyed; its entry
  // must stay.
  if (instance == this) instance = nullptr;
  BaseGameController::OnDestroy();
}

void TangramLevelLoader::OnStart() {
  // A layout already made through `LayOut` is kept. Without a main camera the areas stay as they
  // were and `init` still runs.
  if (!laidOut_) {
    if (engine::WorldCamera* camera = engine::WorldCamera::Main()) LayOut(*camera);
  }
  init();
}

void TangramLevelLoader::LayOut(engine::WorldCamera& camera) {
  // The whole view in world units. The shell's bar takes the top fifth, its buttons the
  // bottom seventh; the game area sits under the bar, the selection area under it.
  const float halfHeight = camera.halfViewHeight;
  const float halfWidth = halfHeight * camera.aspect();
  const float height = halfHeight * 2;
  const engine::Vector3 c = camera.transform().position();
  const float top = c.y + halfHeight - height * kTopBar;
  const float bottom = c.y - halfHeight + height * kBottomBar;
  const float gap = height * 0.02f;
  // The square takes the smaller of a width limit and a height limit, so it fits both narrow and
  // wide views. In a view 5 wide and 10 high with 6.5 free between the bars, the limits are 4.2
  // and 4.42, so the side is 4.2; after a gap of 0.2 the selection area gets 2.1.
  const float side = std::min(halfWidth * 2 * 0.84f, (top - bottom) * 0.68f);
  gameArea = {{c.x, top - side / 2, 0}, side, side};
  const float selectTop = top - side - gap;
  const float selectHeight = selectTop - bottom;
  selectArea = {{c.x, selectTop - selectHeight / 2, 0}, halfWidth * 2 * 0.94f, selectHeight};
  game_->area = TangramAreaUtils(gameArea, selectArea, {c.x + halfWidth, c.y + halfHeight, 0});
  laidOut_ = true;
}

void TangramLevelLoader::init() {
  if (!game_) return;
  const LevelData* level = TangramLevelStore::CurrentLevel();
  for (auto& piece : pieces_) {
    if (PieceController* p = piece.Get()) {
      // Released before the game is rebuilt: a piece still following its index would otherwise
      // take on the place of a new level's piece.
      p->Release();
      engine::Object::Destroy(&p->object());
    }
  }
  pieces_.clear();
  if (level == nullptr) {
    // The loader refuses unplayable levels before the scene loads; a scene opened without one
    // shows its empty board.
    DebugLog::LogError("tangram: no level to build");
    game_->controllers.clear();
    DrawGrid();
    return;
  }
  // This fills `controllers`, which `BuildPieces` walks, so it has to come first. The guide
  // restarts last, against the finished level.
  game_->init(*level, LevelManager::currentLevel, LevelManager::IsGuideLevel());
  DrawGrid();
  BuildPieces();
  if (guide != nullptr) {
    guide->game = game_.get();
    guide->Restart();
  }
}

void TangramLevelLoader::BuildPieces() {
  // One object per entry in the same order, so position i in `pieces_` matches position i in
  // `controllers`. Pieces keep that index, so the list must not be reordered without a rebuild.
  for (std::size_t i = 0; i < game_->controllers.size(); ++i) {
    const bool obstacle = game_->controllers[i].isObstacle;
    engine::Object* o = engine::Object::Create(
        (obstacle ? "obstaclePiece" + std::to_string(game_->controllers[i].index) : "Piece" + std::to_string(i)), piecePanel);
    auto* piece = o->AddComponent<PieceController>();
    piece->setPieceData(*game_, static_cast<int>(i));
    pieces_.push_back(piece);
  }
}

void TangramLevelLoader::DrawGrid() {
  if (gridPanel == nullptr) return;
  // `init` can run more than once, and without this the lines of the earlier grid would pile up
  // under the new ones.
  for (engine::Object* child : gridPanel->Children()) engine::Object::Destroy(child);
  const int cells = game_->area.cellCount();
  const Vector3 s = game_->area.getGameMainStartXY();
  const float w = game_->area.getGameMainWidth();
  const float c = game_->area.getGameMainScale();
  auto line = [&](engine::Vector3 from, engine::Vector3 to, float width) {
    auto* l = engine::Object::Create("GridLine", gridPanel)->AddComponent<engine::WorldLine>();
    l->SetPoints({from, to});
    l->SetWidth(width);
    l->SetColor(engine::Color::FromBytes(0xc9, 0xcf, 0xda));
    l->sortingOrder = -5;
  };
  // The bound is inclusive because n cells need n + 1 lines each way: 8 cells take 9. The first
  // and last form the border and are drawn thicker.
  for (int i = 0; i <= cells; ++i) {
    const float k = static_cast<float>(i) * c;
    const float width = i == 0 || i == cells ? 0.06f : 0.025f;
    line({s.x + k, s.y, 0}, {s.x + k, s.y + w, 0}, width);
    line({s.x, s.y + k, 0}, {s.x + w, s.y + k, 0}, width);
  }
}

void TangramLevelLoader::OnResetEvent(UIEvent&) {
  // A won level is not reset, which would disturb the board while the win is being reported.
  if (!game_ || !game_->HasLevel() || IsWon()) return;
  game_->refresh();
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // Moves the objects at once, without waiting for their own late update.
    if (PieceController* p = pieces_[i].Get()) p->Sync();
  }
  if (guide != nullptr) guide->Restart();
}

void TangramLevelLoader::OnHintEvent(UIEvent&) {
  if (game_ && game_->HasLevel()) game_->hint();
}

void TangramLevelLoader::OnSkipGuideEvent(UIEvent&) {
  if (game_) game_->skipNewbie();
}

void TangramLevelLoader::OnWin() { ReportWin(kWinDelaySeconds); }

}  // namespace Tangram
