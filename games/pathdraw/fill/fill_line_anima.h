// The fill path's completion animation: every laid piece of the path carries a `LineAnima`,
// which at completion makes an animation piece of the matching picture of an animation set
// (`LineAnimaBodyImage`) in the animation canvas; the canvas's `LineAnimationController` keeps
// the sets, the piece template and the forward camera that draws the canvas over the shell's
// views; `LineNextLevelAnimaController` plays the container's next-level animation.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/templates.h"
#include "games/pathdraw/fill/model/fill_line_pieces.h"

namespace engine {
class Object;
class StateAnimator;
class WorldCamera;
}  // namespace engine

// One animation set: the frames of each piece kind (the template names of the line pieces).
struct LineAnimaBodyImage {
  std::vector<std::string> Angle, End, Midlle, One, Start;

  // The set of a line style, from the pictures of fill_line_art.h.
  static LineAnimaBodyImage OfStyle(int style);
  // The frames for a piece name: "Angle", "End", "Middle", "One", "Start"; any other name
  // takes the corner's.
  const std::vector<std::string>& Source(const std::string& name) const;
};

// The animation piece made from a laid piece: its picture steps through the set's frames while
// it pops up to its size.
class LineAnimaPiece : public engine::Component {
 public:
  static constexpr const char* kState = "Pop";
  static constexpr float kPopSeconds = 0.3f;

  // Shows `frames` one after the other over the pop, and starts it.
  void Play(std::vector<std::string> frames);
  const std::vector<std::string>& Frames() const { return frames; }

 private:
  void Pose(float time);
  std::vector<std::string> frames;
};

// On every laid piece of the path: what its animation piece needs.
class LineAnima : public engine::Component {
 public:
  engine::Template lineAnimaPrefab;
  const LineAnimaBodyImage* body = nullptr;
  std::string name;
  float width = 0;
  engine::Vector3 position;  // the laid piece's point, in world units
  float rotationZ = 0;
  engine::Handle<engine::Object> parent;

  void InitData(std::string pieceName, float pieceWidth, engine::Vector3 at, float rotation);
  void InitBodyImage(const LineAnimaBodyImage& set, const engine::Template& prefab, engine::Object* container);
  // Makes the animation piece under `parent`, over the laid piece. Returns it (nullptr without
  // a set, a template or a parent).
  engine::Object* Init();
};

// On the animation canvas.
class LineAnimationController : public engine::Component {
 public:
  std::vector<LineAnimaBodyImage> body;  // one per line style, in the styles' order
  engine::Template lineAnimaPrefab;
  engine::Handle<engine::Object> lineAnimaCont;
  engine::Template ForwardUICamera;
  engine::Handle<engine::Object> forwardUICamera;

  const LineAnimaBodyImage& GetLineAnimaBody(int idx) const;
  // A copy of the camera template, remembered (one at a time) and returned.
  engine::Object* CreateForwardUICamera();
  void DeleteForwardUICamera();
  // Destroys every animation piece.
  void Clear();
};

// On the container of the animation pieces: its animator shrinks the finished path into the
// free middle of the settlement panel that opens after it.
class LineNextLevelAnimaController : public engine::Component {
 public:
  static constexpr const char* kState = "NextLevel";
  static constexpr float kSeconds = 1.0f;
  // Where the container ends (its height in canvas units from its start) and its scale there.
  static constexpr float kEndY = -40.0f;
  static constexpr float kEndScale = 0.4f;

  engine::Handle<engine::StateAnimator> animator;

  void OnWake() override;
  void OnStart() override;
  void PlayAnimation();
  void StopAnimation();
  bool IsPlaying() const;
};

namespace FillLineAnimaTemplates {
constexpr const char* kPiece = "Fill/LineAnima";
constexpr const char* kForwardUICamera = "Fill/ForwardUICamera";
// The camera depth of the forward camera: above the shell's UI camera.
constexpr float kForwardDepth = 20;
void Register();
// The state graph of the next-level animation on `container`.
void AddNextLevelAnimator(engine::Object& container);
}  // namespace FillLineAnimaTemplates
