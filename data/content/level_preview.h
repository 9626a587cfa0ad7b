// The game-independent half of the in-build level tools: a level file in the app's data folder
// that a designer fills with generated levels, browses one by one, reorders and prunes
// (BaseLevelDataHelper<L>), and the browser panel's behaviour (BaseLevelPreviewController)
// with its reorder dialog (LevelOrderSetting). Each game's tool supplies the file name, draws
// the level the panel announces and binds the panel's state to its scene's widgets.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "data/content/level_loader.h"
#include "engine/core/component.h"
#include "engine/io/data_folder.h"

class ILevelDataHelper {
 public:
  virtual ~ILevelDataHelper() = default;
  virtual int GetLevelCount() = 0;
  virtual void DeleteLevel(int index) = 0;
  virtual void ChangeLevelOrder(int index, int newValue) = 0;
  virtual void SaveLevelData() = 0;
};

// One level file: the JSON text of a LevelList<L>; an empty or missing file means no levels.
template <class L>
class BaseLevelDataHelper : public engine::Component, public ILevelDataHelper {
 public:
  LevelList<L> levelList;
  std::string levelFileName;  // the full path, for the log and the designer

  // The file's name or relative path inside the app's data folder.
  virtual std::string GetLevelDataName() = 0;

  // Reads the file, creating an empty one when it is missing. A file that does not parse is
  // kept beside as "<name>.unreadable" before the tool starts from no levels, so that a save
  // cannot destroy the designer's work.
  void OnStart() override {
    auto& folder = engine::DataFolder::Default();
    std::string name = GetLevelDataName();
    auto full = folder.FullPath(name);
    levelFileName = full ? full->string() : name;
    std::optional<std::string> text = folder.Exists(name) ? folder.ReadText(name) : std::nullopt;
    if (!text) {
      folder.WriteText(name, "");
      text = std::string();
    }
    DebugLog::Log("levelFileName:" + levelFileName);
    levelList = LevelList<L>{};
    if (text->empty()) return;
    try {
      if (auto parsed = JsonHelper::Deserialize<LevelList<L>>(*text)) levelList = *parsed;
    } catch (const JsonError& e) {
      DebugLog::LogError("the level file " + levelFileName + " does not parse (" + e.what() +
                         "); kept as " + name + ".unreadable");
      folder.WriteText(name + ".unreadable", *text);
    }
  }

  void AppendLevelData(const L& level) {
    levelList.list.push_back(level);
    SaveLevelData();
  }

  void SaveLevelData() override {
    if (!engine::DataFolder::Default().WriteText(GetLevelDataName(), JsonHelper::ToJson(levelList))) {
      DebugLog::LogError("cannot save the level file " + levelFileName);
    }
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

 private:
  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(levelList.list.size()); }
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
