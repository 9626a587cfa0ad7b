/*
 * Reads and saves a level tool's file through the data folder and drives the panel that browses
 * its levels. ToolFile::Read sets or clears problem_, and Save refuses while it is set, so the
 * lock reflects the last Read. The panel's operations change currentLevel or the helper's list and
 * then call RefreshLevel, which announces the level, shows any problem and updates the label and
 * dropdown state.
 */
#include "games/kit/level_tool_file.h"

#include <fmt/format.h>

#include "app/base/timer.h"
#include "engine/core/object.h"
#include "engine/io/data_folder.h"

namespace kit {

ToolFile::ToolFile(std::string name) : name_(std::move(name)) {
  auto full = engine::DataFolder::Default().FullPath(name_);
  // A name that does not resolve is kept as it is, so that messages still have something to show.
  fullName_ = full ? full->string() : name_;
}

cli::FileRead ToolFile::Read() {
  // Each read decides the lock anew: once the file can be read again, saving works again.
  problem_.clear();
  auto full = engine::DataFolder::Default().FullPath(name_);
  if (!full) {
    problem_ = fmt::format("cannot read {}: not a path in the data folder; nothing is saved over it", name_);
    DebugLog::LogError(problem_);
    return {cli::FileRead::State::Unreadable, {}, "not a path in the data folder"};
  }
  fullName_ = full->string();
  cli::FileRead read = cli::ReadFile(*full);
  if (read.state == cli::FileRead::State::Unreadable) {
    problem_ = fmt::format("cannot read {}: {}; nothing is saved over it", fullName_, read.problem);
    DebugLog::LogError(problem_);
  }
  return read;
}

bool ToolFile::Save(std::string_view text) {
  if (locked()) {
    DebugLog::LogError("not saved: " + problem_);
    return false;
  }
  return engine::DataFolder::Default().WriteText(name_, text);
}

// Does not look at the lock, since it writes under another name.
bool ToolFile::KeepAside(std::string_view suffix, std::string_view text) const {
  return engine::DataFolder::Default().WriteText(name_ + std::string(suffix), text);
}

std::string SaveLevelLine(ToolFile& file, const std::string& line, const AppendLevelLine& append,
                          std::string_view asideSuffix) {
  // Read again on each call, so the line is added to what the file holds now.
  const cli::FileRead read = file.Read();
  if (file.locked()) return file.problem();
  std::optional<std::string> existing;
  // A missing file stays nullopt, while an empty one is passed to append as an empty text.
  if (read.state == cli::FileRead::State::Read) existing = read.text;
  bool setAside = false;
  const std::string text = append(existing, line, setAside);
  if (setAside && existing) {
    file.KeepAside(asideSuffix, *existing);
    DebugLog::LogError(
        fmt::format("{} does not read as level lines; kept aside as {}{}", file.fullName(), file.name(), asideSuffix));
  }
  if (!file.Save(text)) return "The level file cannot be written";
  return {};
}

// The index counts from 0 and the text from 1: index 0 gives "Level 1 refused".
std::string RefusedLevelText(int index, std::string_view why) {
  return fmt::format("Level {} refused: {}", index + 1, why);
}

}  // namespace kit

void BaseLevelPreviewController::OnStart() {
  Timer::RunAfterDelay(this, 0.1f, [this] { InitLevel(); });
}

void BaseLevelPreviewController::InitLevel() {
  // Starts at the last level, where AppendLevelData puts new ones; without levels this is -1.
  currentLevel = Count() - 1;
  RefreshLevel();
}

void BaseLevelPreviewController::PreviewLevel() {
  if (currentLevel <= 0) return;  // the first level, or an empty file
  --currentLevel;
  RefreshLevel();
}

void BaseLevelPreviewController::NextLevel() {
  if (currentLevel + 1 >= Count()) return;
  ++currentLevel;
  RefreshLevel();
}

void BaseLevelPreviewController::DeleteCurrentLevel() {
  int count = Count();
  if (count == 0) return;
  levelDataHelper->DeleteLevel(currentLevel);
  // count is from before the deletion. Of 5 levels, deleting index 4 moves to 3, while deleting
  // index 2 stays at 2, now the level that followed; deleting the only level gives -1.
  if (currentLevel >= count - 1) currentLevel = count - 2;
  RefreshLevel();
}

