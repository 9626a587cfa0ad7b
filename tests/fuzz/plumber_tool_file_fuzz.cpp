// The pipe editor's working file ("LevelData/_PLUMBER_TEMP.txt" in the data folder) as the
// editor reads it at its start: the first stored levels opened on the editor's board, turned
// back to their targets and checked (or mixed when they pass). The file lies in a folder of
// this process's own, written afresh for every input.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/pipe/plumber/model/editor_board.h"
#include "games/pipe/plumber/model/pipe_recording.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Made once and kept to the end of the process (it is removed at exit).
const std::filesystem::path& Folder() {
  static const std::filesystem::path* const folder = [] {
    auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("plumber_tool_file_fuzz_" + std::to_string(::getpid())));
    std::filesystem::create_directories(*path);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Folder(), ec);
    });
    return path;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  Plumber::PipeRecording::ResetForTests();
  Plumber::EditorBoard editor(Folder());
  const std::filesystem::path path = editor.WorkingFilePath();
  std::filesystem::remove_all(path.parent_path());
  std::filesystem::create_directories(path.parent_path());
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  editor.SetRandom([](int lo, int hi) { return hi - lo > 1 ? lo + 1 : lo; });
  editor.Start();
  // The first stored levels (and the empty place after them): a level is a level, however
  // many the file holds, and each one opened costs a check of its board.
  const int stored = static_cast<int>(editor.WorkingSection().Levels.size());
  for (int id = 0; id <= std::min(stored, 3); ++id) {
    editor.SelectLevel(id);
    editor.BtnRecoverToTarget();
    editor.OnBtnMix();
  }
  return 0;
}
