/*
 * Turns one entry of the game's `controllers` list into scene objects and keeps them in step with
 * it. `setPieceData` builds the shadow, the mesh and the outline once and remembers the game and
 * the index; from then on `Sync` copies position, scale, drawing order, overlay and shadow state
 * from the model. Data flows one way, and nothing here changes the game. The game must outlive the
 * piece's use of it, or `Release` must cut the link first.
 */
#include "games/shapes/tangram/piece_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sprites.h"

namespace Tangram {

namespace {

engine::Color ToColor(PieceColour c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); }

std::vector<engine::Vector3> ToEngine(const std::vector<Vector3>& points) {
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (const Vector3& p : points) out.push_back({p.x, p.y, 0});
  return out;
}

const engine::Color kObstacle = engine::Color::FromBytes(0x8f, 0x94, 0x9e);
const engine::Color kOutline = engine::Color::FromBytes(255, 255, 255, 200);

}  // namespace

// Safe to repeat: the `Has` tests leave pictures that are already registered as they are.
void RegisterPieceTextures() {
  auto& sprites = engine::SpriteRegistry::Instance();
  if (!sprites.Has(PieceController::kPieceTexture)) {
    engine::SpriteInfo grain;
    grain.width = grain.height = 64;
    // The strokes lean 64 across, so k starts a full picture width to the left. Starting at 0
    // would leave the corner at (0, 0) bare.
    grain.paint = [](engine::PictureCanvas& c) {
      // Fine diagonal grain, light over the fill colour.
      for (int k = -64; k < 128; k += 16) c.Stroke({static_cast<float>(k), 64}, {static_cast<float>(k + 64), 0}, 3, {1, 1, 1, 0.16f});
    };
    sprites.Register(PieceController::kPieceTexture, grain);
  }
  if (!sprites.Has(PieceController::kHintTexture)) {
    engine::SpriteInfo hint;
    hint.width = hint.height = 64;
    hint.paint = [](engine::PictureCanvas& c) {
      // Bold stripes: a piece the hint placed for good.
      for (int k = -64; k < 128; k += 22) c.Stroke({static_cast<float>(k), 64}, {static_cast<float>(k + 64), 0}, 8, {1, 1, 1, 0.45f});
    };
    sprites.Register(PieceController::kHintTexture, hint);
  }
}

// `index` must lie within `controllers`, as it is used unchecked here. Call this once per
// component, since it creates a new shadow child and adds new renderers.
void PieceController::setPieceData(const TangramGame& game, int index) {
  game_ = &game;
  index_ = index;
  const TangramPiece& piece = game.controllers[static_cast<std::size_t>(index)];

  engine::Object* shadowObject = engine::Object::Create("outRectangle", &object());
  auto* shadow = shadowObject->AddComponent<engine::WorldMesh>();
  shadow->SetMesh(ToEngine(piece.pieceData.outRectangleVertexs), piece.pieceData.outRectangletriangles);
  shadow->material(0).color = ToColor(game.ShadowColourOf(piece));
  // Below the pieces, which use 10 to 41, and above the grid lines at -5.
  shadow->sortingOrder = 1;
  shadow->SetEnabled(false);
  shadow_ = shadow;

  auto* mesh = object().AddComponent<engine::WorldMesh>();
  mesh->SetMesh(ToEngine(piece.pieceData.vertexs), piece.pieceData.triangles);
  if (piece.isObstacle) {
    mesh->materials = {engine::Material{kObstacle, "", {1, 1}, {0, 0}}};
  } else {
    engine::Material fill{ToColor(game.ColourOf(piece)), "", {1, 1}, {0, 0}};
    engine::Material overlay{engine::Color::White(), kPieceTexture, {1, 1}, {0, 0}};
    // The order matters: `Sync` changes the texture of material 1, the overlay, and the fill must
    // stay at 0. An obstacle has a single material, which is how `Sync` knows to leave it alone.
    mesh->materials = {fill, overlay};
  }
  mesh->sortingOrder = 10;
  mesh_ = mesh;

  auto* outline = object().AddComponent<engine::WorldLine>();
  // The points are in the piece's own coordinates, so the outline moves and scales with the
  // object.
  outline->worldSpace = false;
  outline->closed = true;
  outline->SetPoints(ToEngine(piece.pieceData.vertexs));
  outline->SetColor(kOutline);
  outline->sortingOrder = 11;
  outline_ = outline;
  Sync();
}

void PieceController::OnLateUpdate() { Sync(); }

void PieceController::Sync() {
  // The pointer is null before `setPieceData` and after `Release`, and the index is tested because
  // the list can be cleared or rebuilt with fewer pieces.
  if (game_ == nullptr || static_cast<std::size_t>(index_) >= game_->controllers.size()) return;
  const TangramPiece& piece = game_->controllers[static_cast<std::size_t>(index_)];
  object().transform().SetPosition({piece.position.x, piece.position.y, 0});
  object().transform().SetLocalScale({piece.scale, piece.scale, 1});
  const bool held = game_->HeldPiece() == index_;
  const bool hinted = std::find(game_->hintedIndex.begin(), game_->hintedIndex.end(), index_) != game_->hintedIndex.end();
  if (auto* mesh = mesh_.Get()) {
    // The held piece over every other; the placed ones over those in their slots.
    mesh->sortingOrder = held ? 40 : piece.isInSelectedArea() ? 10 : 20;
    // The texture is set when the hinted state flips, in either direction, and not on every frame.
    if (hinted != hinted_ && mesh->materials.size() > 1) mesh->materials[1].texture = hinted ? kHintTexture : kPieceTexture;
  }
  hinted_ = hinted;
  if (auto* outline = outline_.Get()) {
    // One step above its own mesh gives 11 in the slot, 21 when placed and 41 when held, so the
    // held mesh at 40 still covers the seams of the others.
    outline->sortingOrder = (mesh_.Get() ? mesh_.Get()->sortingOrder : 10) + 1;
    // A line's width is in world units whatever the object's scale: a thin seam at any size.
    outline->SetWidth(0.03f);
  }
  if (auto* shadow = shadow_.Get()) {
    // A child of the piece, drawn at its scale, standing where the piece would snap to.
    shadow->object().transform().SetPosition({piece.shadowPosition.x, piece.shadowPosition.y, 0});
    shadow->object().transform().SetLocalScale({1, 1, 1});
    // The model's flag is not enough: the piece must also be the held one, so letting go hides the
    // shadow at the next `Sync`.
    const bool show = held && piece.shadowVisible;
    if (shadow->enabled() != show) shadow->SetEnabled(show);
  }
}

}  // namespace Tangram
