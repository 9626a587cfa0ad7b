// The game-independent half of the in-build level tools.
//
// kit::ToolFile is a tool's working file in the app's data folder: read once, saved through a
// temporary file and a rename (the data folder's writes), and left alone when it is there but
// cannot be read (a folder, no permission): the tool says so and every save is refused, so the
// designer's file is never replaced by an empty one.
//
// BaseLevelDataHelper<L> is a level file that a designer fills with generated levels, browses
// one by one, reorders and prunes; every level it reads or is given goes through the game's own
// level check (CheckLevel) before a board is built from it. BaseLevelPreviewController is the
// browser panel's behaviour, with its reorder dialog (LevelOrderSetting). Each game's tool
// supplies the file name and the check, draws the level the panel announces (CheckedLevel) and
// binds the panel's state to its scene's widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "data/content/level_loader.h"
#include "engine/core/component.h"
#include "games/kit/cli/cli_args.h"

namespace kit {

class ToolFile {
 public:
  // `name`: the file's name or relative path inside the app's data folder.
  explicit ToolFile(std::string name);

  // Reads the file. A missing one reads as Missing (nothing is made); one that cannot be read
  // is logged and locks this object: problem() says why, Save refuses.
  cli::FileRead Read();
  // Replaces the file atomically; false, logged, when locked or when the write fails.
  bool Save(std::string_view text);
  // Writes `text` beside the file as "<name><suffix>" (a copy of a file that does not parse).
  bool KeepAside(std::string_view suffix, std::string_view text) const;

  const std::string& name() const { return name_; }
  // The full path, for the log and the designer.
  const std::string& fullName() const { return fullName_; }
  bool locked() const { return !problem_.empty(); }
  // What the tool shows while locked: "cannot read <path>: <why>; nothing is saved over it".
  const std::string& problem() const { return problem_; }

