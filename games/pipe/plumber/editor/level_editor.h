// LevelEditor: the scene "plumber_editor", in which a designer makes pipe levels. It shows the
// editor's model (EditorBoard): cells, pipes, signs and connector lines, the palette of end
// pipes, the controls and the status line, and passes the designer's strokes, Control and Alt
// clicks, palette drags and buttons to it. The working file is "LevelData/_PLUMBER_TEMP.txt"
// in the app's data folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/text.h"
#include "games/pipe/plumber/model/editor_board.h"

namespace Plumber {

inline constexpr const char* kEditorScene = "plumber_editor";

class LevelEditor : public engine::Component {
 public:
  static LevelEditor* Instance();
  EditorBoard& Model() { return *model_; }

  // Set by the scene.
  engine::Object* linesRoot = nullptr;
  engine::Object* dragRoot = nullptr;
  engine::UIText* TextError = nullptr;
  engine::UIText* ButtonMixText = nullptr;
  engine::UIText* TextLevel = nullptr;
  engine::UIText* TextSize = nullptr;
  engine::Object* nodeOptions = nullptr;
  std::vector<engine::Object*> paletteEntries;  // source, destination
  std::vector<engine::Object*> colourToggles;   // by colour index

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnAppFocus(bool hasFocus) override;

  // Shows the model as it is now.
  void Sync();
  // The cell object of a cell number; nullptr when the board has no such cell.
  engine::Object* CellObject(int cell) const;
  int CellUnder(const engine::PointerEvent& event) const;

  // Palette drags, from a palette entry or from a placed end pipe.
  void BeginPaletteDrag(PipeKind kind, engine::Vector2 screen);
  void BeginPlacedDrag(int cell, engine::Vector2 screen);
  void MoveDrag(engine::Vector2 screen);
  void EndDrag(int cell);
  void SelectColour(int index);
  void StepSize(int delta);

 private:
  void SyncCells();
  void SyncPalette();
  void MakeDragImage(PipeKind kind, PipeColorType color, engine::Vector2 screen);

  std::unique_ptr<EditorBoard> model_;
  int changedToken_ = 0;
  std::vector<engine::Handle<engine::Object>> cells_;
  engine::Handle<engine::Object> dragImage_;
  bool syncing_ = false;
};

// Builds the editor scene, the game's templates and pictures first (the game's module registers
// it by name).
void BuildPlumberEditorScene();

}  // namespace Plumber
