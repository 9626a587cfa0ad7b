/*
 * Plays the finished path as canvas animation. A laid piece's stored name, width, point and
 * rotation are projected through the main camera into the container, where a copy of the piece
 * template is placed and steps through its kind's frames while popping. The container's own
 * animator then moves and shrinks all those copies together. Data must be set through InitData and
 * InitBodyImage before Init, and the templates registered before they are instantiated.
 */
#include "games/pathdraw/fill/fill_line_anima.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/motion/ease.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/world/camera.h"
#include "games/pathdraw/fill/fill_line_art.h"

// --- LineAnimaBodyImage ----------------------------------------------------------------------

LineAnimaBodyImage LineAnimaBodyImage::OfStyle(int style) {
  // Names are gathered in frame order because Pose picks a picture by its index in this list.
  auto frames = [style](fill::PieceKind kind) {
    std::vector<std::string> names;
    for (int f = 0; f < FillLineArt::kAnimaFrames; ++f) names.push_back(FillLineArt::AnimaSprite(style, kind, f));
    return names;
  };
  LineAnimaBodyImage set;
  set.Angle = frames(fill::PieceKind::Angle);
  set.End = frames(fill::PieceKind::End);
  set.Midlle = frames(fill::PieceKind::Middle);
  set.One = frames(fill::PieceKind::One);
  set.Start = frames(fill::PieceKind::Start);
  return set;
}

const std::vector<std::string>& LineAnimaBodyImage::Source(const std::string& name) const {
  if (name == "End") return End;
  if (name == "Middle") return Midlle;
  if (name == "One") return One;
  if (name == "Start") return Start;
  return Angle;
}

// --- LineAnimaPiece --------------------------------------------------------------------------

void LineAnimaPiece::Play(std::vector<std::string> shown) {
  frames = std::move(shown);
  auto* animator = object().GetOrAddComponent<engine::StateAnimator>();
  engine::StateGraph graph;
  engine::MotionClip clip;
  clip.name = kState;
  clip.length = kPopSeconds;
  // The clip holds a handle, not this, so a sample taken after the piece is destroyed does
  // nothing.
  clip.sample = [self = HandleAs<LineAnimaPiece>()](float time) {
    if (LineAnimaPiece* piece = self.Get()) piece->Pose(time);
  };
  graph.clips = {clip};
  graph.layers = {{std::string(engine::StateAnimator::kBaseLayer), {{kState, kState, 1}}, ""}};
  animator->SetGraph(std::move(graph));
  animator->Play(kState);
  // Applies the first frame and half scale at once, so the piece does not show at full size before
  // the animator's first sample.
  Pose(0);
}

void LineAnimaPiece::Pose(float time) {
  // Frames in equal parts of the pop; the piece grows from half its size past its own, and
  // settles back.
  const float t = std::clamp(time / kPopSeconds, 0.0f, 1.0f);
  if (!frames.empty()) {
    // With 6 frames, t = 0.5 gives frame 3; at t = 1 the product is 6, one past the end, so it is
    // capped at 5.
    const auto frame = std::min(frames.size() - 1, static_cast<std::size_t>(t * static_cast<float>(frames.size())));
    if (auto* image = object().GetComponent<engine::UIImage>()) image->sprite = frames[frame];
  }
  // The scale goes from 0.5 to 1.2 at t = 0.6, which is 0.18 s into the pop; settle then takes off
  // 0.2, ending at exactly 1.
  const float grow = 0.5f + 0.7f * engine::Evaluate(engine::Ease::OutQuad, std::min(1.0f, t / 0.6f));
  const float settle = t > 0.6f ? 0.2f * engine::Evaluate(engine::Ease::InOutQuad, (t - 0.6f) / 0.4f) : 0.0f;
  const float scale = grow - settle;
  transform().SetLocalScale({scale, scale, 1});
}

// --- LineAnima -------------------------------------------------------------------------------

void LineAnima::InitData(std::string pieceName, float pieceWidth, engine::Vector3 at, float rotation) {
  name = std::move(pieceName);
  width = pieceWidth;
  position = at;
  rotationZ = rotation;
}

void LineAnima::InitBodyImage(const LineAnimaBodyImage& set, const engine::Template& prefab, engine::Object* container) {
  // Only the address is kept, so the set must outlive this component's use of it; resizing the
  // controller's vector of sets can leave it dangling.
  body = &set;
  lineAnimaPrefab = prefab;
  parent = container ? container->handle() : engine::Handle<engine::Object>();
}

// Also returns nullptr when there is no main camera or the container has no RectTransform, since
// the placement needs both.
engine::Object* LineAnima::Init() {
  engine::Object* container = parent.Get();
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  if (body == nullptr || !lineAnimaPrefab || container == nullptr || camera == nullptr) return nullptr;
  engine::RectTransform* rect = container->rectTransform();
  if (rect == nullptr) return nullptr;
  // The laid piece's place and width, from the world into the container's canvas units.
  auto local = [&](engine::Vector3 world) {
    const engine::Vector3 s = camera->WorldToScreen(world);
    // A point that cannot be converted falls back to the container's local zero.
    return engine::ScreenToLocalPoint(*rect, {s.x, s.y}).value_or(engine::Vector2{});
  };
  const engine::Vector2 at = local(position);
  // The width is measured by projecting a second point one width to the right: x values of 50 and
  // 150 give 100 units, and the piece is made 104 wide.
  const engine::Vector2 side = local(position + engine::Vector3{width, 0, 0});
  // A little over a cell, so that neighbouring pieces leave no seam between them.
  const float size = std::abs(side.x - at.x) * 1.04f;
  engine::Object* piece = engine::Instantiate(lineAnimaPrefab, container);
  if (piece == nullptr) return nullptr;
  if (engine::RectTransform* r = piece->rectTransform()) {
    r->SetSizeDelta({size, size});
    r->SetAnchoredPosition(at);
  }
  piece->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, rotationZ));
  // The name selects the frames, and an unknown one gets the corner's; a template without
  // LineAnimaPiece is still placed, but does not pop.
  if (auto* pop = piece->GetComponent<LineAnimaPiece>()) pop->Play(body->Source(name));
  return piece;
}

