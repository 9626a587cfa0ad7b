// The start-up dialog queue: a short list of dialogs in priority order. Whenever a screen
// settles (the home view's enter animation ends or it resumes after a full-screen view, the
// new-game view closes with more games waiting, the game view's enter animation ends) the
// queue is asked once and opens at most one dialog: the first one that needs showing. Later
// members are not even asked, so a member that needs showing but opens nothing holds back
// everything after it. The queue remembers nothing between calls.
//
// The list is filled once per run by the start-up sequence, after the save data is up and
// before the home scene loads. A dialog joins with one line in the launcher's registration
// (startup/launcher), in its place of the priority order:
//
//   DialogLogic::Instance()->Initialize({DialogLogic::Entry(UnlockGameLogic::Instance()),
//                                        DialogLogic::Entry(NewPlayerRewardLogic::Instance())});
//
// The members are singletons of their own; the list refers to them by handle, so a member
// whose object was destroyed is skipped rather than called. Main thread only.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "app/base/component_singleton.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "frontend/dialogs/priority_dialog.h"

class DialogLogic : public BaseComponentSingleton<DialogLogic> {
 public:
  using Dialog = engine::Handle<PriorityDialog>;

  // A list entry for a component that is a dialog; it reads as empty once the component is
  // destroyed. A dialog that is not a component lives for the whole run (the caller's word).
  template <class C>
  static Dialog Entry(C* dialog) {
    static_assert(std::is_base_of_v<PriorityDialog, C>, "a start-up dialog implements PriorityDialog");
    if (dialog == nullptr) return {};
    if constexpr (std::is_base_of_v<engine::Component, C>) {
      return Dialog(static_cast<PriorityDialog*>(dialog), dialog->lifeToken());
    } else {
      return Dialog(static_cast<PriorityDialog*>(dialog), std::make_shared<engine::LifeToken>());
    }
  }

  using BaseComponentSingleton<DialogLogic>::Initialize;
  // Replaces the list with `dialogs`, in their order (the first has the highest priority).
  // Empty entries are left out.
  void Initialize(std::vector<Dialog> dialogs);
  void Initialize(std::initializer_list<Dialog> dialogs) { Initialize(std::vector<Dialog>(dialogs)); }
  // Appends a dialog with the lowest priority. Before Initialize this starts the list.
  void Add(Dialog dialog);

  // Asks the members in order and shows the first that needs showing; nothing before
  // Initialize or with an empty list.
  void DisplayDialog();
  // True when any member needs showing; false before Initialize or with an empty list.
  bool IsNeedShow();

  bool IsInitialized() const { return mDialogs.has_value(); }
  int Count() const { return mDialogs ? static_cast<int>(mDialogs->size()) : 0; }

 private:
  // Unset until Initialize: "no list yet" is told apart from "an empty list".
  std::optional<std::vector<Dialog>> mDialogs;
};
