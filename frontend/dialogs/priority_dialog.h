// A dialog that takes part in the start-up dialog queue (see dialog_logic.h).
#pragma once

class PriorityDialog {
 public:
  virtual ~PriorityDialog() = default;

  // Whether the dialog wants to be shown now. Asked afresh on every settle; keep it cheap and
  // free of side effects.
  virtual bool NeedShow() = 0;
  // Opens the dialog (or does its work). The queue does not look at the result.
  virtual bool Show() = 0;
};