// --- LineAnimationController -----------------------------------------------------------------

const LineAnimaBodyImage& LineAnimationController::GetLineAnimaBody(int idx) const {
  static const LineAnimaBodyImage none;
  if (body.empty()) return none;
  return body[static_cast<std::size_t>(std::clamp(idx, 0, static_cast<int>(body.size()) - 1))];
}

engine::Object* LineAnimationController::CreateForwardUICamera() {
  // The previous camera goes first; overwriting the handle would leave it drawing with nothing
  // here to delete it.
  DeleteForwardUICamera();
  engine::Object* camera = engine::Instantiate(ForwardUICamera, nullptr);
  forwardUICamera = camera ? camera->handle() : engine::Handle<engine::Object>();
  return camera;
}

void LineAnimationController::DeleteForwardUICamera() {
  if (engine::Object* camera = forwardUICamera.Get()) engine::Object::DestroyNow(camera);
  forwardUICamera.Reset();
}

// The container itself stays, ready for the next completion's pieces.
void LineAnimationController::Clear() {
  if (engine::Object* container = lineAnimaCont.Get())
    for (engine::Object* child : container->Children(true)) engine::Object::DestroyNow(child);
}

// --- LineNextLevelAnimaController ------------------------------------------------------------

void LineNextLevelAnimaController::OnWake() { animator = object().GetComponent<engine::StateAnimator>(); }

// Holds the container still until PlayAnimation is called.
void LineNextLevelAnimaController::OnStart() { StopAnimation(); }

void LineNextLevelAnimaController::PlayAnimation() {
  engine::StateAnimator* a = animator.Get();
  if (a == nullptr) return;
  // Undoes both halves of StopAnimation, which disables the animator and leaves its speed at 0.
  a->SetEnabled(true);
  a->Play(kState);
  a->speed = 1;
}

void LineNextLevelAnimaController::StopAnimation() {
  engine::StateAnimator* a = animator.Get();
  if (a == nullptr) return;
  a->speed = 0;
  a->SetEnabled(false);
}

bool LineNextLevelAnimaController::IsPlaying() const {
  const engine::StateAnimator* a = animator.Get();
  // A finished animation leaves the animator enabled at speed 1, so the state's end has to be
  // tested as well.
  return a != nullptr && a->enabled() && a->speed > 0 && !a->IsStateEnded();
}

// --- Templates -------------------------------------------------------------------------------

namespace FillLineAnimaTemplates {

void Register() {
  engine::Templates::Register(kPiece, [](engine::TemplateBuilder& b) {
    // The layer must be the one in the forward camera's culling mask, or that camera skips the
    // piece. The size is provisional, as Init replaces it with the measured one.
    b.Layer("ForwardUI").Size({100, 100}).With<engine::UIImage>([](engine::UIImage& image) {
      image.raycastTarget = false;
    });
    b.With<LineAnimaPiece>();
  });
  engine::Templates::Register(kForwardUICamera, [](engine::TemplateBuilder& b) {
    // The main camera's view, drawn after the shell's UI camera and only of the animation's
    // layer, over what the UI shows.
    b.Name("ForwardUICamera").Position({0, 0, -10}).With<engine::WorldCamera>([](engine::WorldCamera& camera) {
      camera.halfViewHeight = 9.6f;
      camera.depth = kForwardDepth;
      camera.clearsBackground = false;
      camera.cullingMask = engine::Layers::Mask(engine::Layers::ForwardUI);
    });
  });
}

void AddNextLevelAnimator(engine::Object& container) {
  auto* animator = container.AddComponent<engine::StateAnimator>();
  engine::StateGraph graph;
  engine::MotionClip clip;
  clip.name = LineNextLevelAnimaController::kState;
  clip.length = LineNextLevelAnimaController::kSeconds;
  clip.sample = [target = container.handle()](float time) {
    engine::Object* o = target.Get();
    if (o == nullptr) return;
    const float t = engine::Evaluate(engine::Ease::InOutQuad, std::clamp(time / LineNextLevelAnimaController::kSeconds, 0.0f, 1.0f));
    // Halfway, at 0.5 s, t is 0.5, so the scale is 0.7 and the height -20; the end is 0.4 and -40.
    // Positions are absolute, so the container is expected to start at local zero.
    const float scale = 1 + (LineNextLevelAnimaController::kEndScale - 1) * t;
    o->transform().SetLocalPosition({0, LineNextLevelAnimaController::kEndY * t, 0});
    o->transform().SetLocalScale({scale, scale, 1});
  };
  graph.clips = {clip};
  graph.layers = {{std::string(engine::StateAnimator::kBaseLayer),
                   {{LineNextLevelAnimaController::kState, LineNextLevelAnimaController::kState, 1}}, ""}};
  animator->SetGraph(std::move(graph));
  // Added after the animator, so that OnWake's lookup can find it; without one, playing and
  // stopping do nothing.
  container.AddComponent<LineNextLevelAnimaController>();
}

}  // namespace FillLineAnimaTemplates
