// An editor board over a fresh temporary data folder, with helpers for strokes and drops.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/core/core_log.h"
#include "games/pipe/plumber/model/editor_board.h"

namespace plumber_test {

using namespace Plumber;

// Gives a test an EditorBoard on its own temporary folder and turns short calls into the pointer
// and click events the editor expects. Open must come before the other helpers, which use the
// editor it creates. The recording is static and outlives an editor, so it is cleared both before
// and after a test.
class EditorTest : public ::testing::Test {
 public:
  void SetUp() override {
    PipeRecording::ResetForTests();
    folder = std::filesystem::temp_directory_path() /
             ("plumber_editor_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The editor goes before the recording is cleared and its folder deleted.
    editor.reset();
    PipeRecording::ResetForTests();
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  EditorBoard& Open() {
    editor = std::make_unique<EditorBoard>(folder);
    // Makes shuffles repeatable: a range of 0 to 4 gives 1, and 0 to 1 gives 0.
    editor->SetRandom([](int lo, int hi) { return hi - lo > 1 ? lo + 1 : lo; });
    editor->Start();
    return *editor;
  }
  // Press on the first cell, move through the others, release on the last.
  void Stroke(std::initializer_list<int> cells) {
    bool first = true;
    int last = -1;
    for (int cell : cells) {
      if (first) {
        editor->PointerDown(cell, PointerButton::Left, false, false);
        first = false;
      } else {
        editor->PointerEnter(cell, true, PointerButton::Left, false, false);
      }
      last = cell;
    }
    editor->PointerUp(last, PointerButton::Left, false, false);
  }
  void ControlClick(int a, int b) {
    editor->SetLeftControl(true);
    editor->Click(a, PointerButton::Left, false, true);
    editor->Click(b, PointerButton::Left, false, true);
    // Releasing Control drops a half-made choice, so the next pair starts afresh.
    editor->SetLeftControl(false);
  }
  void Drop(PipeKind kind, PipeColorType color, int cell) {
    editor->SelectColor(color);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(editor->BeginPaletteDrag(kind));
    editor->EndDrag(cell);
  }
  std::string ReadWorkingFile() const {
    std::ifstream in(editor->WorkingFilePath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  const std::vector<std::unique_ptr<PipeTile>>& PipesAt(int cell) const { return editor->CellAt(cell).pipes; }
  std::vector<Direction> Openings(int cell, size_t i = 0) const {
    const BasePipe& pipe = PipesAt(cell).at(i)->GetBasePipe();
    return pipe.GetDirections(pipe.CurrentFront());
  }

  std::filesystem::path folder;
  std::unique_ptr<EditorBoard> editor;
};

}  // namespace plumber_test
