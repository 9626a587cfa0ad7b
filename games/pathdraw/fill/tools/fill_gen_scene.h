// FillGenScene: the fill level design tool, opened with `--scene FillGen`. The designer picks a
// side, clicks cells through their kinds (normal, blocked, cross, hole, start), solves, and
// exports the solved level as a line of the section file "fill/levels.txt" in the data folder.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "games/pathdraw/fill/model/fill_gen_design.h"

namespace engine {
class Object;
class UIText;
class UIImage;
}  // namespace engine

class FillGenController : public engine::Component {
 public:
  static constexpr const char* kSectionFile = "fill/levels.txt";

  void OnStart() override;

  void onSetOk(int length);
  void sovle();
  void close();
  void reset();
  // Appends the solved design to the section file; false (with the message shown) otherwise.
  bool exportLevel();
  void OnCellClicked(int index);

  const fill::FillGenDesign& Design() const { return design; }
  const std::string& Message() const { return message; }
  // The result lines drawn so far (cell indices), for the tests.
  const std::vector<std::vector<int>>& DrawnLines() const { return drawn; }
  engine::Object* CellButton(int index) const;

  engine::Object* canvas = nullptr;
  engine::UIText* toast = nullptr;

 private:
  void BuildBoard();
  void Show(const std::string& text);
  void Paint(int index);
  engine::Routine ShowResult(std::vector<int> result);

  fill::FillGenDesign design;
  engine::Object* board = nullptr;
  std::vector<engine::Object*> cells;
  std::vector<engine::Object*> lineObjects;
  std::vector<std::vector<int>> drawn;
  std::string message;
  engine::RoutineHandle showing;
};

namespace FillGenScene {
void Build();
}  // namespace FillGenScene
