/*
 * Keeps dialog handles in priority order and resolves each one just before its dialog is asked, so
 * one destroyed earlier in the walk is skipped.
 */
#include "frontend/dialogs/dialog_logic.h"



void DialogLogic::Initialize(std::vector<Dialog> dialogs) {
  // Drops any earlier list and leaves an engaged, empty one even if no entry is kept:
  // IsInitialized() is then true with Count() 0.
  mDialogs.emplace();
  for (Dialog& dialog : dialogs) {
    if (dialog) mDialogs->push_back(std::move(dialog));
  }
}

void DialogLogic::Add(Dialog dialog) {
  if (!dialog) return;
  if (!mDialogs) mDialogs.emplace();
  mDialogs->push_back(std::move(dialog));
}

void DialogLogic::DisplayDialog() {
  if (!mDialogs || mDialogs->empty()) return;
  // A copy, so that a dialog that registers another one while it shows cannot invalidate the
  // walk.
  const std::vector<Dialog> dialogs = *mDialogs;
  for (const Dialog& entry : dialogs) {
    PriorityDialog* dialog = entry.Get();
    if (dialog == nullptr) continue;
    if (dialog->NeedShow()) {
      dialog->Show();
      return;
    }
  }
}

bool DialogLogic::IsNeedShow() {
  if (!mDialogs || mDialogs->empty()) return false;
  // Copied here too, since an Add() made from within NeedShow() could reallocate the list under
  // the loop.
  const std::vector<Dialog> dialogs = *mDialogs;
  for (const Dialog& entry : dialogs) {
    if (PriorityDialog* dialog = entry.Get(); dialog != nullptr && dialog->NeedShow()) return true;
  }
  return false;
}
