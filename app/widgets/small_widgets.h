// Small components that view templates and games share: an image that takes its sprite by
// name from an atlas and can turn grey, the re-layout of a board's cell grid that hides empty
// columns, two spinning effects, a button that swaps its sprite with its enabled state, and a
// toggle whose label changes colour when it is on.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// A named set of sprites (pictures are drawn in code and named; an atlas says which names
// belong to it).
class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  SpriteAtlas(std::string name, std::set<std::string, std::less<>> sprites)
      : name_(std::move(name)), sprites_(std::move(sprites)) {}
  const std::string& name() const { return name_; }
  // The sprite of that name, or nothing when the atlas lacks it.
  std::optional<std::string> GetSprite(std::string_view spriteName) const;

 private:
  std::string name_;
  std::set<std::string, std::less<>> sprites_;
};

class StatuImage : public engine::Component {
 public:
  std::shared_ptr<const SpriteAtlas> spriteAtlas;
  // The grey look; a grayscale material by default.
  std::shared_ptr<engine::UIMaterial> material = DefaultGray();

  // The atlas's sprite of that name; nothing without an atlas or without the name.
  std::optional<std::string> GetSprite(std::string_view spriteName) const;
  // Shows the atlas's sprite as the image's override sprite; a sprite already shown under
  // that name is left alone, and a name the atlas lacks clears the override.
  void SetSprite(std::string_view spriteName);
  void SetGray(bool value);

  void OnWake() override;
  engine::UIImage* image() const { return img.Get(); }

 private:
  static std::shared_ptr<engine::UIMaterial> DefaultGray();
  engine::Handle<engine::UIImage> img;
};

// On the board group of a grid game: children are named with comma-separated fields whose
// second is the column number, each with a child "img" that is active when the cell is drawn.
class ResetGroupPosition : public engine::Component {
 public:
  engine::Handle<engine::GridLayoutGroup> gridLayoutGroup;
  float bigEmpty = 0;
  float smallEmpty = 0;

  // Centres the drawn columns (empty columns on the right shift the group right by half a
  // cell each, on the left shift it left) and sizes the cells for the columns left.
  void ResetPostion(int columnsCount);
  void ResizeCells(int n);
  bool IsColumnEmpty(int column) const;
};

// Spins about y at 100 degrees per second of game time.
class Rotate : public engine::Component {
 public:
  engine::Vector3 angle;
  void OnStart() override;
  void OnUpdate() override;
};

// Turns about its own forward axis at `speed` degrees per second.
class CRotate : public engine::Component {
 public:
  float speed = 0;
  void OnUpdate() override;
};

class ButtonSwitchSprite : public engine::Component {
 public:
  std::string spriteOn;
  std::string spriteOff;
  void SetButtonEnable(bool enable);
};

// Colours the label on its object by the toggle's state, from the first change on.
class ToggleTextColor : public engine::Component {
 public:
  engine::Handle<engine::Toggle> toggle;
  engine::Color normalColor = engine::Color::Black();
  engine::Color selectedColor = engine::Color::White();

  void OnWake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::UIText> text;
  std::optional<engine::SignalToken> token_;
};