void BaseLevelPreviewController::ShowLevelHint() {
  if (levelHintEvent) levelHintEvent();
}

void BaseLevelPreviewController::Back() {
  if (backEvent) backEvent();
}

void BaseLevelPreviewController::LevelUndo() {
  if (levelUndoEvent) levelUndoEvent();
}

void BaseLevelPreviewController::ShowToast(const std::string& text) {
  textToast = text;
  toastVisible = true;
  // Only the latest toast hides itself; an earlier one's timer must not cut a newer one short.
  std::uint64_t serial = ++toastSerial_;
  // A toast at 0 s gets serial 1 and another at 1 s serial 2; the first timer, at 1.5 s, finds 2
  // and does nothing, and the second hides the text at 2.5 s.
  Timer::RunAfterDelay(this, 1.5f, [this, serial] {
    if (serial == toastSerial_) HideToast();
  });
}

void BaseLevelPreviewController::ShowNotice(const std::string& text) {
  textToast = text;
  toastVisible = true;
  ++toastSerial_;  // no earlier toast's timer hides it
}

void BaseLevelPreviewController::LevelOrderSetting() {
  if (levelOrderSetting == nullptr) {
    // The leading :: is needed because this method has the same name as the component's class.
    levelOrderSetting = object().AddComponent<::LevelOrderSetting>();
    levelOrderSetting->onCancelEvent = [this] { levelOrderSetting->visible = false; };
    levelOrderSetting->onPositiveEvent = [this] { OnOrderConfirmed(); };
  }
  levelOrderSetting->visible = true;
  // Filled in on every opening, since the dialog is made once and the levels may have changed
  // since.
  levelOrderSetting->orderOptions = levelList;
  levelOrderSetting->orderValue = currentLevel;
}

void BaseLevelPreviewController::OnQuickDropdownChanged(int value) {
  // RefreshLevel writes currentLevel to the dropdown's value; should the widget report that back,
  // this ends the round.
  if (value == currentLevel) return;
  if (value < 0 || value >= Count()) {
    DebugLog::Log(fmt::format("no level {} in a file of {}", value, Count()));
    return;
  }
  currentLevel = value;
  RefreshLevel();
}

void BaseLevelPreviewController::OnOrderConfirmed() {
  if (levelOrderSetting == nullptr) return;
  levelOrderSetting->visible = false;
  int chosen = levelOrderSetting->orderValue;
  if (chosen == currentLevel || levelDataHelper == nullptr) return;
  if (chosen < 0 || chosen >= Count() || currentLevel < 0 || currentLevel >= Count()) {
    DebugLog::Log(fmt::format("cannot swap level {} with level {} in a file of {}", currentLevel, chosen, Count()));
    return;
  }
  levelDataHelper->ChangeLevelOrder(currentLevel, chosen);
  // The two levels were swapped, so the one on show now sits at chosen; following it keeps the
  // same level on the panel.
  currentLevel = chosen;
  RefreshLevel();
}

void BaseLevelPreviewController::RefreshLevel() {
  // Hides the old text first, so that a notice raised below stays visible.
  HideToast();
  if (levelDataChangeEvent) levelDataChangeEvent(currentLevel);
  if (levelDataHelper != nullptr) {
    // The file's problem goes before the level's, because a file that cannot be read gives no
    // levels to check.
    if (const std::string& problem = levelDataHelper->FileProblem(); !problem.empty()) {
      ShowNotice(problem);
    } else if (const std::string why = levelDataHelper->Refusal(currentLevel); !why.empty()) {
      ShowNotice(kit::RefusedLevelText(currentLevel, why));
    }
  }
  int count = Count();
  if (count == 0) {
    textLevel = fmt::format("Level:{}/{}", 0, 0);
    levelList.clear();
    if (levelOrderSetting) levelOrderSetting->orderOptions.clear();
    return;
  }
  textLevel = fmt::format("Level:{}/{}", currentLevel + 1, count);
  // The options depend only on the count, so a swap leaves them alone, and going from 5 levels to
  // 4 rebuilds them as "1" to "4".
  if (static_cast<int>(levelList.size()) != count) {
    levelList.clear();
    for (int i = 1; i <= count; ++i) levelList.push_back(std::to_string(i));
  }
  quickDropdownValue = currentLevel;
}