 private:
  std::string name_;
  std::string fullName_;
  std::string problem_;
};

// Adds a level line to a tool's file of level lines. `append` makes the new text from the old
// (none when the file is missing) and sets its flag when the old text does not read as level
// lines: the old text is then kept beside as "<name><asideSuffix>" and the new one starts
// afresh. A file that cannot be read is left alone. Empty when saved, else why not.
using AppendLevelLine =
    std::function<std::string(const std::optional<std::string>& existing, const std::string& line, bool& setAside)>;
std::string SaveLevelLine(ToolFile& file, const std::string& line, const AppendLevelLine& append,
                          std::string_view asideSuffix);

// The text a preview shows for a level the game's check refused.
std::string RefusedLevelText(int index, std::string_view why);

// A level file's text as the tools read it: the JSON text of a LevelList<L> (an empty text is
// no levels). None, with the reason in `error`, when it is not one. The levels are not checked
// here: the game's check is the helper's.
template <class L>
std::optional<LevelList<L>> ReadLevelFile(std::string_view text, std::string& error) {
  if (text.empty()) return LevelList<L>{};
  try {
    if (auto parsed = JsonHelper::Deserialize<LevelList<L>>(text)) return *parsed;
    return LevelList<L>{};
  } catch (const JsonError& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace kit

class ILevelDataHelper {
 public:
  virtual ~ILevelDataHelper() = default;
  virtual int GetLevelCount() = 0;
  virtual void DeleteLevel(int index) = 0;
  virtual void ChangeLevelOrder(int index, int newValue) = 0;
  virtual bool SaveLevelData() = 0;
  // Why the level at `index` cannot be played (the game's check), empty when it can.
  virtual std::string Refusal(int index) const = 0;
  // Why the file cannot be used (it cannot be read), empty when it can.
  virtual const std::string& FileProblem() const = 0;
};

// One level file: the JSON text of a LevelList<L>; an empty or missing file means no levels.
template <class L>
class BaseLevelDataHelper : public engine::Component, public ILevelDataHelper {
 public:
  LevelList<L> levelList;
  std::string levelFileName;  // the full path, for the log and the designer

  // The file's name or relative path inside the app's data folder.
  virtual std::string GetLevelDataName() = 0;
  // The game's own level check: why the level cannot be played, empty when it can.
  virtual std::string CheckLevel(const L& level) const = 0;

  // Reads the file, creating an empty one when it is missing. A file that cannot be read is
  // left as it is: the tools show FileProblem() and save nothing. A file that does not parse
  // is kept beside as "<name>.unreadable" before the tool starts from no levels, so that a
  // save cannot destroy the designer's work. Each level the game's check refuses is logged;
  // it stays in its place (a save writes it back as it was) and CheckedLevel gives none.
  void OnStart() override {
    file_ = std::make_unique<kit::ToolFile>(GetLevelDataName());
    levelFileName = file_->fullName();
    levelList = LevelList<L>{};
    kit::cli::FileRead read = file_->Read();
    DebugLog::Log("levelFileName:" + levelFileName);
    if (read.state == kit::cli::FileRead::State::Unreadable) return;
    if (read.state == kit::cli::FileRead::State::Missing) {
      file_->Save("");
      return;
    }
    std::string error;
    std::optional<LevelList<L>> parsed = kit::ReadLevelFile<L>(read.text, error);
    if (!parsed) {
      DebugLog::LogError("the level file " + levelFileName + " does not parse (" + error + "); kept as " +
                         file_->name() + ".unreadable");
      file_->KeepAside(".unreadable", read.text);
      return;
    }
    levelList = std::move(*parsed);
    for (int i = 0; i < GetLevelCount(); ++i) {
      const std::string why = Refusal(i);
      if (!why.empty()) DebugLog::LogError("level " + std::to_string(i + 1) + " of " + levelFileName + " is refused: " + why);
    }
  }

  // Appends a level that passes the game's check and saves; a refused one is logged and not
  // added. Empty when saved, else why not.
  std::string AppendLevelData(const L& level) {
    std::string why = FileProblem();
    if (why.empty()) why = CheckLevel(level);
    if (!why.empty()) {
      DebugLog::LogError("the level is not saved to " + levelFileName + ": " + why);
      return why;
    }
    levelList.list.push_back(level);
    if (!SaveLevelData()) {
      levelList.list.pop_back();
      return "cannot save the level file " + levelFileName;
    }
    return {};
  }

  bool SaveLevelData() override {
    if (file_ == nullptr) return false;
    if (file_->Save(JsonHelper::ToJson(levelList))) return true;
    DebugLog::LogError("cannot save the level file " + levelFileName);
    return false;
  }

  void DeleteLevel(int index) override {
    if (!Valid(index)) return;
    levelList.list.erase(levelList.list.begin() + index);
    SaveLevelData();
  }

  // Exchanges the two levels (a swap, not a move) and saves.
  void ChangeLevelOrder(int currentIndex, int newIndex) override {
    if (!Valid(currentIndex) || !Valid(newIndex)) return;
    std::swap(levelList.list[static_cast<std::size_t>(currentIndex)], levelList.list[static_cast<std::size_t>(newIndex)]);
    SaveLevelData();
  }

  int GetLevelCount() override { return static_cast<int>(levelList.list.size()); }
  const L& GetLevelData(int index) const { return levelList.list.at(static_cast<std::size_t>(index)); }
  const std::vector<L>& GetLevelList() const { return levelList.list; }

  // The level at `index` when it passes the game's check; none when it is refused or missing.
  const L* CheckedLevel(int index) const {
    if (!Valid(index) || !CheckLevel(levelList.list[static_cast<std::size_t>(index)]).empty()) return nullptr;
    return &levelList.list[static_cast<std::size_t>(index)];
  }
  std::string Refusal(int index) const override {
    return Valid(index) ? CheckLevel(levelList.list[static_cast<std::size_t>(index)]) : std::string();
  }
  const std::string& FileProblem() const override {
    static const std::string none;
    return file_ != nullptr ? file_->problem() : none;
  }

 private:
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(levelList.list.size()); }
  std::unique_ptr<kit::ToolFile> file_;
};

// The reorder dialog: a dropdown of level numbers with cancel and confirm.
class LevelOrderSetting : public engine::Component {
 public:
  std::vector<std::string> orderOptions;  // the dropdown's options
  int orderValue = 0;                     // the dropdown's selected index
  bool visible = false;
  std::function<void()> onCancelEvent;
  std::function<void()> onPositiveEvent;

  void OnCanelClick() {
    if (onCancelEvent) onCancelEvent();
  }
  void OnPositiveClick() {
    if (onPositiveEvent) onPositiveEvent();
  }
};

// The browser panel. Its widgets show the public state (the label text, the toast, the quick
// dropdown's options and value); the scene binds its buttons to the public operations.
class BaseLevelPreviewController : public engine::Component {
 public:
  std::string textLevel;
  std::string textToast;
  bool toastVisible = false;
  std::vector<std::string> levelList;  // the options "1".."N" of both dropdowns
  int quickDropdownValue = 0;
  int currentLevel = 0;
  ::LevelOrderSetting* levelOrderSetting = nullptr;  // made on first use
  ILevelDataHelper* levelDataHelper = nullptr;

  std::function<void()> backEvent;
  std::function<void()> levelHintEvent;
  std::function<void()> levelUndoEvent;
  std::function<void(int)> levelDataChangeEvent;

  // Schedules InitLevel 0.1 s later.
  void OnStart() override;

  void InitLevel();
  void PreviewLevel();
  void NextLevel();
  void DeleteCurrentLevel();
  void ResetLevel() { RefreshLevel(); }
  void ShowLevelHint();
  void Back();
  void LevelUndo();
  // Shows the text, and hides it 1.5 s later.
  void ShowToast(const std::string& text);
  // Shows the text until the next level is shown (a refused level, a file that cannot be read).
  void ShowNotice(const std::string& text);
  void HideToast() { toastVisible = false; }
  void LevelOrderSetting();
  void OnQuickDropdownChanged(int value);
  void OnOrderConfirmed();

 protected:
  void RefreshLevel();
  int Count() const { return levelDataHelper ? levelDataHelper->GetLevelCount() : 0; }

 private:
  std::uint64_t toastSerial_ = 0;
};
