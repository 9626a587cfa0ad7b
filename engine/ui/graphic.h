// Graphics: the UI widgets that draw (images, texts, lines) and that the pointer can hit.
//
// Every graphic draws in the draw phase into the frame's draw list, in screen pixels, from its
// rectangle mapped through its canvas (images and lines follow rotation; texts are drawn
// upright in the screen bounds of their rectangle). Its colour is multiplied by the tint of a selectable's
// colour transition, by its material's colour and by the alpha of the canvas groups above it.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/ui_component.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_math.h"

namespace engine {

class Canvas;
class RectTransform;

// A shared look for graphics: a colour applied over theirs, and a grey switch (a disabled or
// locked look). Graphics share a material by pointer; changing it changes all of them, and
// `Clone` gives one graphic its own copy.
struct UIMaterial {
  std::string name = "Default";
  Color color = Color::White();
  bool grayscale = false;
  int renderQueue = 3000;
  std::shared_ptr<UIMaterial> Clone() const { return std::make_shared<UIMaterial>(*this); }
};

// What a graphic needs to emit its commands: where its rectangle is on the screen.
struct UiDrawContext {
  DrawList* list = nullptr;
  // The graphic's own rectangle (local, relative to its pivot) and the map from that space
  // to screen pixels with y up.
  UiRect rect;
  Affine2 toScreen;
  float screenHeight = 0;  // to flip y into the draw list's y-down space
  float alpha = 1;         // canvas group alpha down to this graphic
  float canvasScale = 1;   // screen pixels per canvas unit (for font sizes, line widths)

  // The screen rectangle (y down) of a local rectangle, when the map keeps it axis-aligned.
  RectF ToScreenRect(const UiRect& local) const;
  Point2 ToScreenPoint(Vector2 local) const;
  // The rotation of the map in degrees clockwise on screen, and whether it mirrors (taken as
  // a flip along x before the rotation).
  float RotationDegrees() const;
  bool FlipsX() const;
};

class Graphic : public UiComponent {
 public:
  Graphic() : UiComponent(UiKind::Graphic) {}
  Color color = Color::White();
  // Whether the pointer can hit this graphic.
  bool raycastTarget = true;
  // nullptr: the default look.
  std::shared_ptr<UIMaterial> material;

  // The colour drawn: colour x tint x material colour, with the canvas group alpha applied by
  // the caller. Grey when the material asks for it.
  Color EffectiveColor() const;
  // Set by a selectable's colour transition.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }

  // The rectangle of this graphic in its own local space.
  UiRect rect() const;
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Appends the graphic's commands.
  virtual void Emit(const UiDrawContext& context) = 0;
  // The size the graphic would like in layouts (an image's sprite size, a text's measure).
  virtual Vector2 PreferredSize() const { return {0, 0}; }
  // Whether a point of the local space counts as a hit; `rect` is the graphic's own rect.
  // The whole rectangle by default.
  virtual bool HitsLocalPoint(Vector2 local, const UiRect& rect) const { return rect.Contains(local); }

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
