// The one-stroke level designer, a scene of the build opened with `--scene OneStrokeLevelGenerator`.
// The full 9 x 9 grid of numbered node places; two number fields and the controls load (chapter,
// level), direction (start, end), trigger (node), wormhole (two nodes), undo, clear and save. A
// press on a node adds one line of the solution stroke. The rules are the model's
// OneStroke::OneStrokeDesigner; the chapter files are OneStrokeLevelStore's, in the data folder,
// each level checked by the game before the designer opens or saves it.
// Four more buttons try out the coin and sprite fly animations through the shell's FlyRoutes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/tween.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"
#include "games/pathdraw/onestroke/model/onestroke_area.h"
#include "games/pathdraw/onestroke/model/onestroke_designer.h"

namespace engine {
class InputField;
class Object;
class UIImage;
class UILineRenderer;
class UIText;
}  // namespace engine

class OneStrokeLevelGenerator;

// A node place of the designer: its picture by state, its number, the pulse of the stroke's end.
class OnstrokeGeneratorNodeController : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::UIImage* statusImage = nullptr;
  engine::UIImage* animImage = nullptr;
  engine::UIText* index = nullptr;
  int nodeIndex = 0;
  engine::Tween tween;

  void Show(const OneStroke::OnstrokeGeneratorNodeView& view, bool pulsing);
  void OnPointerDown(engine::PointerEvent& event) override;
};

// The lines between two places of the designer, the thin guide line and the arrow.
class OneStrokeGeneratorLinesView : public engine::Component {
 public:
  std::vector<engine::UILineRenderer*> lines;
  engine::UILineRenderer* grayLineRenderer = nullptr;
  engine::UIImage* arrow = nullptr;

  void Show(const OneStroke::OneStrokeGeneratorLines& set, const OneStroke::OneStrokeAreaUtils& area);

 private:
  int shownCount_ = -1;
};

class OneStrokeLevelGenerator : public engine::Component {
 public:
  static inline const char* const kSceneName = "OneStrokeLevelGenerator";
  static constexpr float kToastSeconds = 3.0f;

  std::unique_ptr<OneStroke::OneStrokeDesigner> designer;
  OneStroke::OneStrokeAreaUtils area;
  engine::Object* nodesPanel = nullptr;
  engine::Object* nodeLinesPanel = nullptr;
  engine::Object* triggerButton = nullptr;
  engine::Object* wormHoleButton = nullptr;
  engine::Object* directionButton = nullptr;
  engine::Object* undoButton = nullptr;
  engine::UIText* level = nullptr;
  engine::UIText* toast = nullptr;
  engine::InputField* input1 = nullptr;
  engine::InputField* input2 = nullptr;
  std::map<int, OnstrokeGeneratorNodeController*> nodeControllers;
  std::map<std::string, OneStrokeGeneratorLinesView*> nodeLines;
  // The sprite of the sprite-animation test.
  std::string oneSpriteAnim = OneStrokeSprites::kNormalStart;

  static OneStrokeLevelGenerator* instance();

  void OnWake() override;
  void OnStart() override { Sync(); }
  void OnDestroy() override;

  void load();
  void setDirection();
  void setTrigger();
  void setWormHole();
  void unDo();
  void clear();
  void save();
  void gotoIndex(int nodeIndex);

  // The fly-animation tests: 50, 200 and 1500 coins (a small, middle and large burst) from the
  // screen's centre to (5, 8), and one sprite hopping at the centre.
  static constexpr engine::Vector3 kFlyStart{0, 0, 0};
  static constexpr engine::Vector3 kFlyEnd{5, 8, 0};
  void playLevel1() { playCoins(50); }
  void playLevel2() { playCoins(200); }
  void playLevel3() { playCoins(1500); }
  void playOneImage();

  // Shows the designer's state: title, toast, buttons, node pictures, lines.
  void Sync();

  // Builds the designer's scene (the game's module registers it under kSceneName).
  static void BuildScene();

 private:
  void showToast(const std::string& message);
  void cancelToast();
  void playCoins(int number);
  // The designer's chapter files. A chapter that cannot be read, or that holds a level the
  // game's check refuses, is opened as a new one and never saved over (its reason is kept).
  std::optional<OneStroke::OneStrokeChapterData> LoadChapter(int chapter);
  bool SaveChapter(const OneStroke::OneStrokeChapterData& chapter);
  // Shows, once, why a chapter was not read or saved.
  void ShowNotice();
  int toastSerial_ = 0;
  std::map<int, std::string> lockedChapters_;
  std::string notice_;
};
